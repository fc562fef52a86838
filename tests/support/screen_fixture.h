#pragma once
// The one fixture of every screen and shell test: the offscreen platform, the
// program-wide values reset, message boxes answered without a modal loop, a
// temporary folder for the settings file, and a watchdog that fails a test on
// an unexpected modal dialog instead of hanging.

#include "core/screens/file_dialogs.h"
#include "core/screens/message_boxes.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <initializer_list>
#include <ostream>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

// Readable Qt texts in test failures.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* os) { *os << '{' << texts.join(", ").toStdString() << '}'; }

// Message boxes that record what they were asked to show and answer from a
// queue (OK, or Yes when the box has no OK, once the queue is empty).
class RecordedBoxes final : public MessageBoxes {
public:
    struct Shown {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
    };
    std::vector<Shown> shown;
    std::deque<QMessageBox::StandardButton> answers;

    QMessageBox::StandardButton show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                     const QString& text, QMessageBox::StandardButtons buttons) override;
};

// File dialogs that record the captions they were shown with and answer from
// queues, an empty text (a cancel) once a queue is empty.
class RecordedFileDialogs final : public FileDialogs {
public:
    QStringList asked;
    std::deque<QString> openAnswers, saveAnswers;

    QString openFileName(QWidget* parent, const QString& caption, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                         const QString& filter) override;
};

// Creates the application of the tests once, as an App, on the offscreen
// platform unless another one is set.
template <typename App = QApplication>
void startTestApplication()
{
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "davuredav_tests";
    static char* argv[] = {name, nullptr};
    new App(argc, argv);
}

class ScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Shows a top-level widget and waits until it is exposed and active.
    void showActive(QWidget* widget);
    // Creates a screen and shows it active.
    template <typename Screen>
    Screen* open()
    {
        auto* screen = new Screen;
        showActive(screen);
        return screen;
    }
    // Activates the window again, as a closing modal dialog would.
    void reactivate(QWidget* widget);

    // The child of root named name, failing the test when there is none.
    template <typename W = QLineEdit>
    static W* child(const QWidget* root, const char* name)
    {
        W* w = root->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << "no control " << name;
        return w;
    }
    static QString textOf(const QWidget* root, const char* name) { return child<QLineEdit>(root, name)->text(); }

    // A click into the field, then the keys of text (replacing the selection).
    static void type(QWidget* field, const QString& text);
    static void pressEnter(QWidget* field);
    // Types each text into its field followed by Enter.
    static void enter(std::initializer_list<std::pair<QWidget*, QString>> typed);
    // A mouse click on the named button, option button or check box of root.
    static void click(const QWidget* root, const char* name);
    // The texts of the named fields, in order.
    static QStringList textsOf(const QWidget* root, std::initializer_list<const char*> names);
    // The object name of the control that has the focus; an editable combo
    // box stands for its line edit.
    static QString focused();
    // Moves the focus to another control, as a click on it would.
    static void focusTo(QWidget* control);
    // Lets posted events run and closed windows be deleted.
    static void settle();
    // The object names of the windows open in area, in order, and the window
    // named name there (nullptr when it is not open).
    static QStringList windowsIn(const QMdiArea* area);
    static QWidget* windowIn(const QMdiArea* area, const char* name);

    // Expects the one message box shown since the last check, with its icon,
    // title and text (or the start of its text, for the shared error dialog
    // whose description follows the number), then forgets it and activates
    // window again, as the closing box would.
    enum class Text { Whole, Start };
    void expectOneMessage(QWidget* window, QMessageBox::Icon icon, const QString& title, const QString& text,
                          Text match = Text::Whole);

    RecordedBoxes boxes;
    RecordedFileDialogs files;
    QTemporaryDir tempDir;
    // Object names of modal dialogs the test opens on purpose.
    QStringList expectedModals;

private:
    QTimer watchdog_;
};

// The fixture of one screen's tests: the screen opened fresh for each test
// (reopen() opens it again after a program-wide value has been set), and its
// controls by name.
template <typename Screen>
class ScreenFixture : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        screen = open<Screen>();
    }
    // Closes the screen and opens a new one.
    void reopen()
    {
        screen->close();
        screen = open<Screen>();
    }

    template <typename W = QLineEdit>
    W* control(const char* name) const
    {
        return child<W>(screen, name);
    }
    QLineEdit* field(const char* name) const { return child(screen, name); }
    // The texts of the named fields of the screen, in order.
    QStringList texts(std::initializer_list<const char*> names) const { return textsOf(screen, names); }
    // Types each text into the named field of the screen followed by Enter.
    void enterFields(std::initializer_list<std::pair<const char*, QString>> typed) const
    {
        for (const auto& [name, text] : typed)
            enter({{field(name), text}});
    }

    Screen* screen = nullptr;
};
