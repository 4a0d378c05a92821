#include "app/QtDialogs.h"

#include "app/FittingMessageBox.h"
#include "app/SaveFileName.h"
#include "platform/Cp1251.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace velmora {
namespace {

const char* const kProgramTitle = "Velmora";

void ShowBox(QWidget* parent, const char* name, QMessageBox::Icon icon, const std::string& text) {
    FittingMessageBox box(icon, kProgramTitle, QString::fromStdString(Cp1251ToUtf8(text)), QMessageBox::Ok,
                          parent);
    box.setObjectName(name);
    box.exec();
}

} // namespace

void QtDialogs::ShowMessage(const std::string& text) {
    ShowBox(parent_, "MessageBox", QMessageBox::NoIcon, text);
}

void QtDialogs::ShowError(const std::string& text) {
    ShowBox(parent_, "ErrorBox", QMessageBox::Critical, text);
}

CloseChoice QtDialogs::ShowUnsavedTables(const std::string& text, Language language, bool canRetry) {
    struct Captions {
        const char* retry;
        const char* close;
        const char* cancel;
    };
    const Captions captions = language == Language::English
                                  ? Captions{"&Retry", "Close &without saving", "&Cancel"}
                                  : Captions{"&Повторить", "&Закрыть без сохранения", "&Отмена"};
    FittingMessageBox box(QMessageBox::Warning, kProgramTitle, QString::fromStdString(Cp1251ToUtf8(text)),
                          QMessageBox::NoButton, parent_);
    box.setObjectName("UnsavedTablesBox");
    // Made in the order Tab visits them.
    QPushButton* retry =
        canRetry ? box.addButton(QString::fromUtf8(captions.retry), QMessageBox::AcceptRole) : nullptr;
    QPushButton* close = box.addButton(QString::fromUtf8(captions.close), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QString::fromUtf8(captions.cancel), QMessageBox::RejectRole);
    if (retry) retry->setObjectName("Retry");
    close->setObjectName("CloseWithoutSaving");
    cancel->setObjectName("Cancel");
    // Where nothing can be retried, Enter keeps the window rather than close it.
    box.setDefaultButton(retry ? retry : cancel);
    box.setEscapeButton(cancel);
    box.exec();
    if (retry && box.clickedButton() == retry) return CloseChoice::Retry;
    return box.clickedButton() == close ? CloseChoice::CloseWithoutSaving : CloseChoice::Cancel;
}

bool QtDialogs::ExecuteSave(SaveDialogState& state) {
    QFileDialog dialog(parent_);
    dialog.setObjectName("SaveDialog1");
    // The same dialog everywhere, and no question before an existing file is replaced.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(SaveFilters());
    dialog.selectNameFilter(NameFilter(state.FilterIndex));
    dialog.setDefaultSuffix(FilterExtension(state.FilterIndex));
    // The name field's last two texts, so that a change of filter can undo the dialog's own swap of a
    // "suffix" that is part of a size.
    auto* nameField = dialog.findChild<QLineEdit*>("fileNameEdit");
    QString shownName, nameBefore;
    if (nameField) {
        QObject::connect(nameField, &QLineEdit::textChanged, &dialog, [&](const QString& text) {
            nameBefore = shownName;
            shownName = text;
        });
    }
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& nameFilter) {
        const SaveFilter filter = FilterNamed(nameFilter).value_or(state.FilterIndex);
        dialog.setDefaultSuffix(FilterExtension(filter));
        if (!nameField) return;
        const QString kept = NameAfterFilterChange(nameBefore, nameField->text(), filter);
        if (kept != nameField->text()) nameField->setText(kept);
    });
    dialog.setDirectory(lastFolder_.isEmpty() ? QDir::currentPath() : lastFolder_);
    dialog.selectFile(QString::fromStdString(state.FileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;

    const QString chosen = dialog.selectedFiles().first();
    // A name ending in ".eps" or ".dxf" says which content the user wants, whatever filter is selected; the
    // file's content then matches its name, and that filter opens preselected next time.
    const SaveFilter filter =
        FilterOfEnding(chosen).value_or(FilterNamed(dialog.selectedNameFilter()).value_or(state.FilterIndex));
    QString path = WithFilterExtension(chosen, filter);
    state.FileName = path.toStdString();
    state.FilterIndex = filter;
    lastFolder_ = QFileInfo(path).absolutePath();
    return true;
}

} // namespace velmora
