#pragma once
// The base of every calculation screen. A screen is a Designer form, one
// behaviour table (setBehaviour) and its handlers; this class gives the form
// the conventions its fields share.
//
// - Taking the focus selects the whole text (sub_TextSentaku), so typing
//   replaces it, and runs the field's own handler where the table gives one.
// - Enter is swallowed (no character, no beep) and moves the focus as the
//   table says; Enter on a focused button clicks it.
// - Leaving a field rewrites its text as the number it reads as, or runs the
//   field's own handler, as the table says.
// - Result fields and lists are read-only, in the fixed-pitch font, and take the focus
//   by a click only, so that their selection is what a copy takes. They do not
//   count as controls for the input fields: the field typed in last is left
//   only when the focus next reaches another input, button, option, check box,
//   list or grid; coming back to it from a result runs nothing.
// "Taking" and "leaving" are focus moves between controls of the screen: a
// message box opening, a popup, the window being deactivated or closed and the
// focus moving to another window are neither, so a computation started by
// leaving a field never re-enters itself or runs on a closing screen.
// Handlers run under the shared error handler (compute).

#include "core/result_format.h"
#include "core/screens/screen_behaviour.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

class QLineEdit;

// What a computing procedure does after a run-time error.
struct AfterError {
    // A fixed message shown instead of the shared error dialog.
    struct Message {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };
    std::optional<Message> instead = std::nullopt;
    bool resetErrFlag = false;    // ErrFlag back to 0 once the dialog is closed
    bool clearResults = false;    // KekkaClear
    QWidget* focus = nullptr;     // the field that takes the focus
};

class CalcScreen : public QWidget {
    Q_OBJECT
public:
    // Closes the screen together with the window that holds it.
    void closeScreen();

protected:
    explicit CalcScreen(QWidget* parent = nullptr);

    // The behaviour table of the form: every input control with its Enter and
    // leave, and the result fields. Applies the conventions above to the form.
    void setBehaviour(std::initializer_list<Input> inputs, std::initializer_list<QWidget*> results);

    // The field the screen opens in; it also takes the focus whenever the main
    // window gives the screen the focus.
    void setFirstField(QWidget* field);

    // Runs a computing procedure under the shared error handler: a run-time
    // error shows the shared error dialog (or the fixed message of the policy)
    // and then does what the policy says. False after an error.
    bool compute(const std::function<void()>& procedure, const AfterError& policy = {});

    // Writes value into a field in format (a result, or a value carried into
    // an input); a text an operation has composed is written as it stands.
    static void writeResult(QLineEdit* field, double value, const ResultFormat& format);
    static void writeResult(QLineEdit* field, const std::string& text);

    // Empty the result fields and lists, and the inputs and the results.
    virtual void KekkaClear();
    virtual void DataClear();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool focusStaysOnScreen() const;
    bool isResult(const QWidget* widget) const;
    void leave(QObject* control);
    void handleFocusOutOfResult(const QFocusEvent* event);

    struct Field {
        Input row;
        bool entered = false; // took the focus and has not left it since
    };
    std::map<QObject*, Field> fields_;
    std::vector<QWidget*> results_;
    // The input field left for a result field: it is left for real when the
    // focus goes on from the result to another control.
    QPointer<QWidget> leftForResult_;
};

// The value of a field: the number its text reads as.
double fieldValue(const QLineEdit* field);

// The angle a field holds in the d.mmss notation, in decimal degrees.
double fieldDegrees(const QLineEdit* field);

// Rewrites a field's text as the number it reads as, in its shortest decimal
// form ("007.50" becomes "7.5", "abc" becomes "0").
void rewriteAsNumber(QLineEdit* field);

// A std::string of the numeric core as a QString.
inline QString qstr(const std::string& text) { return QString::fromStdString(text); }
