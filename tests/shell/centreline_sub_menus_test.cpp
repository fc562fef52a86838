// The centreline sub-menus of the intermediate points and of the
// perpendicular foot, as the catalogue opens them in the main window, with the
// screens and diagrams their kinds open.

#include "core/screens/diagram_window.h"
#include "core/screens/kind_sub_menu.h"
#include "core/screens/program_values.h"
#include "core/screens/window_registry.h"
#include "tests/shell/main_window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

// One row per sub-menu: its catalogue entry counted from 1, the object names of menu, screen and
// diagram, the menu's caption, and the kind button texts and screen captions indexed by kind minus
// 1.
struct SubMenu {
    int entry;
    const char *menu, *caption, *screen, *diagram;
    const char* kinds[3];
    const char* screenCaptions[3];
};

// Entry 13 opens the intermediate points and entry 14 the perpendicular foot; each opens one
// screen and one diagram for all three kinds, whose captions differ by kind.
const SubMenu kSubMenus[] = {
    {13,
     "frmRD_TyukanMenu",
     "中心線　中間点の計算",
     "frmRD_Tyukan",
     "frmRD_TyukanYouzu",
     {"直線の中間点", "単曲線の中間点", "ｸﾛｿｲﾄﾞ曲線の中間点"},
     {"中心線 直線の中間点計算", "中心線 単曲線の中間点計算", "中心線 クロソイド曲線の中間点計算"}},
    {14,
     "frmRD_SuisenMenu",
     "中心線に垂線を下ろす",
     "frmRD_Suisen",
     "frmRD_SuisenYouzu",
     {"直線へ垂線を下ろす", "単曲線へ垂線を下ろす", "ｸﾛｿｲﾄﾞ曲線ﾍ垂線を下ろす"},
     {"任意点より中心線の直線に垂線を下ろす", "任意点より中心線の単曲線に垂線を下ろす",
      "任意点より中心線のクロソイド曲線に垂線を下ろす"}},
};

// Adds helpers on the shared main window fixture for finding windows in its area and for clicking
// through the catalogue and a sub-menu.
class CentrelineSubMenus : public MainWindowTest {
protected:
    QStringList openWindows() const { return windowsIn(main->area()); }
    QWidget* window(const char* name) const { return windowIn(main->area(), name); }
    // The sub-menu of the catalogue's entry, chosen there with a click.
    KindSubMenu* openSubMenu(const SubMenu& s)
    {
        auto* list = main->findChild<QListWidget*>("List1");
        // The list item is entry minus 1, and its rectangle gives the point to click.
        const QRect entry = list->visualItemRect(list->item(s.entry - 1));
        // The click lands on the row's centre in the viewport, as a user's would, rather than
        // setting the current row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
        settle();
        // qobject_cast yields null when no window of that name is open, which the tests check
        // before using it.
        return qobject_cast<KindSubMenu*>(window(s.menu));
    }
    void choose(KindSubMenu* menu, int kind)
    {
        // kindButton takes 1 to 3 for the kinds and 0 for 終了, as the tests use it.
        QAbstractButton* button = menu->kindButton(kind);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        settle();
    }
};

TEST_F(CentrelineSubMenus, OpenUnderTheCatalogueWithTheirKinds)
{
    // Both sub-menus must open at the point toPixels makes of 50, 5840 in the main window's area.
    const QPoint underTheCatalogue = toPixels({50, 5840, 0, 0}, main->area()).topLeft();
    for (const SubMenu& s : kSubMenus) {
        KindSubMenu* menu = openSubMenu(s);
        ASSERT_NE(menu, nullptr) << s.menu;
        // The catalogue stays open and the sub-menu is the only other window.
        EXPECT_EQ(openWindows(), (QStringList{"frmDAVURedavMenu", s.menu}));
        // The sub-menu's parent is its sub-window, whose position is the one compared.
        EXPECT_EQ(menu->parentWidget()->pos(), underTheCatalogue) << s.menu;
        EXPECT_EQ(menu->windowTitle(), s.caption);
        for (int kind = 1; kind <= 3; ++kind)
            EXPECT_EQ(menu->kindButton(kind)->text(), s.kinds[kind - 1]) << s.menu << " " << kind;
        EXPECT_EQ(menu->kindButton(0)->text(), "終了");
    }
}

// Each kind opens its screen at its placement, in front and holding the
// focus, and its diagram beside it; the chosen panel shows green.
TEST_F(CentrelineSubMenus, AKindOpensItsScreenAndDiagram)
{
    for (const SubMenu& s : kSubMenus) {
        KindSubMenu* menu = openSubMenu(s);
        ASSERT_NE(menu, nullptr) << s.menu;
        // The kinds are chosen in turn on the same sub-menu, so each choice must replace the
        // previous screen and diagram: one of each stays open.
        for (int kind = 1; kind <= 3; ++kind) {
            choose(menu, kind);
            // Choosing a kind writes its number into KeisanSyurui.
            EXPECT_EQ(programValues().KeisanSyurui, kind);
            EXPECT_EQ(openWindows(), (QStringList{"frmDAVURedavMenu", s.menu, s.screen, s.diagram})) << kind;
            QWidget* screen = window(s.screen);
            QWidget* diagram = window(s.diagram);
            ASSERT_TRUE(screen && diagram) << s.menu << " " << kind;
            EXPECT_EQ(screen->windowTitle(), s.screenCaptions[kind - 1]);
            EXPECT_EQ(diagram->windowTitle(), "要図");
            EXPECT_EQ(qobject_cast<DiagramWindow*>(diagram)->kind(), kind);
            // The screen's sub-window takes the whole placement of its window row, while only the
            // diagram's position, 6000, 1100, is fixed.
            EXPECT_EQ(screen->parentWidget()->geometry(), toPixels(*windowRow(s.screen)->placement, main->area()));
            EXPECT_EQ(diagram->parentWidget()->pos(), toPixels({6000, 1100, 0, 0}, main->area()).topLeft());
            // The screen, not the diagram beside it, must end up active and hold the focus.
            EXPECT_EQ(main->area()->activeSubWindow()->widget(), screen) << s.menu << " " << kind;
            EXPECT_TRUE(screen->isAncestorOf(QApplication::focusWidget())) << s.menu << " " << kind;
            // The chosen kind's button sits on a panel whose window colour must be pure green.
            const QColor panel = menu->kindButton(kind)->parentWidget()->palette().color(QPalette::Window);
            EXPECT_EQ(panel, QColor(0, 255, 0)) << s.menu << " " << kind;
        }
    }
}

// The toolbar's intersection catalogue beside an open screen writes its own
// kind into KeisanSyurui; the screen keeps the kind it opened with.
TEST_F(CentrelineSubMenus, TheScreenKeepsItsKindBesideTheIntersectionCatalogue)
{
    // Kind 3 opens the clothoid intermediate screen; the toolbar then opens the intersection
    // catalogue beside it, whose row 3 writes kind 4.
    KindSubMenu* menu = openSubMenu(kSubMenus[0]);
    ASSERT_NE(menu, nullptr);
    choose(menu, 3);
    main->Toolbar3_Click();
    settle();
    main->findChild<QWidget*>("frmKoutenMenu")->findChild<QListWidget*>("List1")->setCurrentRow(3);
    settle();
    ASSERT_EQ(programValues().KeisanSyurui, 4);
    QWidget* screen = window("frmRD_Tyukan");
    ASSERT_NE(screen, nullptr);
    // The screen is made active again before its fields are typed into.
    main->area()->setActiveSubWindow(findWindow(main->area(), "frmRD_Tyukan"));
    enter({{screen->findChild<QLineEdit*>("txtR"), "100"}, {screen->findChild<QLineEdit*>("txtBCTD"), "100"},
           {screen->findChild<QLineEdit*>("txtBCX"), "1000"}, {screen->findChild<QLineEdit*>("txtBCY"), "2000"},
           {screen->findChild<QLineEdit*>("txtBCT"), "30"}, {screen->findChild<QLineEdit*>("txtPTD"), "150"}});
    // The results come from the screen's own kind 3 even though KeisanSyurui now holds 4.
    EXPECT_EQ(screen->findChild<QLineEdit*>("txtPX")->text(), "      1 042.193   ");
    EXPECT_EQ(screen->findChild<QLineEdit*>("txtPR")->text(), "        200.000   ");
}

TEST_F(CentrelineSubMenus, EndsAndOtherCalculationsCloseTheirWindows)
{
    // Each sub-menu goes through three ends: the screen's, the sub-menu's and another
    // calculation's.
    for (const SubMenu& s : kSubMenus) {
        KindSubMenu* menu = openSubMenu(s);
        ASSERT_NE(menu, nullptr) << s.menu;
        choose(menu, 2);
        // The screen's 終了 takes its diagram with it.
        window(s.screen)->findChild<QAbstractButton*>("cmdEND")->click();
        settle();
        // KeisanSyurui goes back to 0 once the screen has ended, while the sub-menu stays open.
        EXPECT_EQ(programValues().KeisanSyurui, 0);
        EXPECT_EQ(openWindows(), (QStringList{"frmDAVURedavMenu", s.menu}));
        // The sub-menu's 終了 closes it and the calculation it opened.
        choose(menu, 1);
        choose(menu, 0);
        EXPECT_EQ(programValues().KeisanSyurui, 0);
        EXPECT_EQ(openWindows(), QStringList{"frmDAVURedavMenu"});
        // Another calculation closes the sub-menu, the screen and the diagram.
        menu = openSubMenu(s);
        ASSERT_NE(menu, nullptr) << s.menu;
        choose(menu, 3);
        // Catalogue row 9 opens another calculation, whose window is then the only one beside the
        // catalogue.
        main->findChild<QListWidget*>("List1")->setCurrentRow(9);
        settle();
        EXPECT_EQ(openWindows(), (QStringList{"frmDAVURedavMenu", "frmGyakuTrvST2"}));
    }
}

} // namespace
