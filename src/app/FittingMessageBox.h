#pragma once
#include <QMessageBox>
#include <QString>

namespace velmora {

// A message box that stays within its screen's available area, title bar included. A text too long to
// show whole is cut in its middle, "…" standing for what is left out, so that the box still shows how it
// begins and ends; a text that fits is shown as given. It is made, filled and run as any QMessageBox.
class FittingMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override;
};

// `text` with its middle replaced by "…" so that `kept` of its characters stay, the first half of them from
// its start and the rest from its end; a character of two UTF-16 units is kept whole or not at all.
QString CutInTheMiddle(const QString& text, qsizetype kept);

} // namespace velmora
