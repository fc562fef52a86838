// The kind sub-menu and the diagram window, on a sub-menu of three kinds with
// a stand-in screen, diagram and result window in a main window's area.

#include "tests/support/screen_fixture.h"
#include "core/screens/diagram_window.h"
#include "core/screens/kind_sub_menu.h"
#include "core/screens/program_values.h"
#include "core/screens/sketch.h"
#include "core/screens/window_registry.h"

#include <QAbstractButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// Compared for exact equality with the panel's palette colour, so a near-green colour counts as
// not chosen.
const QColor kGreen(0, 255, 0);

// A screen that notes the kind it opened with and holds the focus in a field.
class StandInScreen : public QWidget {
public:
    // The kind is read once, when the screen is constructed. It therefore records the value
    // written before this screen was opened, and later choices do not change it.
    StandInScreen() : kind(programValues().KeisanSyurui)
    {
        setObjectName("frmRD_CloKouten");
        // Closing the sub-window destroys the screen, which the QPointer in
        // AChoiceClosesTheOpenCalculationAndItsResults relies on.
        setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(this);
        field = new QLineEdit;
        field->setObjectName("txtKA1A");
        layout->addWidget(field);
        // Focusing the screen passes the focus on to the field, which is what the focus check
        // compares against.
        setFocusProxy(field);
    }
    const int16_t kind;
    QLineEdit* field;
};

class StandInDiagram : public DiagramWindow {
public:
    // The sketch grows with the kind: kind 1 gives 300 wide and kind 3 gives 500. The test expects
    // the diagram width to be twipsToPixelsX of that number times 15, e.g. kind 2 gives 400 * 15 =
    // 6000.
    StandInDiagram() : DiagramWindow("frmRD_CloKoutenYouzu") { setSketchSize(QSize(200 + 100 * kind(), 150)); }

private:
    void drawSketch(Sketch& sketch) const override { sketch.line({10, 10}, {190, 140}); }
};

class StandInMenu : public KindSubMenu {
public:
    // The three captions are kinds 1 to 3. The braced third entry names the window that a new
    // choice also closes.
    StandInMenu()
        : KindSubMenu("frmRD_CloKoutenMenu", {"直線と", "円と", "ｸﾛｿｲﾄﾞと"},
                      {"frmRD_CloKouten", "frmRD_CloKoutenYouzu", {"frmKaniGosa"}})
    {
    }
};

class KindSubMenuTest : public ScreenTest {
protected:
    // Every name is registered before the menu opens, because the menu opens the other windows by
    // these names.
    void SetUp() override
    {
        ScreenTest::SetUp();
        addWindow<StandInMenu>("frmRD_CloKoutenMenu");
        addWindow<StandInScreen>("frmRD_CloKouten");
        addWindow<StandInDiagram>("frmRD_CloKoutenYouzu");
        addWindow("frmKaniGosa", [] {
            auto* result = new QWidget;
            result->setObjectName("frmKaniGosa");
            return result;
        });
        area.resize(1400, 900);
        showActive(&area);
        // The cast holds because the factory registered under this name builds a StandInMenu.
        menu = static_cast<KindSubMenu*>(openWindow(&area, "frmRD_CloKoutenMenu"));
    }
    // Deferred deletes are sent explicitly so that windows closed with deleteLater are gone before
    // openWindows() lists the area. The second pass handles events their removal posts.
    void settle()
    {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    QStringList openWindows() const
    {
        QStringList names;
        // subWindowList defaults to creation order, so the expected lists run menu, screen,
        // diagram.
        for (QMdiSubWindow* sub : area.subWindowList())
            names << sub->widget()->objectName();
        return names;
    }
    // Gives the content widget, not its QMdiSubWindow, or null when no window of that name is
    // open.
    QWidget* window(const char* name) { return findWindow(&area, name) ? findWindow(&area, name)->widget() : nullptr; }
    void choose(int kind)
    {
        menu->kindButton(kind)->click();
        settle();
    }
    // The panel is the button's parent widget; its Window palette role carries the green.
    QColor panelColour(int kind) const { return menu->kindButton(kind)->parentWidget()->palette().color(QPalette::Window); }

    QMdiArea area;
    KindSubMenu* menu = nullptr;
};

TEST_F(KindSubMenuTest, AKindTurnsItsPanelGreenAndOpensItsScreenAndDiagram)
{
    EXPECT_EQ(menu->windowTitle(), "ｸﾛｿｲﾄﾞ曲線の交点計算");
    // In the order 2, 3, 1 each choice follows a different one, so the loop also checks that the
    // previous panel loses its green.
    for (const int kind : {2, 3, 1}) {
        choose(kind);
        EXPECT_EQ(programValues().KeisanSyurui, kind);
        for (const int other : {1, 2, 3})
            EXPECT_EQ(panelColour(other) == kGreen, other == kind) << kind << " " << other;
        EXPECT_EQ(openWindows(), (QStringList{"frmRD_CloKoutenMenu", "frmRD_CloKouten", "frmRD_CloKoutenYouzu"}));
        auto* screen = static_cast<StandInScreen*>(window("frmRD_CloKouten"));
        auto* diagram = static_cast<DiagramWindow*>(window("frmRD_CloKoutenYouzu"));
        ASSERT_TRUE(screen && diagram) << kind;
        EXPECT_EQ(screen->kind, kind);
        EXPECT_EQ(diagram->kind(), kind);
        EXPECT_EQ(diagram->windowTitle(), "要図");
        // The diagram sits at its placement, sized to the sketch of its kind,
        // behind the screen, which keeps the focus.
        const QPoint placed = toPixels(*windowRow("frmRD_CloKoutenYouzu")->placement, &area).topLeft();
        // The diagram's parent is its QMdiSubWindow, so the frame's position is what is compared.
        EXPECT_EQ(diagram->parentWidget()->pos(), placed);
        EXPECT_EQ(diagram->width(), twipsToPixelsX((200 + 100 * kind) * 15, diagram)) << kind;
        EXPECT_EQ(area.activeSubWindow()->widget(), screen) << kind;
        EXPECT_EQ(QApplication::focusWidget(), screen->field) << kind;
        EXPECT_EQ(diagram->focusPolicy(), Qt::NoFocus);
    }
}

// A choice closes the calculation's windows first, so the screen opens afresh.
TEST_F(KindSubMenuTest, AChoiceClosesTheOpenCalculationAndItsResults)
{
    choose(2);
    // A QPointer becomes null when the screen is deleted. Choosing the same kind again still
    // replaces the screen.
    QPointer<QWidget> first = window("frmRD_CloKouten");
    openWindow(&area, "frmKaniGosa");
    choose(2);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(openWindows(), (QStringList{"frmRD_CloKoutenMenu", "frmRD_CloKouten", "frmRD_CloKoutenYouzu"}));
}

TEST_F(KindSubMenuTest, TheDiagramClosesWithItsScreen)
{
    choose(3);
    // This closes the QMdiSubWindow frame; settle() then lets the deferred deletions finish before
    // the list is read.
    window("frmRD_CloKouten")->parentWidget()->close();
    settle();
    EXPECT_EQ(openWindows(), QStringList{"frmRD_CloKoutenMenu"});
}

TEST_F(KindSubMenuTest, EndWritesNoKindAndClosesTheMenuAndItsCalculation)
{
    choose(1);
    EXPECT_EQ(menu->kindButton(0)->text(), "終了");
    // Button 0 is the end button rather than a kind.
    choose(0);
    EXPECT_EQ(programValues().KeisanSyurui, 0);
    EXPECT_EQ(openWindows(), QStringList());
}

} // namespace
