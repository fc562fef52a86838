/*
 * Tests the intersection catalogue inside a QMdiArea, opened through the window registry as the
 * main catalogue opens it. Clicking an entry of List1 writes its 1-based number into
 * programValues().KeisanSyurui. It then opens one of five screens at its registered placement and
 * closes the screen of the previous choice. Entries 1, 2, 3 and 5 share frmKouten_Tyoku, each with
 * its own caption. settle() runs queued events and deferred deletions, so sub-windows that were
 * closed are gone before subWindowList is read.
 */
#include "tests/support/screen_fixture.h"
#include "cogo/screens/cogo_windows.h"
#include "core/screens/program_values.h"
#include "core/screens/window_registry.h"

#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

// The intersection catalogue in a main window's area, as the main catalogue opens it.
class KoutenMenu : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        addCogoWindows();
        area.resize(1200, 900);
        showActive(&area);
        // The value is set to 6 before opening so the test can show that the catalogue resets it
        // to 3.
        programValues().KeisanKeta = 6;
        menu = openWindow(&area, "frmKoutenMenu");
        ASSERT_NE(menu, nullptr);
        list = child<QListWidget>(menu, "List1");
    }
    void settle()
    {
        QApplication::processEvents();
        // Widgets scheduled with deleteLater are destroyed only when DeferredDelete events are
        // dispatched, so without this line, closed screens could still appear in the window list.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList openWindows() const
    {
        QStringList names;
        for (QMdiSubWindow* sub : area.subWindowList())
            names << sub->widget()->objectName();
        return names;
    }
    QWidget* screenNamed(const char* name) const
    {
        // findWindow takes a non-const area, hence the cast inside this const helper.
        QMdiSubWindow* sub = findWindow(const_cast<QMdiArea*>(&area), name);
        return sub ? sub->widget() : nullptr;
    }
    // A mouse click on entry n (counted from 1).
    void clickEntry(int n)
    {
        // Entry n maps to item n - 1, and a real mouse click at the item's centre goes through the
        // list's normal selection handling.
        const QRect item = list->visualItemRect(list->item(n - 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        settle();
    }

    QMdiArea area;
    QWidget* menu = nullptr;
    QListWidget* list = nullptr;
};

TEST_F(KoutenMenu, OpensWithThreeDecimalsAndTheNineKinds)
{
    EXPECT_EQ(programValues().KeisanKeta, 3);
    EXPECT_EQ(menu->objectName(), "frmKoutenMenu");
    EXPECT_EQ(menu->windowTitle(), "交点計算");
    EXPECT_EQ(child<QGroupBox>(menu, "Frame1")->title(), "計算の種類");
    EXPECT_EQ(child<QPushButton>(menu, "cmdEnd")->text(), "終了");
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    EXPECT_EQ(entries, QStringList({"２点２方向角の交点", "３点１方向角の交点", "３点直交の交点", "３点に平行の交点",
                                    "４点交点", "円と直線の交点", "円と直線の接線", "円と円の交点",
                                    "２円に共通する接線"}));
}

// Each choice writes its kind before the screen opens, and closes the screen
// of the choice before.
TEST_F(KoutenMenu, ChoosingAKindOpensItsScreen)
{
    struct Case {
        int entry;
        const char* screen;
        const char* caption;
    } const cases[] = {
        {1, "frmKouten_Tyoku", "２点２方向角の交点"}, {2, "frmKouten_Tyoku", "３点１方向角の交点"},
        {3, "frmKouten_Tyoku", "３点直交の交点"},     {4, "frm3Ten_Hei", "３点に平行の交点"},
        {5, "frmKouten_Tyoku", "４点交点"},           {6, "frmEn_Tyoku", "円と直線の交点"},
        {7, "frmEn_Sessen", "円と直線の接線"},        {8, "frmEn_En", "円と円の交点"},
        {9, "frm2En_Sessen", "２円に共通する接線"},
    };
    for (const auto& c : cases) {
        clickEntry(c.entry);
        EXPECT_EQ(programValues().KeisanSyurui, c.entry);
        EXPECT_EQ(openWindows(), (QStringList{"frmKoutenMenu", c.screen})) << c.entry;
        QMdiSubWindow* sub = findWindow(&area, c.screen);
        ASSERT_NE(sub, nullptr) << c.entry;
        EXPECT_EQ(sub->widget()->windowTitle(), c.caption) << c.entry;
        // Each screen must sit at the placement its registry row gives, converted to pixels for
        // this area.
        EXPECT_EQ(sub->geometry(), toPixels(*windowRow(c.screen)->placement, &area)) << c.entry;
    }
}

TEST_F(KoutenMenu, ChoosingTheSameKindAgainOpensItsScreenEmpty)
{
    for (const int entry : {5, 4, 9}) {
        clickEntry(entry);
        QPointer<QWidget> first = area.activeSubWindow()->widget();
        auto* x1 = child<QLineEdit>(first, "txtX1");
        type(x1, "123");
        // Choosing the same entry again must destroy the first screen, which the QPointer going
        // null confirms, and open a fresh one with empty fields.
        clickEntry(entry);
        EXPECT_TRUE(first.isNull()) << entry;
        QWidget* again = area.activeSubWindow()->widget();
        EXPECT_EQ(textOf(again, "txtX1"), "") << entry;
        EXPECT_EQ(openWindows().size(), 2) << entry;
    }
}

TEST_F(KoutenMenu, ClosingTheCatalogueClosesItsScreen)
{
    struct Case {
        const char* name;
        std::function<void()> close;
    } const cases[] = {
        {"終了", [this] { menu->findChild<QPushButton*>("cmdEnd")->click(); }},
        // The close box, and the closing of every calculation by the main catalogue.
        {"its window", [this] { closeWindow(&area, "frmKoutenMenu"); }},
    };
    for (const auto& c : cases) {
        // The previous case may have closed the catalogue, so it is reopened and List1 is looked
        // up again.
        if (!findWindow(&area, "frmKoutenMenu"))
            menu = openWindow(&area, "frmKoutenMenu");
        list = child<QListWidget>(menu, "List1");
        // Row 3 is entry 4, so selecting it programmatically opens frm3Ten_Hei without a mouse
        // click.
        list->setCurrentRow(3);
        settle();
        ASSERT_NE(screenNamed("frm3Ten_Hei"), nullptr) << c.name;
        c.close();
        settle();
        EXPECT_EQ(openWindows(), QStringList()) << c.name;
    }
}

} // namespace
