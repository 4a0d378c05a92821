#include "app/TruvaneForm.h"

#include "app/ButtonCommands.h"
#include "app/Controls.h"
#include "app/LanguageSwitch.h"
#include "app/LineListModel.h"
#include "app/PageTurnKeys.h"
#include "app/Pages.h"
#include "app/ParameterTableModel.h"
#include "app/QtDialogs.h"
#include "platform/Cp1251.h"
#include "platform/PlatformError.h"
#include "session/StartAndClose.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>
#include <exception>
#include <string_view>
#include <type_traits>

namespace velmora {
namespace {

const char* const kCaption = "Velmora v2.7  support@velmora.example";

// The options that choose between two pictures sharing a place: the picture shown while the option is set,
// and the one shown otherwise.
struct PictureSwap {
    const char* control;
    bool (*isSet)(const OptionBoxes&);
    const char* whenSet;
    const char* otherwise;
};
const PictureSwap kPictureSwaps[] = {
    {"ShortOpora", [](const OptionBoxes& o) { return o.ShortOpora; }, "Image9", "Image10"},
    {"ExtAngle", [](const OptionBoxes& o) { return o.ExtAngle; }, "Image3", "Image11"},
    {"ExtAngle2", [](const OptionBoxes& o) { return o.ExtAngle2; }, "Image13", "Image4"},
    {"SimpChAgl", [](const OptionBoxes& o) { return o.SimpChAgl; }, "Image12", "Image6"},
    {"SelKarkas", [](const OptionBoxes& o) { return o.SelKarkas == TransformerVariant::Two; }, "Image16",
     "Image15"},
};

// A radio group's checked item is the option's value: the enums list the items in order.
template <auto option> int ItemOf(const OptionBoxes& options) {
    return static_cast<int>(options.*option);
}
// The reverse of ItemOf: stores an item number as the enum value. The decltype here yields a
// reference type, and the reference must go for the cast to make a plain enum value.
template <auto option> void Choose(OptionBoxes& options, int item) {
    options.*option = static_cast<std::remove_reference_t<decltype(options.*option)>>(item);
}

} // namespace

TTruvaneForm::TTruvaneForm(Dialogs* dialogs, HostSeams host)
    : ownDialogs_(dialogs ? nullptr : std::make_unique<QtDialogs>(this)),
      s_(dialogs ? *dialogs : *ownDialogs_, std::move(host)) {
    setObjectName("TruvaneForm");
    setWindowTitle(kCaption);
    setWindowIcon(QIcon(":/icon.png"));
    // A narrow face with Cyrillic, so that the long Russian labels fit their fixed places.
    setFont(QFont("DejaVu Sans Condensed", 8));
    setFixedSize(1317, 605);
    BuildControls();
    BindTables();
    BindOptionBoxes();
    BindButtons();
    BindPages();
    Run([this] { FormCreate(s_, [this] { toEngClick(); }); });
    // A key typed right after the start goes into the first value; on a button a stray Space would press it.
    auto* first = Find<QTableView>("ParamGrid");
    first->setCurrentIndex(first->model()->index(1, 1));
    first->setFocus();
}

TTruvaneForm::~TTruvaneForm() {
    // The controls outlive the state their models point into: an edit still open ends here, not as its
    // editor is destroyed.
    Run([this] { HandOverOpenEdits(true); });
}

void TTruvaneForm::BuildControls() {
    BuildLeftColumn(this)->setGeometry(5, 4, 314, 597);
    auto* pages = new QTabWidget(this);
    pages->setObjectName("PageControl1");
    pages->setGeometry(324, 2, 989, 600);
    for (QWidget* page : {BuildDemountablePage(), BuildSimplePage(), BuildTabSlotPage(), BuildSpiralPage()})
        pages->addTab(page, page->windowTitle());
    // The template page holds the EPS text; its tab is never shown.
    QWidget* templatePage = BuildTemplatePage();
    templatePage->setParent(pages);
    templatePage->hide();
    for (QWidget* page : {BuildTransformerPage(), BuildDxfPage()})
        pages->addTab(page, page->windowTitle());
    pages->setCurrentIndex(0);
    // Ctrl+Tab turns the page from anywhere in the window; an edit still open is committed first.
    new PageTurnKeys(pages, [this] { Run([this] { HandOverOpenEdits(true); }); });

    for (const char* area : {"Panel2", "TabSheet2", "Panel1", "ExtAngle2", "TabSheet5"})
        ShowHintsAsTooltips(Find<QWidget>(area));
}

void TTruvaneForm::BindTables() {
    struct TableBinding {
        const char* view;
        ParameterTable ProgramState::*table;
        std::vector<int> blueLabelRows;
    };
    const TableBinding tables[] = {
        {"ParamGrid",
         &ProgramState::ParamGrid,
         {RowIndex(ParamGridRow::InnerWidth), RowIndex(ParamGridRow::InnerHeight),
          RowIndex(ParamGridRow::InnerDepth)}},
        {"ZubPazGrid", &ProgramState::ZubPazGrid, {}},
        {"ArhimedGrid", &ProgramState::ArhimedGrid, {}},
        {"TransGrid", &ProgramState::TransGrid, {}},
        {"GridScrewL", &ProgramState::GridScrewL, {}},
    };
    for (const TableBinding& binding : tables) {
        auto* view = Find<QTableView>(binding.view);
        auto* model = new ParameterTableModel(
            s_.*binding.table, binding.blueLabelRows,
            [this](const std::function<void()>& edit) { return Run(edit); }, this);
        view->setModel(model);
        const int valueWidth = 64;
        // Widths can be set only once the model has given the view its columns. Column 0 takes
        // what the value column and the frame leave: in a view 330 wide with a frame of 1, 330 -
        // 64 - 2 = 264.
        view->setColumnWidth(1, valueWidth);
        view->setColumnWidth(0, view->width() - valueWidth - 2 * view->frameWidth());
        tableModels_.push_back(model);
    }
    for (auto [memo, document] : {std::pair{"OUTeps", &s_.OUTeps}, std::pair{"MemoDXF", &s_.MemoDXF}}) {
        auto* model = new LineListModel(*document, this);
        Find<QListView>(memo)->setModel(model);
        documentModels_.push_back(model);
    }
}

void TTruvaneForm::BindOptionBoxes() {
    struct BoxBinding {
        const char* box;
        bool OptionBoxes::*state;
        Handler onChange;
    };
    const BoxBinding boxes[] = {
        {"CAngle", &OptionBoxes::CAngle, nullptr},
        {"CheckBoxOneZub", &OptionBoxes::CheckBoxOneZub, nullptr},
        {"ShortOpora", &OptionBoxes::ShortOpora, &TTruvaneForm::ShortOporaClick},
        {"ExtAngle", &OptionBoxes::ExtAngle, &TTruvaneForm::ExtAngleClick},
        {"SimpCAngl", &OptionBoxes::SimpCAngl, nullptr},
        {"SimpChAgl", &OptionBoxes::SimpChAgl, &TTruvaneForm::SimpChAglClick},
        {"ScrewCheck", &OptionBoxes::ScrewCheck, nullptr},
        {"ExtAngle2", &OptionBoxes::ExtAngle2, &TTruvaneForm::ExtAngle2Click},
    };
    for (const BoxBinding& binding : boxes) {
        auto* box = Find<QCheckBox>(binding.box);
        // Set before connecting, so the starting state reaches the box without running its
        // handler.
        box->setChecked(s_.options.*binding.state);
        // toggled fires on every change of state, also one the program makes, and never without one.
        connect(box, &QCheckBox::toggled, this, [this, binding](bool ticked) {
            Run([this, binding, ticked] {
                s_.options.*binding.state = ticked;
                if (binding.onChange) (this->*binding.onChange)();
            });
        });
    }

    struct GroupBinding {
        const char* group;
        int (*item)(const OptionBoxes&);
        void (*choose)(OptionBoxes&, int);
        Handler onChange;
    };
    const GroupBinding groups[] = {
        {"PinSel", ItemOf<&OptionBoxes::PinSel>, Choose<&OptionBoxes::PinSel>, nullptr},
        {"SelKarkas", ItemOf<&OptionBoxes::SelKarkas>, Choose<&OptionBoxes::SelKarkas>,
         &TTruvaneForm::SelKarkasClick},
    };
    for (const GroupBinding& binding : groups) {
        auto* items = Find<QButtonGroup>((std::string(binding.group) + "Items").c_str());
        // Button ids are the enum values, so the stored option picks its item directly.
        items->button(binding.item(s_.options))->setChecked(true);
        connect(items, &QButtonGroup::idToggled, this, [this, binding](int id, bool checked) {
            // A change of item toggles two buttons, the old one off and the new one on. Only the
            // second counts, so the handler runs once per choice.
            if (!checked) return;
            Run([this, binding, id] {
                binding.choose(s_.options, id);
                if (binding.onChange) (this->*binding.onChange)();
            });
        });
    }

    // The pictures as built agree with the boxes as built.
    for (const PictureSwap& swap : kPictureSwaps)
        ShowPicturesOf(swap.control);
}

void TTruvaneForm::BindButtons() {
    for (const ButtonCommand& command : kButtonCommands) {
        connect(Find<QPushButton>(command.button), &QPushButton::clicked, this,
                [this, run = command.run] { Run([this, run] { run(*this); }); });
    }
}

void TTruvaneForm::BindPages() {
    pageShowHandlers_ = {
        {Find<QWidget>("TabSheet1"), &TTruvaneForm::TabSheet1Show},
        {Find<QWidget>("TabSheet2"), &TTruvaneForm::TabSheet2Show},
        {Find<QWidget>("TabSheet4"), &TTruvaneForm::TabSheet4Show},
        {Find<QWidget>("TabSheet5"), &TTruvaneForm::TabSheet5Show},
        {Find<QWidget>("TabSheet7"), &TTruvaneForm::TabSheet7Show},
    };
    for (auto& [page, handler] : pageShowHandlers_)
        page->installEventFilter(this);
}

// Runs the show handler of a page. Spontaneous show events come from the window system, as when a
// minimised window is restored, and mean no change of page, so they are skipped. The event is
// passed on, and the page still handles it.
bool TTruvaneForm::eventFilter(QObject* watched, QEvent* event) {
    // A page becomes visible when its tab is chosen, or with the window when it is the active page.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        auto found = pageShowHandlers_.find(watched);
        if (found != pageShowHandlers_.end()) Run([this, handler = found->second] { (this->*handler)(); });
    }
    return QWidget::eventFilter(watched, event);
}

// Returns false when the handler threw. The views are refreshed either way, since a handler may
// have changed state before it failed, and ahead of the error box, so the window behind it is up
// to date. Runs can nest: a handler that ticks a box starts another through toggled, and that
// inner run reports its own error while the outer handler carries on.
bool TTruvaneForm::Run(const std::function<void()>& handler) {
    bool ended = true;
    std::string error;
    try {
        handler();
    } catch (const std::exception& e) {
        ended = false;
        error = ErrorBoxText(e);
    }
    RefreshViews();
    if (!ended) s_.dialogs.ShowError(error);
    return ended;
}

// Refreshes everything whatever has changed, so handlers need only change s_ and not say which
// part they touched.
void TTruvaneForm::RefreshViews() {
    for (ParameterTableModel* model : tableModels_)
        model->Refresh();
    for (LineListModel* model : documentModels_)
        model->Refresh();
    Find<QLabel>("tShablon")->setText(QString::fromStdString(Cp1251ToUtf8(s_.TemplateName)));
}

QPoint FirstFramePosition(QSize frame, const QRect& available) {
    QRect placed(QPoint(), frame);
    placed.moveCenter(available.center());
    return {std::max(placed.left(), available.left()), std::max(placed.top(), available.top())};
}

void TTruvaneForm::setVisible(bool visible) {
    // Moved before it is first shown, the window is placed by its frame, whose size only the window manager
    // knows: the title bar stays on the screen.
    if (visible && !placed_ && screen()) {
        placed_ = true;
        move(FirstFramePosition(frameGeometry().size(), screen()->availableGeometry()));
    }
    QWidget::setVisible(visible);
}

void TTruvaneForm::closeEvent(QCloseEvent* event) {
    // Stays false when an error ends the handler early, so a failure keeps the window open.
    bool mayClose = false;
    Run([this, &mayClose] {
        // Closing moves no focus, so text still in a table's editor is handed over here. The editor stays,
        // in case the window does.
        HandOverOpenEdits(false);
        // Where a table cannot be saved the user chooses: the window stays, or it closes without it.
        mayClose = FormClose(s_);
    });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

// Ends an edit by emitting the delegate's own signals: commitData makes the view write the
// editor's text through the model into the table, and closeEditor then removes the editor. The
// editor is looked up at the current cell; a table without one there is passed over.
void TTruvaneForm::HandOverOpenEdits(bool endThem) {
    for (auto* view : findChildren<QTableView*>()) {
        QWidget* editor = view->indexWidget(view->currentIndex());
        if (!editor) continue;
        emit view->itemDelegate()->commitData(editor);
        if (endThem) emit view->itemDelegate()->closeEditor(editor);
    }
}

// The new table texts reach the screen through the refresh that ends the surrounding Run.
void TTruvaneForm::toEngClick() {
    RelabelTablesInEnglish(s_.ParamGrid, s_.ZubPazGrid, s_.ArhimedGrid);
    SwitchCaptionsToEnglish(*this);
}

void TTruvaneForm::toRusClick() {
    PrepareRussianRestart(s_);
}

void TTruvaneForm::ShowPicturesOf(const char* control) {
    for (const PictureSwap& swap : kPictureSwaps) {
        if (std::string_view(swap.control) != control) continue;
        const bool set = swap.isSet(s_.options);
        // Hides before it shows, so the two pictures are never visible together in their shared
        // place. With SelKarkas at Two, Image15 is hidden and Image16 shown.
        Find<QWidget>(set ? swap.otherwise : swap.whenSet)->hide();
        Find<QWidget>(set ? swap.whenSet : swap.otherwise)->show();
    }
}

void TTruvaneForm::ShortOporaClick() {
    ShowPicturesOf("ShortOpora");
}

void TTruvaneForm::ExtAngleClick() {
    ShowPicturesOf("ExtAngle");
}

void TTruvaneForm::ExtAngle2Click() {
    ShowPicturesOf("ExtAngle2");
}

// If ExtAngle changes, its toggled signal updates that option and its pictures in a nested Run,
// before the pictures here. ExtAngleClick sets no box, so nothing comes back.
void TTruvaneForm::SimpChAglClick() {
    // The simple page's corner box is the demountable page's option: it hands its state over first.
    Find<QCheckBox>("ExtAngle")->setChecked(s_.options.SimpChAgl);
    ShowPicturesOf("SimpChAgl");
}

void TTruvaneForm::SelKarkasClick() {
    ShowPicturesOf("SelKarkas");
}

// KeepLastPolylineClosed follows the page shown last: true for this one, TabSheet2 and TabSheet7,
// false for TabSheet4 and TabSheet5. A page without a show handler leaves it as it was.
void TTruvaneForm::TabSheet1Show() {
    s_.KeepLastPolylineClosed = true;
}

void TTruvaneForm::TabSheet2Show() {
    // Takes the corner option over from ExtAngle. If that changes this box, SimpChAglClick sets
    // ExtAngle to the value it already has, which fires no signal, so the exchange ends there.
    Find<QCheckBox>("SimpChAgl")->setChecked(s_.options.ExtAngle);
    s_.KeepLastPolylineClosed = true;
}

void TTruvaneForm::TabSheet4Show() {
    s_.KeepLastPolylineClosed = false;
}

void TTruvaneForm::TabSheet5Show() {
    s_.KeepLastPolylineClosed = false;
}

void TTruvaneForm::TabSheet7Show() {
    s_.KeepLastPolylineClosed = true;
}

} // namespace velmora
