#pragma once
// A kind sub-menu: the three kinds of one calculation and "終了", each button
// in a three-dimensional panel. Choosing a kind (PanelSentaku) turns its panel
// green and closes the calculation's windows that are open, then writes the
// kind into KeisanSyurui and opens the calculation screen and its diagram
// window afresh, so a choice always starts with empty fields; the diagram
// closes with its screen. "終了" writes 0 and closes the sub-menu. The
// centreline sub-menus are made from this form.

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QAbstractButton;

namespace Ui {
class KindSubMenu;
}

class KindSubMenu : public QWidget {
    Q_OBJECT
public:
    static constexpr int16_t kKinds = 3;

    ~KindSubMenu() override;

    // The button of kind (1-3), or "終了" for 0; nullptr for any other number.
    QAbstractButton* kindButton(int kind) const;

protected:
    // The windows of the calculation a sub-menu opens.
    struct Calculation {
        const char* screen;               // the calculation screen of a kind
        const char* diagram;              // its diagram window ("要図")
        std::vector<const char*> results; // windows of its results, closed with them
    };

    // name of the window (its caption is the registry's), the captions of the
    // buttons of kinds 1-3, and the windows they open.
    KindSubMenu(const char* name, const std::array<const char*, kKinds>& kindCaptions, Calculation calculation,
                QWidget* parent = nullptr);

private:
    // The kind buttons cmdTyokusen, cmdTankyoku and cmdKurosoidoH.
    void kindClicked(int16_t kind);
    void cmdEnd_Click();
    // The chosen panel green, the others the button face; the calculation's
    // open windows closed.
    void PanelSentaku(QWidget* panel);

    QWidget* panel(int kind) const;

    std::unique_ptr<Ui::KindSubMenu> ui;
    Calculation calculation_;
};
