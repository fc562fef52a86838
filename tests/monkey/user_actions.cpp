/*
 * Performs random user input on a window: act draws a kind of action, and each kind acts on one of
 * the window's reachable controls or on the widget holding focus. Every action is noted with
 * sequence_watch before its events are sent, so a hang or crash report ends with the action that
 * caused it. All draws come from random_, so a seed repeats the same actions as long as the
 * windows respond the same way. number, typed and pasted make the text, mixing numbers with signs,
 * exponents, non-ASCII characters and long runs.
 */
#include "tests/monkey/user_actions.h"

#include "shell/MDIDAVURedav.h"
#include "tests/monkey/routes.h"
#include "tests/monkey/sequence_watch.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <vector>

namespace {

std::string str(const QString& text) { return text.toStdString(); }

// A text as it is shown in a report: quoted, line breaks and tabs visible,
// long texts shortened.
std::string shown(const QString& text)
{
    QString visible = text;
    // Escaping keeps a report entry on one line; the length noted is that of the original text,
    // e.g. a 300-character paste shows 57 characters, then "... (300 characters)".
    visible.replace('\r', "\\r").replace('\n', "\\n").replace('\t', "\\t");
    if (visible.size() > 60)
        visible = visible.left(57) + QStringLiteral("... (%1 characters)").arg(text.size());
    return '"' + str(visible) + '"';
}

std::string nameOf(const QWidget* w)
{
    // A control without an object name is named by its class, e.g. QLineEdit.
    return w->objectName().isEmpty() ? std::string(w->metaObject()->className()) : str(w->objectName());
}

// Controls of their own, not the parts of a composite control (a combo box's
// field, a grid's editor, a spin box's field).
bool isPart(const QWidget* w, const QWidget* window)
{
    // The walk stops at window, so a combo box or grid that is a child of the window is not a
    // part; only widgets below one are, such as the line edit of an editable combo box.
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractItemView*>(p)
            || qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    return false;
}

bool isControl(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
        || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTextEdit*>(w)
        || qobject_cast<const QPlainTextEdit*>(w);
}

// The controls a user can reach now: shown and enabled.
std::vector<QWidget*> controlsOf(QWidget* window)
{
    std::vector<QWidget*> found;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (isControl(w) && w->isVisible() && w->isEnabled() && !isPart(w, window))
            found.push_back(w);
    return found;
}

QTableWidget* gridOf(QWidget* window)
{
    // The first reachable grid in findChildren order is returned, so a window with several grids
    // edits the same one while it stays reachable.
    for (QWidget* w : controlsOf(window))
        if (auto* grid = qobject_cast<QTableWidget*>(w))
            return grid;
    return nullptr;
}

// The buttons that close their window end the sequence; they are clicked less
// often than the others so that sequences run long enough to reach deeper.
bool closesWindow(const QWidget* w)
{
    static const QStringList names{"cmdEnd", "cmdEND", "cmdOK"};
    static const QStringList captions{"終了", "CAN", "ＯＫ", "OK"};
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    // A button counts if either its object name or its caption matches.
    return button && (names.contains(button->objectName()) || captions.contains(button->text()));
}

bool inside(const QWidget* w, const QWidget* window) { return w && (w == window || window->isAncestorOf(w)); }

// Types text into w key by key; characters beyond Latin-1 arrive as the text
// of a key the keyboard has no code for, as an input method gives them.
void typeInto(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        // ASCII characters are sent as their own key; any other character rides on Key_unknown as
        // the key's text.
        if (c.unicode() < 0x80)
            QTest::keyClick(w, static_cast<char>(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// Backspace, Tab and Enter are listed more than once, so they weigh more when an entry is picked.
const Key kKeys[] = {
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"}, {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},       {Qt::Key_Return, Qt::NoModifier, "Enter"},
    {Qt::Key_Return, Qt::NoModifier, "Enter"},        {Qt::Key_Return, Qt::NoModifier, "Enter"},
    {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"}, {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},             {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},           {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},           {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},               {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},         {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},       {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},       {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
};

// Letters other than those of "nan" and "inf".
const char kLetters[] = "bcdeghjklmopqrstuvwxyzBCDEGHJKLMOPQRSTUVWXYZ";

const char* const kFullWidth[] = {"０", "１２３", "９．５", "．", "－", "＋", "Ｅ", "ｄ", "　", "あ",
                                   "測量", "ｱｲｳ", "°", "′", "″", "×", "①", "＆Ｈ"};

} // namespace

// A uniform draw from 0 to n - 1; n must be at least 1.
int UserActions::below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

QString UserActions::number()
{
    QString text;
    if (oneIn(3))
        text += oneIn(2) ? '-' : '+';
    // Now and then up to 25 digits, more than a 64-bit integer holds; leading zeros are allowed.
    const int digits = 1 + below(oneIn(6) ? 25 : 7);
    for (int i = 0; i < digits; ++i)
        text += QChar('0' + below(10));
    if (!oneIn(3)) {
        // The point may have no digits after it, giving texts like "12.".
        text += '.';
        for (int i = below(7); i > 0; --i)
            text += QChar('0' + below(10));
    }
    if (oneIn(4)) {
        text += QChar(pick({'E', 'e', 'D', 'd'}));
        if (!oneIn(3))
            text += oneIn(2) ? '-' : '+';
        // Exponents reach 399, beyond the range of a double, e.g. "1.5E+399".
        text += QString::number(below(oneIn(3) ? 400 : 20));
    }
    return text;
}

QString UserActions::typed()
{
    switch (below(12)) {
    case 0: case 1: case 2: case 3: return number();
    case 4: return QString(QChar(pick({'-', '+', '-'})));
    case 5: return QStringLiteral(".");
    case 6: return QString(QChar(pick({'E', 'e', 'D', 'd'})));
    // sizeof counts the terminating null, which the minus one leaves out, so only letters are
    // drawn.
    case 7: return QString(QChar(kLetters[below(static_cast<int>(sizeof kLetters) - 1)]));
    case 8: return QString::fromUtf8(pick(kFullWidth));
    case 9: return oneIn(2) ? QStringLiteral(" ") : QStringLiteral("1 234.5");
    case 10: { // hexadecimal (without the digits A and F) or octal, up to far beyond 64 bits
        const bool hex = oneIn(2);
        QString text = hex ? QStringLiteral("&H") : QStringLiteral("&O");
        for (int i = 1 + below(oneIn(3) ? 30 : 6); i > 0; --i)
            text += hex ? QChar("0123456789BCDE"[below(14)]) : QChar('0' + below(8));
        return text;
    }
    // A whole number below 360, a point, then two two-digit groups below 60; e.g. 45, 7 and 30
    // give "45.0730".
    default: return QString::number(below(360)) + '.' + QString::number(below(60)).rightJustified(2, '0')
            + QString::number(below(60)).rightJustified(2, '0');
    }
}

QString UserActions::pasted()
{
    QString text;
    switch (below(3)) {
    case 0: // a long run of digits
        // One digit repeated 10 to 409 times.
        text = QString(10 + below(400), QChar('0' + below(10)));
        break;
    case 1: // many numbers, one to a line
        for (int i = 1 + below(12); i > 0; --i)
            text += number() + QString::fromLatin1(pick({"\n", "\r\n", "\t", " "}));
        break;
    default: // a long text of numbers and other characters
        // The bound is drawn afresh at each check, so the text stops growing at the first pass
        // where its length reaches that pass's draw of 200 to 3199.
        while (text.size() < 200 + below(3000))
            text += oneIn(3) ? typed() : number();
        break;
    }
    return text;
}

void UserActions::act(QWidget* window)
{
    // About one action in 200 tries to close the main window. The others are split by roll: 15
    // fill, 25 type, 20 key, 4 paste, 7 cell edits when a grid is reachable, and click for the
    // rest, those 7 included when there is no grid.
    if (oneIn(200))
        return closeMainWindow();
    const int roll = below(100);
    if (roll < 15)
        return fill(window);
    if (roll < 40)
        return type(window);
    if (roll < 60)
        return key(window);
    if (roll < 64)
        return paste(window);
    if (roll < 71 && gridOf(window))
        return editCell(window);
    click(window);
}

void UserActions::click(QWidget* window)
{
    std::vector<QWidget*> controls = controlsOf(window);
    // Closing buttons are dropped unless oneIn(8) comes up or no other control is left.
    if (!oneIn(8) && std::any_of(controls.begin(), controls.end(), [](QWidget* w) { return !closesWindow(w); }))
        std::erase_if(controls, closesWindow);
    if (controls.empty()) {
        sequence_watch::note("click: no control to click");
        return;
    }
    QWidget* control = controls[static_cast<std::size_t>(below(static_cast<int>(controls.size())))];
    // An empty list falls through to the item-view click below.
    if (auto* list = qobject_cast<QListWidget*>(control); list && list->count() > 0) {
        const int row = below(list->count());
        sequence_watch::note("click " + nameOf(list) + " entry " + std::to_string(row + 1));
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        return;
    }
    sequence_watch::note("click " + nameOf(control));
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // The text part of a zone list; its entries are chosen with the keys.
        if (combo->lineEdit())
            QTest::mouseClick(combo->lineEdit(), Qt::LeftButton, {}, combo->lineEdit()->rect().center());
        else
            combo->setFocus(Qt::MouseFocusReason);
        return;
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->viewport()->rect().center());
        return;
    }
    // A check box or an option button takes clicks on its mark and caption.
    const bool marked = qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control);
    QTest::mouseClick(control, Qt::LeftButton, {}, marked ? QPoint(6, control->height() / 2) : control->rect().center());
}

QWidget* UserActions::focusIn(QWidget* window)
{
    // Focus already inside the window is used as it is; otherwise a random control is clicked to
    // move focus into the window.
    if (QWidget* focus = QApplication::focusWidget(); inside(focus, window))
        return focus;
    // The click may close the window (終了), which is then gone after settle().
    const QPointer<QWidget> alive = window;
    click(window);
    settle();
    QWidget* focus = QApplication::focusWidget();
    // Null when the click destroyed the window or focus went outside it, e.g. to a message box;
    // the caller then sends nothing.
    return alive && inside(focus, alive) ? focus : nullptr;
}

void UserActions::onFocus(QWidget* window, const std::string& what, const std::function<void(QWidget*)>& keys)
{
    // When no focus is found nothing more is noted, though focusIn's click has been.
    if (QWidget* focus = focusIn(window)) {
        sequence_watch::note(what + " in " + nameOf(focus));
        keys(focus);
    }
}

void UserActions::type(QWidget* window)
{
    const QString text = typed();
    onFocus(window, "type " + shown(text), [&](QWidget* focus) { typeInto(focus, text); });
}

void UserActions::fill(QWidget* window)
{
    const QString text = number();
    onFocus(window, "type " + shown(text) + " and Enter", [&](QWidget* focus) {
        typeInto(focus, text);
        QTest::keyClick(focus, Qt::Key_Return);
    });
}

void UserActions::key(QWidget* window)
{
    const Key& k = pick(kKeys);
    onFocus(window, std::string("key ") + k.name, [&](QWidget* focus) { QTest::keyClick(focus, k.key, k.modifiers); });
}

void UserActions::paste(QWidget* window)
{
    const QString text = pasted();
    onFocus(window, "paste " + shown(text), [&](QWidget* focus) {
        // The clipboard is set right before Ctrl+V, so the paste carries this action's text even
        // if an earlier Ctrl+C or Ctrl+X changed the clipboard.
        QApplication::clipboard()->setText(text);
        QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
    });
}

void UserActions::editCell(QWidget* window)
{
    // act calls this only after gridOf found a grid, so grid is not null here.
    QTableWidget* grid = gridOf(window);
    const QString text = typed();
    const bool enter = !oneIn(4);
    // A grid with no rows or columns has no cell to edit, so its viewport is clicked instead.
    if (grid->rowCount() == 0 || grid->columnCount() == 0) {
        sequence_watch::note("click " + nameOf(grid) + " (no cells)");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->viewport()->rect().center());
        return;
    }
    const int row = below(grid->rowCount());
    const int column = below(grid->columnCount());
    sequence_watch::note("cell " + std::to_string(row + 1) + "," + std::to_string(column + 1) + " of " + nameOf(grid)
                         + ": type " + shown(text) + (enter ? " and Enter" : " and Tab"));
    const QModelIndex cell = grid->model()->index(row, column);
    // Scrolling first keeps the cell's rectangle inside the viewport for the click.
    grid->scrollTo(cell);
    const QPointer<QWidget> alive = window; // typed text may close it
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    // settle lets the click open the cell's editor and give it focus before the text is typed.
    settle();
    if (QWidget* focus = QApplication::focusWidget(); alive && inside(focus, alive)) {
        typeInto(focus, text);
        settle();
    }
    // Focus is read again because typing may have moved it; Enter or Tab then ends the edit.
    if (QWidget* focus = QApplication::focusWidget(); alive && inside(focus, alive))
        QTest::keyClick(focus, enter ? Qt::Key_Return : Qt::Key_Tab);
}

void UserActions::closeMainWindow()
{
    sequence_watch::note("close the main window");
    // If the main window asks the closing question, AnsweringBoxes answers it with No.
    session_.main()->close();
}
