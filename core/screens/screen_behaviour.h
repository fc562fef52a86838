#pragma once
// The rows of a screen's behaviour table: for each input control, where Enter
// goes and what leaving it does.
//
//   setBehaviour({
//       {ui.txtX1, ui.txtY1},                                  // Enter to txtY1, leaving rewrites
//       {ui.txtY1, [this] { return fixed() ? ui.txtX2 : ui.txtX1; }},  // Enter chosen at the time
//       {ui.txtY2, [this] { Keisan(); }, Leave::Nothing},      // Enter runs a handler
//       {ui.txtZ, ui.txtX1, Leave::Rewrite, Select::All, [this] { showPrompt(); }},  // and taking the focus
//   }, {ui.txtPX, ui.txtPY});

#include <QWidget>
#include <concepts>
#include <functional>
#include <type_traits>

// Where Enter in a control goes: nowhere (swallowed; a button is clicked), to
// a fixed control, to the control a function chooses when Enter is pressed
// (a mode or a check box decides), or to a handler of the screen.
class Enter {
public:
    Enter() = default;
    Enter(QWidget* next) : next_([next] { return next; }) {}
    template <std::invocable F>
    Enter(F f)
    {
        if constexpr (std::is_convertible_v<std::invoke_result_t<F>, QWidget*>)
            next_ = [f] { return static_cast<QWidget*>(f()); };
        else
            handler_ = f;
    }

    // Runs the handler or moves the focus; false when the row says nothing.
    bool operator()() const;

private:
    std::function<QWidget*()> next_;
    std::function<void()> handler_;
};

// What leaving an input control does: rewrite its text as the number it reads
// as (the rule of input fields), nothing, or a handler of the screen (which
// rewrites the field itself where it should).
class Leave {
public:
    enum Kind { Rewrite, Nothing };
    Leave(Kind kind = Rewrite) : kind_(kind) {}
    template <std::invocable F>
    Leave(F f) : kind_(Nothing), handler_(f)
    {
    }

    void operator()(QWidget* control) const;

private:
    Kind kind_;
    std::function<void()> handler_;
};

// Whether taking the focus selects the whole text (the rule) or leaves the
// cursor where the click or the program put it.
enum class Select { All, Keep };

struct Input {
    QWidget* control;
    Enter enter = {};
    Leave leave = {};
    Select select = Select::All;
    // What taking the focus does besides selecting (a prompt, emptied results).
    std::function<void()> gotFocus = {};
};
