/*
 * Drives the running window by mouse clicks, key events and handlers passed to form->Run, then
 * compares the widgets with the program state behind S(). A command is judged by its traces: the
 * file name it proposes, the lines it draws into OUTeps and the messages gathered in
 * dialogs.errors. The later tests read the list views over MemoDXF and OUTeps, whose row count
 * catches up with the document when form->Run ends. Start() comes first in each test, before the
 * form, its widgets or S() are touched.
 */
#include "WindowFixture.h"

#include "templates/ArchimedesSpiral.h"
#include "templates/DemountableBottom.h"
#include "templates/DemountableSet.h"
#include "templates/DemountableSideWall.h"
#include "templates/FrontPanel.h"
#include "templates/LidPlate.h"
#include "templates/SimpleSet.h"
#include "templates/SimpleSideWall.h"
#include "templates/TabSlotPiece.h"
#include "templates/TransformerFrame.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTableView>

#include <functional>
#include <new>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

using ButtonsTest = WindowTest;

TEST_F(ButtonsTest, EachButtonRunsItsCommand) {
    struct Case {
        const char* page;
        const char* button;
        void (*command)(ProgramState&);
        const char* proposedName;
    };
    // Several buttons share one command, so the proposed name follows the command and not the
    // button: SimpDown runs CreateTopClick and therefore proposes "top", while CreateDown has a
    // command of its own and proposes "bottom".
    const Case cases[] = {
        {"TabSheet1", "CreateTop", CreateTopClick, "5mm 200x100x110 top"},
        {"TabSheet1", "Button2", CreateFasadClick, "5mm 200x100x110 facade"},
        {"TabSheet1", "Button1", CreateSideClick, "5mm 200x100x110 side"},
        {"TabSheet1", "CreateDown", CreateDownClick, "5mm 200x100x110 bottom"},
        {"TabSheet1", "CreateSide", CreateSideClick, "5mm 200x100x110 side"},
        {"TabSheet1", "CreateFasad", CreateFasadClick, "5mm 200x100x110 facade"},
        {"TabSheet1", "FullCase", FullCaseClick, "5mm 200x100x110 full leg 2"},
        {"TabSheet2", "SimpTop", CreateTopClick, "5mm 200x100x110 top"},
        {"TabSheet2", "SimpBack", CreateFasadClick, "5mm 200x100x110 facade"},
        {"TabSheet2", "SimpSide", Button6Click, "5mm 200x100x110 side"},
        {"TabSheet2", "SimpDown", CreateTopClick, "5mm 200x100x110 top"},
        {"TabSheet2", "SimpSide2", Button6Click, "5mm 200x100x110 side"},
        {"TabSheet2", "SimpFront", CreateFasadClick, "5mm 200x100x110 facade"},
        {"TabSheet2", "AllSimp", AllSimpClick, "5mm 200x100x110 fullsimpl"},
        {"TabSheet4", "ZubPaz", ZubPazClick, "5mm 25x25 tab"},
        {"TabSheet5", "Arhimed", ArhimedClick, "spiral R10mm Fi15 step5 rev8"},
        {"TabSheet7", "FullTrans", FullTransClick, "1mm 30x15x20 V1 trans"},
    };
    Start();
    for (const Case& c : cases) {
        ShowPage(c.page);
        Click(c.button);
        ASSERT_FALSE(dialogs.proposedNames.empty()) << c.button;
        EXPECT_EQ(dialogs.proposedNames.back(), c.proposedName) << c.button;
        EXPECT_EQ(Get<QLabel>("tShablon")->text().toStdString(), Cp1251ToUtf8(S().TemplateName)) << c.button;
        // This must be a copy taken before the direct call below, which draws into the same
        // OUTeps. The comparison also holds only if a command starts its drawing afresh: lines
        // left over from the click would make the second result longer.
        std::vector<std::string> drawn = S().OUTeps.Lines();
        c.command(S());
        EXPECT_EQ(drawn, S().OUTeps.Lines()) << c.button << " draws what its command draws";
    }
    EXPECT_TRUE(dialogs.errors.empty());
}

// Enter presses the focused button as Space does, once however long it is held; it makes no button a
// default that Enter in a table would press.
TEST_F(ButtonsTest, EnterPressesTheFocusedButtonOnce) {
    Start();
    // Key events go to QApplication::focusWidget(), which is null until the window is active.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* pages = Get<QTabWidget>("PageControl1");
    const QList<QPushButton*> buttons = form->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 19);
    int clicks = 0;
    for (QPushButton* button : buttons)
        QObject::connect(button, &QPushButton::clicked, form.get(), [&clicks] { ++clicks; });

    // The event is built by hand because QTest::keyClick has no argument for the auto-repeat flag.
    // The focus widget is looked up at each send, so setFocus() has to come before it.
    auto send = [](QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, bool repeated) {
        QKeyEvent event(type, key, modifiers, QString(), repeated);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    };
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int repeats; // held down: the key repeats before it comes up
    };
    const Key keys[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier, 0},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 0},
        {"Enter held", Qt::Key_Return, Qt::NoModifier, 3},
        {"Space", Qt::Key_Space, Qt::NoModifier, 0},
    };
    for (QPushButton* button : buttons) {
        // Climbs from the button to the tab page that holds it and turns to that page, since a
        // button on a hidden page cannot take the focus. indexOf() gives -1 for widgets that are
        // not pages, so a button outside the pages changes nothing.
        for (QWidget* page = button; page; page = page->parentWidget()) {
            if (pages->indexOf(page) >= 0) pages->setCurrentWidget(page);
        }
        for (const Key& key : keys) {
            SCOPED_TRACE(button->objectName().toStdString() + " " + key.name);
            button->setFocus();
            clicks = 0;
            send(QEvent::KeyPress, key.key, key.modifiers, false);
            EXPECT_EQ(clicks, 0) << "a button is pressed when the key comes up";
            // A held key arrives as release and press pairs that both carry the repeat flag. With
            // 3 repeats the button gets 4 presses and 4 releases, yet only the last release, the
            // one without the flag, may count as a click.
            for (int i = 0; i < key.repeats; ++i) {
                send(QEvent::KeyRelease, key.key, key.modifiers, true);
                send(QEvent::KeyPress, key.key, key.modifiers, true);
            }
            send(QEvent::KeyRelease, key.key, key.modifiers, false);
            EXPECT_EQ(clicks, 1);
        }
    }
    // 17 commands times 4 ways of pressing make 68 names. The form has 19 push buttons, so two of
    // them add clicks but no name.
    EXPECT_EQ(dialogs.proposedNames.size(), 17u * std::size(keys)) << "every command button ran its command";

    ShowPage("TabSheet1");
    auto* view = Get<QTableView>("ParamGrid");
    view->setFocus();
    view->setCurrentIndex(view->model()->index(3, 1));
    clicks = 0;
    QTest::keyClicks(nullptr, "42");
    // The cast picks the QWidget overload, as a bare nullptr would also match the QWindow one.
    // With no widget given, the key goes to whatever has the focus, here the editor that typing
    // "42" opened.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Enter, Qt::KeypadModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 0);
    // Cell() takes the column first and the model's index() the row first, so Cell(1, 3) is the
    // cell edited at index(3, 1).
    EXPECT_EQ(S().ParamGrid.Cell(1, 3), "42");
    // Each Enter moves one row down: the first commits "42" and goes from row 3 to 4, the keypad
    // one goes on to 5.
    EXPECT_EQ(view->currentIndex(), view->model()->index(5, 1));
}

TEST_F(ButtonsTest, AFailingCommandShowsItsErrorAndTheNextCommandRuns) {
    Start();
    // The text holds two letters O in place of zeros, so it cannot be read as a number.
    S().ParamGrid.SetCell(1, ParamGridRow::InnerWidth, "2OO");
    Click("CreateFasad");
    EXPECT_EQ(dialogs.errors, std::vector<std::string>{"'2OO' is not a valid floating point value"});
    S().ParamGrid.SetCell(1, ParamGridRow::InnerWidth, "200");
    Click("CreateFasad");
    EXPECT_EQ(dialogs.proposedNames.back(), "5mm 200x100x110 facade");
}

TEST_F(ButtonsTest, AnErrorEscapingAHandlerShowsNoLibraryName) {
    Start();
    struct Case {
        std::function<void()> handler;
        const char* shown;
    };
    // The text of a PlatformError is shown unchanged. The standard exceptions get a fixed text
    // instead, because what() of at() or stoi() may name library functions.
    // std::bad_array_new_length derives from std::bad_alloc and so shares its message.
    const Case cases[] = {
        {[] { throw PlatformError("Cannot open file \"/x/ParamZub.txt\". Is a directory"); },
         "Cannot open file \"/x/ParamZub.txt\". Is a directory"},
        {[] { throw std::bad_alloc(); }, "Out of memory"},
        {[] { throw std::bad_array_new_length(); }, "Out of memory"},
        {[] { (void)std::vector<int>().at(1); }, "Internal error"},
        {[] { (void)std::stoi("x"); }, "Internal error"},
    };
    for (const Case& c : cases) {
        dialogs.errors.clear();
        // Run() reports a throwing handler by returning false and lets nothing escape to the
        // caller; a handler that ends normally gives true.
        EXPECT_FALSE(form->Run(c.handler)) << c.shown;
        EXPECT_EQ(dialogs.errors, std::vector<std::string>{c.shown});
    }
    EXPECT_TRUE(form->Run([] {}));
    EXPECT_TRUE(form->isVisible());
}

using DocumentViewsTest = WindowTest;

QString RowText(QListView* view, int row) {
    return view->model()->index(row, 0).data().toString();
}

TEST_F(DocumentViewsTest, TheMemosShowTheDocumentsAfterADxfSave) {
    Start();
    dialogs.confirm = true;
    dialogs.savePath = current.filePath("front.dxf").toStdString();
    Click("CreateFasad");
    ASSERT_TRUE(dialogs.errors.empty());
    // Guards the reads below: with an empty document, Count() - 1 would wrap round to a huge
    // unsigned index.
    ASSERT_GT(S().MemoDXF.Count(), 0u);

    auto* dxf = Get<QListView>("MemoDXF");
    ASSERT_EQ(dxf->model()->rowCount(), static_cast<int>(S().MemoDXF.Count()));
    EXPECT_EQ(RowText(dxf, 0).toStdString(), S().MemoDXF.Line(0));
    EXPECT_EQ(RowText(dxf, dxf->model()->rowCount() - 1).toStdString(),
              S().MemoDXF.Line(S().MemoDXF.Count() - 1));
    auto* eps = Get<QListView>("OUTeps");
    EXPECT_EQ(eps->model()->rowCount(), static_cast<int>(S().OUTeps.Count()));
    EXPECT_EQ(Get<QLabel>("tShablon")->text(), "facade");
}

// A modal dialog in the middle of a command lets the memo paint the shorter document under its old
// line count.
TEST_F(DocumentViewsTest, AMemoPaintedWhileACommandRunsReadsNoLinePastTheDocument) {
    Start();
    for (int i = 0; i < 100; ++i)
        S().OUTeps.Append("   0.000000    0.000000 lineto");
    // An empty handler is enough to make the view take over the 100 appended lines, because the
    // row count is brought up to date by Run() and not by Append().
    form->Run([] {});
    auto* eps = Get<QListView>("OUTeps");
    form->Run([&] {
        S().OUTeps.Clear();
        S().OUTeps.Append("%!PS-Adobe-3.0 EPSF-3.0");
        EXPECT_EQ(RowText(eps, 0), "%!PS-Adobe-3.0 EPSF-3.0");
        // The model still counts the old rows here, so row 99 is a valid request although the
        // document has shrunk to one line. It has to read as empty text.
        EXPECT_EQ(RowText(eps, 99), "");
    });
    EXPECT_EQ(eps->model()->rowCount(), 1);
}

TEST_F(DocumentViewsTest, AMillionLinesShowWithoutAPause) {
    Start();
    for (int i = 0; i < 1000000; ++i)
        S().MemoDXF.Append("  0");
    // The million lines take rows 0 to 999999, which puts "EOF" at row 1000000.
    S().MemoDXF.Append("EOF");
    auto* dxf = Get<QListView>("MemoDXF");

    QElapsedTimer clock;
    // Started after the lines are appended, so that only the update, the page change and the
    // scrolling are timed.
    clock.start();
    form->Run([] {});
    ShowPage("TabSheet3");
    dxf->scrollToBottom();
    auto lastLineShown = [dxf] {
        // Scrolling may finish in later events, so the row counts as shown only when its rectangle
        // is not empty and lies wholly inside the viewport.
        QRect last = dxf->visualRect(dxf->model()->index(1000000, 0));
        return !last.isEmpty() && dxf->viewport()->rect().contains(last);
    };
    // The wait is longer than the 2000 ms allowed below, so a moderately slow run still fails with
    // its measured time.
    EXPECT_TRUE(QTest::qWaitFor(lastLineShown, 5000));
    qint64 elapsed = clock.elapsed();

    EXPECT_EQ(RowText(dxf, 1000000), "EOF");
    EXPECT_LT(elapsed, 2000) << "milliseconds";
}

} // namespace
} // namespace velmora::testing
