/*
 * Gives GUI tests a real main window to drive and the helpers to act on it and read it back. SetUp
 * moves into a temporary directory, a test then calls Start, and the other helpers look controls
 * up by object name in the window that Start stored. State is read through S and must not be used
 * before Start. TearDown destroys the window and restores the directory.
 */
#pragma once
#include "app/Controls.h"
#include "app/TruvaneForm.h"
#include "core/ScriptedDialogs.h"
#include "platform/Cp1251.h"
#include "platform/PlatformError.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

// GoogleTest finds PrintTo by argument-dependent lookup, so the overloads must stand in the
// namespace of the Qt types.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}
QT_END_NAMESPACE

namespace velmora::testing {

// A window started in a fresh current directory, with its own program folder and scripted dialogs.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the assertions, since TearDown runs even when SetUp fails.
        previousDirectory_ = QDir::currentPath();
        ASSERT_TRUE(current.isValid() && program.isValid());
        ASSERT_TRUE(QDir::setCurrent(current.path()));
    }
    void TearDown() override {
        // The window goes first, while its directory is still the current one.
        form.reset();
        QDir::setCurrent(previousDirectory_);
    }

    TTruvaneForm& Start(bool show = true) {
        // On a second call the new window is built before the old one is destroyed; references
        // taken from the old one, S() included, then dangle.
        form = std::make_unique<TTruvaneForm>(&dialogs, PinnedHost(program.path().toStdString()));
        if (show) {
            form->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        }
        return *form;
    }
    ProgramState& S() { return form->State(); }

    template <typename W = QWidget> W* Get(const char* name) const {
        W* widget = form->findChild<W*>(QString::fromUtf8(name));
        // A missing name or a wrong type fails the test but does not stop it: the caller gets
        // null.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // isHidden, unlike isVisible, ignores hidden parents, so a control on an unselected page still
    // counts as shown.
    bool Shown(const char* name) const { return !Get(name)->isHidden(); }

    // Clicks a button, or a box on its indicator, with the mouse.
    void Click(const char* name) {
        auto* button = Get<QAbstractButton>(name);
        bool box = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
        // A wide box may ignore a click beyond its label, so a box 20 high is clicked at (6, 10),
        // not at its centre.
        QPoint where = box ? QPoint(6, button->height() / 2) : button->rect().center();
        QTest::mouseClick(button, Qt::LeftButton, {}, where);
    }
    void ShowPage(const char* name) { Get<QTabWidget>("PageControl1")->setCurrentWidget(Get(name)); }
    // The name of the control the keyboard is on; a radio item stands for its group, the tabs for the
    // page control.
    static QString FocusedControl() {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) return {};
        if (qobject_cast<QRadioButton*>(focus) || qobject_cast<QTabBar*>(focus))
            return focus->parentWidget()->objectName();
        return focus->objectName();
    }

    // The caption the user sees: a button's or box's text, a group box's title, a page's tab text.
    QString CaptionOf(const char* name) const {
        QWidget* widget = Get(name);
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
        if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title();
        auto* pages = Get<QTabWidget>("PageControl1");
        return pages->tabText(pages->indexOf(widget));
    }

    static void WriteFile(const QString& path, const std::string& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    static std::string ReadFile(const QString& path) {
        QFile file(path);
        // A file that can't be opened reads the same as an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
    QString InCurrent(const char* file) const { return current.filePath(file); }
    QString InProgram(const char* file) const { return program.filePath(file); }

    QTemporaryDir current, program;
    ScriptedDialogs dialogs;
    std::unique_ptr<TTruvaneForm> form;

private:
    QString previousDirectory_;
};

// Cells hold CP1251 bytes: "ж" is two bytes in UTF-8 but one here.
inline std::string Cp(const char* utf8) {
    return Utf8ToCp1251(utf8);
}

} // namespace velmora::testing
