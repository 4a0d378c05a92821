/*
 * Drives the application's save, message and unsaved-tables dialogs as real Qt widgets and checks
 * what they show, what they return and what they leave in the save state. Those calls block until
 * the dialog closes, so a test first creates a DialogAnswer, whose timer fires inside the dialog's
 * own event loop and hands the open dialog to a lambda. The lambda reads the widgets and sends the
 * keys or clicks that close the dialog; the checks after the call use the values it captured. Two
 * plain tests check the file name and text cutting helpers without a dialog.
 */
#include "app/QtDialogs.h"
#include "app/FittingMessageBox.h"
#include "app/SaveFileName.h"

#include "WindowFixture.h"
#include "core/TestState.h"
#include "templates/DemountableSet.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <functional>

namespace velmora::testing {
namespace {

// An ending of .eps or .dxf in any letter case is kept even against the chosen filter, so
// "plate.EPS" with Dxf stays as it is. Anything else gets the extension appended, not exchanged:
// "plate.txt" with Eps becomes "plate.txt.eps". The dot in "1.5mm 200x100x110 facade" must not
// pass for the start of an extension.
TEST(SaveFileNameTest, AnyOtherEndingGetsTheChosenFiltersExtension) {
    struct Case {
        const char* confirmed;
        SaveFilter filter;
        const char* saved;
    };
    const Case cases[] = {
        {"plate", SaveFilter::Dxf, "plate.dxf"},
        {"plate", SaveFilter::Eps, "plate.eps"},
        {"plate.dxf", SaveFilter::Eps, "plate.dxf"},
        {"plate.EPS", SaveFilter::Dxf, "plate.EPS"},
        {"plate.Dxf", SaveFilter::Dxf, "plate.Dxf"},
        {"1.5mm 200x100x110 facade", SaveFilter::Dxf, "1.5mm 200x100x110 facade.dxf"},
        {"1.5mm 200x100x110 facade", SaveFilter::Eps, "1.5mm 200x100x110 facade.eps"},
        {"plate.txt", SaveFilter::Eps, "plate.txt.eps"},
        {"plate.epsx", SaveFilter::Dxf, "plate.epsx.dxf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithFilterExtension(c.confirmed, c.filter), c.saved) << c.confirmed;
}

// Reads without QIODevice::Text, so line ends arrive as they are stored. A file that can't be
// opened gives the same empty string as an empty file.
std::string ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Runs `answer` on the first modal dialog that opens while the guard lives. The guard looks only until
// its scope ends, so it never answers a later test's dialog, and it fails the test when no dialog opened.
class DialogAnswer {
public:
    // A zero interval fires each time the event loop has nothing else to do, so the guard must
    // exist before the call that opens the dialog. The connection may capture this because poll_
    // is a member: it is destroyed with the guard, and before answer_.
    explicit DialogAnswer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // No dialog yet: the timer keeps repeating until one is there.
            if (!modal) return;
            // Stopped before the answer runs, because an answer may wait for window activation and
            // so process events; another timeout there would answer the same dialog twice.
            poll_.stop();
            answered_ = true;
            answer_(modal);
        });
        poll_.start(0);
    }
    // EXPECT rather than ASSERT, since GoogleTest's fatal assertions can't be used in a
    // destructor.
    ~DialogAnswer() { EXPECT_TRUE(answered_) << "no dialog opened"; }
    // A copy would leave the timer's lambda pointing at the guard it was copied from.
    DialogAnswer(const DialogAnswer&) = delete;
    DialogAnswer& operator=(const DialogAnswer&) = delete;

private:
    std::function<void(QWidget*)> answer_;
    QTimer poll_;
    bool answered_ = false;
};

class QtDialogsTest : public ::testing::Test {
protected:
    // The temporary folder becomes the current one, where the first test expects the save dialog
    // to open. The old folder is noted first, so that TearDown has a path to return to even when
    // the change fails.
    void SetUp() override {
        previous_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
    }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time QTemporaryDir deletes it.
    void TearDown() override { QDir::setCurrent(previous_); }

    QTemporaryDir folder;
    QtDialogs dialogs{nullptr};

private:
    QString previous_;
};

TEST_F(QtDialogsTest, TheSaveDialogProposesAndCompletesTheName) {
    // FilterIndex keeps its default here; the checks below rely on that being Dxf.
    SaveDialogState state;
    state.FileName = "1.5mm 200x100x110 facade";
    DialogAnswer answer([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->objectName(), "SaveDialog1");
        // Qt's own dialog is needed for the tests too: a native one has no child widgets to find
        // and takes no QTest keys.
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        // A question about overwriting would be a second modal box, and the guard has already
        // stopped looking by then.
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        // The order counts: other tests press Up in the type box to get from *.dxf to *.eps.
        EXPECT_EQ(dialog->nameFilters(), (QStringList{"*.eps", "*.dxf"}));
        EXPECT_EQ(dialog->selectedNameFilter(), "*.dxf");
        EXPECT_EQ(dialog->defaultSuffix(), "dxf");
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link.
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
        // "fileNameEdit", like "fileTypeCombo" further down, is the object name Qt gives the
        // widget inside its file dialog.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        EXPECT_EQ(name->text(), "1.5mm 200x100x110 facade");
        QTest::keyClick(name, Qt::Key_Return);
    });
    ASSERT_TRUE(dialogs.ExecuteSave(state));
    // Qt adds a default suffix only to a name that has none, and the dot in "1.5mm" already counts
    // as one. The .dxf expected here therefore can't come from defaultSuffix alone.
    EXPECT_EQ(QFileInfo(QString::fromStdString(state.FileName)).fileName(), "1.5mm 200x100x110 facade.dxf");
    // The state goes in with a bare name and comes back with a full path.
    EXPECT_EQ(QFileInfo(QString::fromStdString(state.FileName)).absolutePath(), folder.path());
    EXPECT_EQ(state.FilterIndex, SaveFilter::Dxf);
}

// The ending follows the filter while the dialog is open, but only if it is .eps or .dxf.
// "plate.dxf" shows plate.eps, plate.dxf, plate.eps for Up, Down, Up, whereas "plate" stays
// unchanged in the box and gets its .eps on saving.
TEST_F(QtDialogsTest, ChangingTheFilterSwapsOnlyAnEpsOrDxfEnding) {
    struct Case {
        const char* typed; // nullptr: the proposed name stands
        std::vector<QString> afterUpDownUp;
        const char* saved;
    };
    const Case cases[] = {
        {nullptr,
         {"1.5mm 200x100x110 facade", "1.5mm 200x100x110 facade", "1.5mm 200x100x110 facade"},
         "1.5mm 200x100x110 facade.eps"},
        {"plate.dxf", {"plate.eps", "plate.dxf", "plate.eps"}, "plate.eps"},
        {"plate", {"plate", "plate", "plate"}, "plate.eps"},
    };
    for (const Case& c : cases) {
        SaveDialogState state;
        state.FileName = "1.5mm 200x100x110 facade";
        state.FilterIndex = SaveFilter::Dxf;
        std::vector<QString> shown;
        DialogAnswer answer([&](QWidget* modal) {
            auto* types = modal->findChild<QComboBox*>("fileTypeCombo");
            auto* name = modal->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(types, nullptr);
            if (c.typed) {
                // Typing replaces the proposed name only when all of it is selected.
                name->selectAll();
                QTest::keyClicks(name, c.typed);
            }
            // The box starts on *.dxf, the second entry, so Up chooses *.eps, Down goes back and
            // the last Up ends on *.eps.
            for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Up}) {
                QTest::keyClick(types, key);
                shown.push_back(name->text());
            }
            // Picking the filter that is already chosen swaps the ending as well.
            emit types->activated(types->currentIndex());
            // A real pick sends both signals, so both are emitted by hand; an arrow key can't
            // choose the entry that is already current.
            emit types->textActivated(types->currentText());
            shown.push_back(name->text());
            QTest::keyClick(name, Qt::Key_Return);
        });
        ASSERT_TRUE(dialogs.ExecuteSave(state));
        std::vector<QString> expected = c.afterUpDownUp;
        // Choosing the same filter again must leave the name alone, so the fourth text equals the
        // third: plate.eps, plate.dxf, plate.eps, plate.eps.
        expected.push_back(expected.back());
        EXPECT_EQ(shown, expected) << (c.typed ? c.typed : state.FileName);
        EXPECT_EQ(QFileInfo(QString::fromStdString(state.FileName)).fileName(), c.saved);
        EXPECT_EQ(state.FilterIndex, SaveFilter::Eps);
    }
}

// The typed ending wins over the filter: "part.eps" typed while *.dxf is selected is saved as
// part.eps, the state then holds Eps, and the next dialog opens on *.eps. An unknown ending leaves
// the choice alone, so "part.txt" with Dxf becomes part.txt.dxf.
TEST_F(QtDialogsTest, ANameEndingInEpsOrDxfChoosesItsFilterForThisAndTheNextSave) {
    struct Case {
        const char* typed;
        // The filter the dialog opens with; the last field is the one expected in the state
        // afterwards.
        SaveFilter selected;
        const char* saved;
        SaveFilter filter;
    };
    const Case cases[] = {
        {"part.eps", SaveFilter::Dxf, "part.eps", SaveFilter::Eps},
        {"part.DXF", SaveFilter::Eps, "part.DXF", SaveFilter::Dxf},
        {"part.Eps", SaveFilter::Eps, "part.Eps", SaveFilter::Eps},
        {"part", SaveFilter::Eps, "part.eps", SaveFilter::Eps},
        {"part.txt", SaveFilter::Dxf, "part.txt.dxf", SaveFilter::Dxf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SaveDialogState state;
        state.FileName = "5mm 200x100x110 facade";
        state.FilterIndex = c.selected;
        DialogAnswer save([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->selectedNameFilter(), NameFilter(c.selected));
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            name->selectAll();
            QTest::keyClicks(name, c.typed);
            QTest::keyClick(name, Qt::Key_Return);
        });
        ASSERT_TRUE(dialogs.ExecuteSave(state));
        EXPECT_EQ(QFileInfo(QString::fromStdString(state.FileName)).fileName(), c.saved);
        EXPECT_EQ(state.FilterIndex, c.filter);

        QString preselected;
        // The first guard is still in scope but stopped its timer when it answered, so only this
        // one reacts to the second dialog.
        DialogAnswer reopen([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            preselected = dialog->selectedNameFilter();
            dialog->reject();
        });
        // The same state is passed on, now with the filter the first save left in it; rejecting
        // the dialog makes the call return false.
        EXPECT_FALSE(dialogs.ExecuteSave(state));
        EXPECT_EQ(preselected, NameFilter(c.filter));
    }
}

TEST_F(QtDialogsTest, TheChosenFilterAndFolderStayForTheNextSave) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("parts"));
    const QString parts = folder.filePath("parts");
    // The target must exist beforehand, or the test would not show that accepting its name raises
    // no overwrite question.
    QFile existing(parts + "/plate.eps");
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    SaveDialogState state;
    state.FileName = "5mm 200x100x110 top";
    DialogAnswer save([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // The user picks the first filter in the file type box.
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(types, nullptr);
        QTest::keyClick(types, Qt::Key_Up);
        EXPECT_EQ(dialog->selectedNameFilter(), "*.eps");
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        // A full path in the name box takes the save to another folder than the one the dialog
        // shows.
        name->setText(parts + "/plate");
        QTest::keyClick(name, Qt::Key_Return); // replaces plate.eps without asking
    });
    ASSERT_TRUE(dialogs.ExecuteSave(state));
    EXPECT_EQ(QString::fromStdString(state.FileName), parts + "/plate.eps");
    EXPECT_EQ(state.FilterIndex, SaveFilter::Eps);

    // A bare name again, so the folder expected in the next dialog can't be derived from FileName
    // and must have been remembered from the accepted save.
    state.FileName = "5mm 200x100x110 side";
    DialogAnswer reopen([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->selectedNameFilter(), "*.eps");
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(parts).canonicalPath());
        dialog->reject();
    });
    EXPECT_FALSE(dialogs.ExecuteSave(state));
    EXPECT_EQ(state.FileName, "5mm 200x100x110 side") << "a cancel changes nothing";
    EXPECT_EQ(state.FilterIndex, SaveFilter::Eps);
}

// Compares two routes to the same drawing: a click in a real window with a real save dialog, and
// FullCaseClick on a plain TestState with prepared answers. The saved files must match byte for
// byte, and both memos line for line.
TEST_F(QtDialogsTest, MakeAllConfirmedInTheWindowsOwnDialogWritesTheCommandsDxf) {
    TTruvaneForm window(nullptr, PinnedHost(folder.path().toStdString()));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QString unexpected;
    // Any further modal box would wait for ever: close it and let the test fail.
    QTimer::singleShot(5000, &window, [&unexpected] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            unexpected = modal->objectName();
            modal->close();
        }
    });
    DialogAnswer answer([](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->selectedNameFilter(), "*.dxf");
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        EXPECT_EQ(name->text(), "5mm 200x100x110 full leg 2");
        QTest::keyClick(name, Qt::Key_Return);
    });
    auto* makeAll = window.findChild<QPushButton*>("FullCase");
    // The click returns only after the save dialog has been answered, because the button's handler
    // runs inside it; the results can be checked straight away.
    QTest::mouseClick(makeAll, Qt::LeftButton, {}, makeAll->rect().center());
    EXPECT_EQ(unexpected, "");

    TestState reference;
    reference.s.KeepLastPolylineClosed = true; // the demountable page is showing
    // These fields stand in for the user: the question is confirmed and the path is given, so no
    // dialog opens for the reference.
    reference.dialogs.confirm = true;
    reference.dialogs.savePath = folder.filePath("reference.dxf").toStdString();
    FullCaseClick(reference.s);

    const std::string saved = ReadBytes(folder.filePath("5mm 200x100x110 full leg 2.dxf"));
    // Must come before the comparison: two files that are both missing would read as two equal
    // empty strings.
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved, ReadBytes(folder.filePath("reference.dxf")));
    EXPECT_EQ(window.State().MemoDXF.Lines(), reference.DxfLines());
    EXPECT_EQ(window.State().OUTeps.Lines(), reference.EpsLines());
    // The last five bytes are E, O, F, carriage return and line feed, so the file has to end with
    // a complete line.
    EXPECT_EQ(saved.substr(saved.size() - 5), "EOF\r\n");
}

TEST_F(QtDialogsTest, MessageAndErrorBoxesShowTheTextWithOneOkButton) {
    for (bool error : {false, true}) {
        QString shown;
        int buttons = 0;
        DialogAnswer answer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            shown = box->text();
            buttons = static_cast<int>(box->buttons().size());
            box->button(QMessageBox::Ok)->click();
        });
        // The dialogs take Windows-1251 text, which Cp makes from the literal; the box has to show
        // it decoded to Unicode again.
        std::string text = Cp("Перезапустите программу!");
        error ? dialogs.ShowError(text) : dialogs.ShowMessage(text);
        EXPECT_EQ(shown, "Перезапустите программу!");
        EXPECT_EQ(buttons, 1);
    }
}

// A box stays on the screen whatever its text: a text too long to show whole is cut in its middle, and Enter
// and Escape close the box all the same. A text that fits is shown whole.
TEST_F(QtDialogsTest, MessageAndErrorBoxesFitTheScreen) {
    // 1500 times "abc def" with spaces between gives 11,999 characters, meant to be more than a
    // screen can hold.
    QStringList words;
    for (int i = 0; i < 1500; ++i)
        words << "abc def";
    const std::string huge = "'" + words.join(' ').toStdString() + "' is not a valid floating point value";
    // Twelve lines with real line breaks are the opposite case: a tall text that still has to be
    // shown whole.
    std::string lines;
    for (int i = 1; i <= 12; ++i)
        lines += "Cannot create file \"/opt/a/Part" + std::to_string(i) + ".txt\". Permission denied\n";
    struct Case {
        const char* what;
        bool error;
        std::string text;
        Qt::Key key;
        bool cut;
    };
    const Case cases[] = {
        {"a huge error, Enter", true, huge, Qt::Key_Return, true},
        {"a huge error, Escape", true, huge, Qt::Key_Escape, true},
        {"a huge message, keypad Enter", false, huge, Qt::Key_Enter, true},
        {"twelve lines", true, lines, Qt::Key_Return, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString shown;
        // Filled in while the box is open, since the box can't be asked once the call has
        // returned.
        QRect box, ok, available;
        DialogAnswer answer([&](QWidget* modal) {
            auto* message = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(message, nullptr);
            shown = message->text();
            // The frame counts too: a title bar beyond the screen edge would fail the test.
            box = message->frameGeometry();
            QWidget* button = message->button(QMessageBox::Ok);
            // The button's position is relative to its parent, so it is mapped to screen
            // coordinates before it is compared with the screen.
            ok = QRect(button->mapToGlobal(QPoint()), button->size());
            available = message->screen()->availableGeometry();
            // Without this fallback a key that fails to close the box would block the test for
            // good. With the box as context, the timer dies when the box does.
            QTimer::singleShot(2000, message, [message] {
                ADD_FAILURE() << "the key left the box open";
                message->reject();
            });
            // The key below is sent to no particular widget and lands on the one with the focus,
            // so the box has to be active first.
            message->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(message));
            // The cast picks the QWidget overload for the null pointer. The keypad's Enter carries
            // KeypadModifier on a real keyboard, so it does here as well.
            QTest::keyClick(static_cast<QWidget*>(nullptr), c.key,
                            c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        });
        c.error ? dialogs.ShowError(c.text) : dialogs.ShowMessage(c.text);
        EXPECT_TRUE(available.contains(box)) << box.height() << " high";
        EXPECT_TRUE(available.contains(ok));
        const QString text = QString::fromStdString(c.text);
        if (c.cut) {
            EXPECT_LT(shown.size(), text.size());
            EXPECT_TRUE(shown.startsWith("'abc def abc def")) << shown.left(40).toStdString();
            EXPECT_TRUE(shown.endsWith("abc def' is not a valid floating point value"));
            // U+2026 is the ellipsis; exactly one means the text was cut in a single place.
            EXPECT_EQ(shown.count(QChar(0x2026)), 1);
        } else {
            EXPECT_EQ(shown, text);
        }
    }
}

// The kept count covers the text without the ellipsis, and an odd one favours the start: 3 of
// "abcdef" gives "ab…f". Zero or less leaves just the ellipsis, and a count that covers the whole
// text returns it unchanged.
TEST(CutInTheMiddleTest, KeepsTheStartAndTheEndAndNoHalfCharacter) {
    struct Case {
        const char* text;
        qsizetype kept;
        const char* cut;
    };
    // Counts are UTF-16 units, and each emoji takes two, so "a😀b😀c" has seven. Keeping 4 means two
    // at each end; both cuts would split an emoji, so both halves are dropped and "a…c" remains.
    // Keeping 5 gives the start three units, enough for the whole first emoji.
    const Case cases[] = {
        {"abcdef", 4, "ab…ef"},  {"abcdef", 3, "ab…f"}, {"abcdef", 0, "…"},   {"abcdef", -3, "…"},
        {"abcdef", 6, "abcdef"}, {"a😀b😀c", 4, "a…c"},   {"a😀b😀c", 5, "a😀…c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CutInTheMiddle(QString::fromUtf8(c.text), c.kept), QString::fromUtf8(c.cut))
            << c.text << c.kept;
}

// The close's box is answered from the keyboard: Enter retries where a save can be tried again, Escape
// and the box's close button go back to the window, the other button is reached by Tab or its mnemonic.
TEST_F(QtDialogsTest, TheUnsavedTablesBoxRetriesByDefaultAndClosesOnlyWhenChosen) {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        const char* text = nullptr; // for a letter QTest can't spell
    };
    using Keys = std::vector<Key>;
    struct Case {
        const char* what;
        Language language;
        bool canRetry;
        Keys keys; // none: the box's close button
        CloseChoice choice;
    };
    // A letter key is named by its capital's code point, while the text it sends is the small
    // letter; hence the two forms in the Alt+З case. Without a retry, Enter falls to Cancel, so
    // closing without saving always takes a deliberate choice.
    const Case cases[] = {
        {"Enter", Language::English, true, {{Qt::Key_Return}}, CloseChoice::Retry},
        {"Escape", Language::English, true, {{Qt::Key_Escape}}, CloseChoice::Cancel},
        {"the close button", Language::Russian, true, {}, CloseChoice::Cancel},
        {"Tab, Space",
         Language::Russian,
         true,
         {{Qt::Key_Tab}, {Qt::Key_Space}},
         CloseChoice::CloseWithoutSaving},
        {"Alt+W", Language::English, true, {{Qt::Key_W, Qt::AltModifier}}, CloseChoice::CloseWithoutSaving},
        {"Alt+З",
         Language::Russian,
         false,
         {{Qt::Key(0x0417), Qt::AltModifier, "з"}},
         CloseChoice::CloseWithoutSaving},
        {"Enter with nothing to retry", Language::Russian, false, {{Qt::Key_Return}}, CloseChoice::Cancel},
    };
    // Only the Russian part goes through Cp; the rest is ASCII, which has the same bytes in
    // Windows-1251, so the two can be joined.
    const std::string text = Cp("Не удалось сохранить файл ParamGrid.txt. Если закрыть программу сейчас, его "
                                "изменения будут потеряны.\nParamGrid.txt — ") +
                             "Cannot create file \"/opt/a/ParamGrid.txt\". Permission denied";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString shown;
        QStringList buttons;
        DialogAnswer answer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->objectName(), "UnsavedTablesBox");
            shown = box->text();
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            // Keys that fail to answer must not leave the test waiting for ever.
            QTimer::singleShot(2000, box, [box] {
                ADD_FAILURE() << "the keys left the box open";
                box->done(0);
            });
            box->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(box));
            // Closing a message box from its title bar counts as its escape button, here Cancel.
            if (c.keys.empty()) box->close();
            // No widget named: each key goes where the keyboard's keys go, to the widget with the focus.
            for (const Key& key : c.keys) {
                if (key.text)
                    QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), key.key,
                                        QString::fromUtf8(key.text), key.modifiers);
                else
                    QTest::keyClick(static_cast<QWidget*>(nullptr), key.key, key.modifiers);
            }
        });
        EXPECT_EQ(dialogs.ShowUnsavedTables(text, c.language, c.canRetry), c.choice);
        EXPECT_EQ(shown, QString::fromStdString(Cp1251ToUtf8(text)));
        // The ampersands mark the mnemonics that the Alt+W and Alt+З cases press.
        QStringList expected = c.language == Language::English
                                   ? QStringList{"&Retry", "Close &without saving", "&Cancel"}
                                   : QStringList{"&Повторить", "&Закрыть без сохранения", "&Отмена"};
        // Has to happen before sorting, while Retry is still the first entry.
        if (!c.canRetry) expected.removeFirst();
        // The order of buttons in a message box depends on the platform's style, so both lists are
        // sorted before they are compared.
        buttons.sort();
        expected.sort();
        EXPECT_EQ(buttons, expected);
    }
}

} // namespace
} // namespace velmora::testing
