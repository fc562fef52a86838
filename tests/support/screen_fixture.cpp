/*
 * Implements the shared screen-test fixture and its two recording fakes. SetUp resets the program
 * values, installs the recorded message boxes and file dialogs, and starts a watchdog. TearDown
 * stops the watchdog, closes every top-level window and then uninstalls the fakes, in that order.
 * The helpers drive controls through QTest key and mouse events and focus calls. expectOneMessage
 * checks and clears what the recorded boxes collected, so each message check starts from an empty
 * list.
 */
#include "tests/support/screen_fixture.h"

#include "core/screens/program_values.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMdiSubWindow>
#include <QTest>

// Every call is recorded first, and queued answers are used in order. After that comes the
// default: Ok when the buttons include Ok, otherwise Yes, so a Yes/No question is answered Yes.
QMessageBox::StandardButton RecordedBoxes::show(QWidget*, QMessageBox::Icon icon, const QString& title,
                                                const QString& text, QMessageBox::StandardButtons buttons)
{
    shown.push_back({icon, title, text, buttons});
    if (!answers.empty()) {
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Yes;
}

namespace {
// Pops the next queued answer, or returns an empty text, read by callers as a cancel, once the
// queue runs dry.
QString answerFrom(std::deque<QString>& answers)
{
    if (answers.empty())
        return {};
    QString answer = answers.front();
    answers.pop_front();
    return answer;
}
} // namespace

QString RecordedFileDialogs::openFileName(QWidget*, const QString& caption, const QString&)
{
    asked << caption;
    return answerFrom(openAnswers);
}

QString RecordedFileDialogs::saveFileName(QWidget*, const QString& caption, const QString&, const QString&)
{
    asked << caption;
    return answerFrom(saveAnswers);
}

// Runs once per suite; startTestApplication returns early when an application already exists, so
// one QApplication serves every suite.
void ScreenTest::SetUpTestSuite() { startTestApplication(); }

void ScreenTest::SetUp()
{
    resetProgramValues();
    setMessageBoxes(&boxes);
    setFileDialogs(&files);
    ASSERT_TRUE(tempDir.isValid());
    // Every 200 ms the watchdog looks at the active modal widget. One whose object name is not in
    // expectedModals fails the test and is rejected or closed, which ends its event loop instead
    // of leaving exec hanging.
    watchdog_.setInterval(200);
    QObject::connect(&watchdog_, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !expectedModals.contains(modal->objectName())) {
            ADD_FAILURE() << "unexpected modal dialog: " << modal->windowTitle().toStdString();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
    });
    watchdog_.start();
}

void ScreenTest::TearDown()
{
    // Stopped first so that it does not judge windows while they are being closed.
    watchdog_.stop();
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    // Lets the close events run before the recorders are uninstalled, so anything shown during
    // closing still reaches them.
    QApplication::processEvents();
    setMessageBoxes(nullptr);
    setFileDialogs(nullptr);
}

void ScreenTest::showActive(QWidget* widget)
{
    widget->show();
    reactivate(widget);
}

void ScreenTest::reactivate(QWidget* widget)
{
    QWidget* window = widget->window();
    window->activateWindow();
    // Fails the test when the window does not become active within QTest's default wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

void ScreenTest::type(QWidget* field, const QString& text)
{
    focusTo(field);
    // focusTo selects all text of a line edit, so typed keys replace it; with no text to type,
    // Delete clears that selection instead.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

void ScreenTest::pressEnter(QWidget* field) { QTest::keyClick(field, Qt::Key_Return); }

void ScreenTest::enter(std::initializer_list<std::pair<QWidget*, QString>> typed)
{
    for (const auto& [field, text] : typed) {
        type(field, text);
        pressEnter(field);
    }
}

void ScreenTest::click(const QWidget* root, const char* name)
{
    // Near the left end: a check box or an option button stretched by its
    // layout takes clicks on its mark and caption only.
    QAbstractButton* button = child<QAbstractButton>(root, name);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

QStringList ScreenTest::textsOf(const QWidget* root, std::initializer_list<const char*> names)
{
    QStringList texts;
    for (const char* name : names)
        texts << textOf(root, name);
    return texts;
}

QString ScreenTest::focused()
{
    QWidget* w = QApplication::focusWidget();
    // The line edit inside an editable combo box takes the focus, so the name of its parent combo
    // is reported instead.
    if (w && qobject_cast<QComboBox*>(w->parentWidget()))
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

void ScreenTest::focusTo(QWidget* control)
{
    control->setFocus(Qt::MouseFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
}

void ScreenTest::settle()
{
    QApplication::processEvents();
    // The first pass lets close handling run, and deferred deletes are then delivered. The second
    // pass handles events posted by those deletions.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

QStringList ScreenTest::windowsIn(const QMdiArea* area)
{
    QStringList names;
    // Sub-windows without a widget are skipped.
    for (const QMdiSubWindow* sub : area->subWindowList())
        if (sub->widget())
            names << sub->widget()->objectName();
    return names;
}

QWidget* ScreenTest::windowIn(const QMdiArea* area, const char* name)
{
    for (QMdiSubWindow* sub : area->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == QLatin1String(name))
            return sub->widget();
    return nullptr;
}

void ScreenTest::expectOneMessage(QWidget* window, QMessageBox::Icon icon, const QString& title, const QString& text,
                                  Text match)
{
    // ASSERT returns from this helper at once when the count is not one, leaving the recorded list
    // as it was.
    ASSERT_EQ(boxes.shown.size(), 1u) << text.toStdString();
    const RecordedBoxes::Shown& shown = boxes.shown.front();
    EXPECT_EQ(shown.icon, icon) << text.toStdString();
    EXPECT_EQ(shown.title, title) << text.toStdString();
    if (match == Text::Whole)
        EXPECT_EQ(shown.text, text);
    else
        EXPECT_TRUE(shown.text.startsWith(text)) << shown.text.toStdString();
    // Cleared so that the next call again expects exactly one new box.
    boxes.shown.clear();
    reactivate(window);
}
