/*
 * Runs one monkey sequence. Message boxes and file dialogs are answered through AnsweringBoxes and
 * MonkeyFileDialogs, which draw from the same generator as the actions, seeded with the sequence's
 * seed, so a seed replays the same answers and actions. runSequence opens a Session, follows the
 * route, then performs 20 to 80 UserActions, checking after each for escaped exceptions and for
 * nan or inf on screen. sequence_watch ends only after the session is destroyed, so a hang while
 * closing is still reported.
 */
#include "tests/monkey/sequence.h"

#include "core/screens/program_values.h"
#include "shell/MDIDAVURedav.h"
#include "tests/monkey/file_answers.h"
#include "tests/monkey/monkey_application.h"
#include "tests/monkey/sequence_watch.h"
#include "tests/monkey/user_actions.h"
#include "tests/support/screen_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextEdit>
#include <random>

namespace {

const QString kClosingQuestion = QStringLiteral("DAVURedav を終了しますか ？");

// Answers each message box as it comes, and notes it among the actions.
class AnsweringBoxes final : public MessageBoxes {
public:
    AnsweringBoxes(RecordedBoxes& recorded, std::mt19937_64& random) : recorded_(recorded), random_(random) {}

    QMessageBox::StandardButton show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                     const QString& text, QMessageBox::StandardButtons buttons) override
    {
        // The answer goes to the front of the queued answers before recorded_ shows the box; a box
        // without both Yes and No gets none queued here and draws nothing from the generator.
        if (text == kClosingQuestion)
            recorded_.answers.push_front(QMessageBox::No);
        else if (buttons.testFlag(QMessageBox::Yes) && buttons.testFlag(QMessageBox::No))
            recorded_.answers.push_front(random_() % 2 ? QMessageBox::Yes : QMessageBox::No);
        const QMessageBox::StandardButton answer = recorded_.show(parent, icon, title, text, buttons);
        QString said = text;
        said.replace(QStringLiteral("\r\n"), QStringLiteral(" / "));
        // Any answer other than No or Yes is noted as OK.
        sequence_watch::note("  message \"" + title.toStdString() + "\": \"" + said.toStdString() + "\", answered "
                             + (answer == QMessageBox::No ? "No" : answer == QMessageBox::Yes ? "Yes" : "OK"));
        return answer;
    }

private:
    RecordedBoxes& recorded_;
    std::mt19937_64& random_;
};

// The texts a window shows, each with the name of the control showing it.
std::vector<std::pair<QString, QString>> textsOf(const QWidget* window)
{
    std::vector<std::pair<QString, QString>> texts;
    // Each text is keyed as window.control; a list gives one pair per entry and a grid one per
    // cell that has an item, so empty cells are skipped.
    const auto add = [&](const QObject* control, const QString& text) {
        texts.emplace_back(window->objectName() + '.' + control->objectName(), text);
    };
    // findChildren searches all descendants, so controls inside frames and group boxes are read
    // too.
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (auto* field = qobject_cast<const QLineEdit*>(w))
            add(field, field->text());
        else if (auto* combo = qobject_cast<const QComboBox*>(w))
            add(combo, combo->currentText());
        else if (auto* label = qobject_cast<const QLabel*>(w))
            add(label, label->text());
        else if (auto* edit = qobject_cast<const QTextEdit*>(w))
            add(edit, edit->toPlainText());
        else if (auto* plain = qobject_cast<const QPlainTextEdit*>(w))
            add(plain, plain->toPlainText());
        else if (auto* list = qobject_cast<const QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                add(list, list->item(i)->text());
        else if (auto* grid = qobject_cast<const QTableWidget*>(w))
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c)
                    if (const QTableWidgetItem* cell = grid->item(r, c))
                        add(grid, cell->text());
    }
    return texts;
}

// A text of the program that shows a value that is not a number ("nan",
// "-nan", "inf", in any case); the monkey never types their letters.
std::optional<std::string> notANumberShown(QMdiArea* area, const RecordedBoxes& boxes)
{
    // The match is on substrings, so any text containing these letters fails, such as a word with
    // inf inside it.
    static const QRegularExpression nanOrInf(QStringLiteral("nan|inf"), QRegularExpression::CaseInsensitiveOption);
    for (QMdiSubWindow* sub : area->subWindowList())
        if (sub->widget())
            for (const auto& [control, text] : textsOf(sub->widget()))
                if (text.contains(nanOrInf))
                    return (control + " shows \"" + text + '"').toStdString();
    // shown is cleared at the start of each sequence, so only this sequence's messages are
    // checked.
    for (const RecordedBoxes::Shown& box : boxes.shown)
        if (box.text.contains(nanOrInf))
            return ("the message \"" + box.title + "\" says \"" + box.text + '"').toStdString();
    return std::nullopt;
}

// The window an action goes to: the window under test, or now and then one
// of the windows it has opened since its route was followed (the result
// windows of a calculation), so that those are monkeyed too.
QWidget* windowActedOn(const Session& session, const QStringList& routeWindows, QWidget* window,
                       std::mt19937_64& random)
{
    std::vector<QWidget*> opened;
    // Windows open once the route was followed, the window under test among them, are never picked
    // here.
    for (QMdiSubWindow* sub : session.area()->subWindowList())
        if (sub->widget() && !routeWindows.contains(sub->widget()->objectName()))
            opened.push_back(sub->widget());
    // The generator is drawn on only when another window is open; then about one action in three
    // goes to one of those windows, picked at random.
    if (opened.empty() || random() % 3 != 0)
        return window;
    QWidget* other = opened[static_cast<std::size_t>(random() % opened.size())];
    sequence_watch::note("in " + other->objectName().toStdString() + ":");
    return other;
}

std::string header(const Route& route, uint64_t seed)
{
    const std::string name = route.name().toStdString();
    return "window " + name + ", seed " + std::to_string(seed) + "\nreplay: DAVUREDAV_MONKEY_ROUTE='" + name
        + "' DAVUREDAV_MONKEY_SEED=" + std::to_string(seed) + " <build>/tests/monkey/monkey_tests";
}

int fromEnvironment(const char* name, int otherwise)
{
    bool ok = false;
    // ok is false both for an unset variable and for one that is not an integer; the default is
    // kept in either case.
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : otherwise;
}

} // namespace

MonkeyOptions MonkeyOptions::fromEnvironment()
{
    MonkeyOptions options;
    options.sequences = ::fromEnvironment("DAVUREDAV_MONKEY_SEQUENCES", options.sequences);
    if (qEnvironmentVariableIsSet("DAVUREDAV_MONKEY_SEED"))
        options.seed = qEnvironmentVariable("DAVUREDAV_MONKEY_SEED").toULongLong();
    options.route = qEnvironmentVariable("DAVUREDAV_MONKEY_ROUTE");
    options.timeout = std::chrono::seconds(::fromEnvironment("DAVUREDAV_MONKEY_TIMEOUT", 5));
    return options;
}

std::vector<uint64_t> MonkeyOptions::seeds() const
{
    // A replayed seed overrides sequences; with no seed and sequences 0 or less, the list is
    // empty.
    if (seed)
        return {*seed};
    std::vector<uint64_t> all;
    for (int s = 1; s <= sequences; ++s)
        all.push_back(static_cast<uint64_t>(s));
    return all;
}

SequenceOutcome runSequence(const QString& settingsFolder, const Route& route, uint64_t seed, RecordedBoxes& boxes,
                            std::chrono::milliseconds timeout)
{
    std::mt19937_64 random(seed);
    boxes.shown.clear();
    boxes.answers.clear();
    AnsweringBoxes answering(boxes, random);
    setMessageBoxes(&answering);
    // The fixture's file dialogs are saved to be put back at the end; message boxes are put back
    // to boxes itself.
    FileDialogs& fixtureFiles = fileDialogs();
    MonkeyFileDialogs files(settingsFolder, random);
    setFileDialogs(&files);
    resetProgramValues();
    // Exceptions that escaped before this sequence are taken and discarded, so they cannot fail
    // it.
    MonkeyApplication::takeEscaped();

    SequenceOutcome outcome;
    const std::string about = header(route, seed);
    const auto fail = [&](const std::string& what) {
        outcome.failure = what + "\n" + sequence_watch::report(about, sequence_watch::actions());
    };
    sequence_watch::begin(about, timeout);
    {
        Session session(settingsFolder);
        // The QPointer becomes null if the window is deleted, which the loop reads as the window
        // having closed.
        QPointer<QWidget> window = session.follow(route) ? session.window(route.window) : nullptr;
        if (!window)
            fail("the route does not open " + route.window.toStdString() + " any more");
        // The snapshot comes after the route, so windowActedOn treats only windows opened by later
        // actions as result windows.
        const QStringList routeWindows = session.openWindows();
        UserActions user(random, session);
        // A failed route gives 0 actions and draws nothing; otherwise the length is 20 plus a draw
        // from 0 to 60.
        const int length = window ? 20 + static_cast<int>(random() % 61) : 0;
        for (; outcome.actions < length && !outcome.failure; ++outcome.actions) {
            user.act(windowActedOn(session, routeWindows, window, random));
            settle();
            // Only the first check that applies counts: an escaped exception, then a nan or inf
            // text, then the window gone or hidden.
            if (const QStringList escaped = MonkeyApplication::takeEscaped(); !escaped.isEmpty())
                fail("an exception escaped the event loop: " + escaped.join("; ").toStdString());
            else if (const auto shown = notANumberShown(session.area(), boxes))
                fail(*shown);
            else if (!window || !window->isVisible())
                outcome.windowClosed = true;
            if (outcome.windowClosed) {
                // The break skips the loop's own increment, so the action that closed the window
                // is counted here.
                ++outcome.actions;
                break;
            }
        }
    }
    outcome.log = sequence_watch::actions();
    sequence_watch::end();
    setMessageBoxes(&boxes);
    setFileDialogs(&fixtureFiles);
    return outcome;
}
