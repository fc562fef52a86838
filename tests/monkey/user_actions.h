#pragma once
// What a user does to a window, chosen at random: typing (digits, signs,
// points, exponent letters, other letters, full-width characters, blanks),
// editing keys (Backspace, Enter, Tab, ...), pasting long or multi-line text,
// clicks on buttons, options, check boxes, fields, result fields and lists,
// entries in zone lists, edits of grid cells, and now and then closing the
// main window. Only the window's own controls are touched (never the
// toolbar, whose calculator button starts an outside program).
//
// Letters that could spell "nan" or "inf" are never typed, so such a text on
// screen is always the program's own.

#include <functional>
#include <random>
#include <string>

class QString;

class QWidget;
class Session;

class UserActions {
public:
    UserActions(std::mt19937_64& random, Session& session) : random_(random), session_(session) {}

    // Takes one action on window, noting what it does (sequence_watch) before
    // it does it.
    void act(QWidget* window);

private:
    int below(int n); // 0 <= result < n
    bool oneIn(int n) { return below(n) == 0; }
    template <typename T, std::size_t N>
    const T& pick(const T (&items)[N])
    {
        return items[below(static_cast<int>(N))];
    }

    QString typed();  // a short text a user types
    QString pasted(); // a long or multi-line text
    QString number();

    void click(QWidget* window);
    // The control with the focus inside window, after a click on one of its
    // controls when the focus is elsewhere; nullptr when it has none.
    QWidget* focusIn(QWidget* window);
    // Sends keys to the control with the focus in window, noted as what.
    void onFocus(QWidget* window, const std::string& what, const std::function<void(QWidget*)>& keys);
    void type(QWidget* window);
    void fill(QWidget* window); // a number and Enter, as a field is filled in
    void key(QWidget* window);
    void paste(QWidget* window);
    void editCell(QWidget* window);
    void closeMainWindow();

    std::mt19937_64& random_;
    Session& session_;
};
