// The centreline element screen and its two result windows, in a main
// window's area as the catalogue opens them, driven through their widgets.

#include "core/screens/program_values.h"
#include "core/screens/window_registry.h"
#include "road/screens/frmRD_YousoData.h"
#include "road/screens/road_windows.h"
#include "tests/support/screen_fixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

namespace {

class YousoData : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        addRoadWindows();
        area.resize(1400, 900);
        showActive(&area);
        screen = qobject_cast<frmRD_YousoData*>(openWindow(&area, "frmRD_YousoData"));
        ASSERT_NE(screen, nullptr);
        settle();
    }
    void settle()
    {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QLineEdit* field(const char* name) const { return child(screen, name); }
    void chooseType(int type)
    {
        click(screen, ("Option" + std::to_string(type)).c_str());
        settle();
    }
    // Types each value into its field with Enter, then Enter on the button
    // the focus has reached ("計算開始").
    void calculate(std::initializer_list<std::pair<const char*, QString>> typed)
    {
        for (const auto& [name, text] : typed)
            enter({{field(name), text}});
        ASSERT_EQ(focused(), "cmdStart");
        pressEnter(QApplication::focusWidget());
        settle();
    }
    // The result window named name if it is open.
    QWidget* result(const char* name)
    {
        QMdiSubWindow* sub = findWindow(&area, name);
        return sub ? sub->widget() : nullptr;
    }
    QStringList openWindows() const
    {
        QStringList names;
        for (QMdiSubWindow* sub : area.subWindowList())
            names << sub->widget()->objectName();
        return names;
    }

    QMdiArea area;
    frmRD_YousoData* screen = nullptr;
};

TEST_F(YousoData, OpensAsTheSimpleCurveWithItsTexts)
{
    EXPECT_EQ(screen->windowTitle(), "中心線の要素");
    EXPECT_EQ(child<QGroupBox>(screen, "Frame1")->title(), "曲線の型");
    EXPECT_EQ(child<QGroupBox>(screen, "Frame2")->title(), "入力データ");
    QStringList types;
    for (int i = 1; i <= 5; ++i)
        types << child<QRadioButton>(screen, ("Option" + std::to_string(i)).c_str())->text();
    EXPECT_EQ(types, QStringList({"単曲線", "ｸﾛｿｲﾄﾞ曲線　基本対称", "ｸﾛｿｲﾄﾞ曲線　基本非対称", "ｸﾛｿｲﾄﾞ曲線　凸型対称",
                                  "ｸﾛｿｲﾄﾞ曲線　凸型非対称"}));
    EXPECT_TRUE(child<QRadioButton>(screen, "Option1")->isChecked());
    EXPECT_EQ(child<QLabel>(screen, "Label4")->text(), "角度入力：（ 35°4′23.″18 )\n↓\n( 35.042318 )");
    EXPECT_EQ(child<QLabel>(screen, "Label8")->text(), "計算書はありません。");
    EXPECT_EQ(child<QPushButton>(screen, "cmdStart")->text(), "計算開始");
    EXPECT_EQ(child<QPushButton>(screen, "cmdClear")->text(), "データクリア");
    EXPECT_EQ(child<QPushButton>(screen, "cmdEnd")->text(), "終了");
    EXPECT_EQ(focused(), "txtIA");
    EXPECT_EQ(screen->IPNo(), 1);
}

// Each type shows its fields, with the caption of A1, and Enter goes through
// them to "計算開始".
TEST_F(YousoData, EachTypeItsFieldsCaptionsAndEnterOrder)
{
    struct Case {
        int type;
        bool A1, R, A2;
        QString A1Caption;
        std::vector<const char*> order; // from txtIA on, by Enter
    } const cases[] = {
        {2, true, true, false, "Ａ ：", {"txtIA", "txtA1", "txtR", "cmdStart"}},
        {3, true, true, true, "Ａ1 ：", {"txtIA", "txtA1", "txtR", "txtA2", "cmdStart"}},
        {4, true, false, false, "Ａ ：", {"txtIA", "txtA1", "cmdStart"}},
        {5, true, true, false, "Ａ1 ：", {"txtIA", "txtA1", "txtR", "cmdStart"}},
        // The simple curve keeps the caption of A1 it had.
        {1, false, true, false, "Ａ1 ：", {"txtIA", "txtR", "cmdStart"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        chooseType(c.type);
        EXPECT_EQ(field("txtA1")->isVisible(), c.A1);
        EXPECT_EQ(child<QLabel>(screen, "lblA1")->isVisible(), c.A1);
        EXPECT_EQ(field("txtR")->isVisible(), c.R);
        EXPECT_EQ(child<QLabel>(screen, "lblR")->isVisible(), c.R);
        EXPECT_EQ(field("txtA2")->isVisible(), c.A2);
        EXPECT_EQ(child<QLabel>(screen, "lblA2")->isVisible(), c.A2);
        EXPECT_EQ(child<QLabel>(screen, "lblA1")->text(), c.A1Caption);
        focusTo(field("txtIA"));
        for (std::size_t i = 1; i < c.order.size(); ++i) {
            pressEnter(QApplication::focusWidget());
            EXPECT_EQ(focused(), c.order[i]) << "after " << c.order[i - 1];
        }
    }
}

// The simple curve empties IA and R only and leaves the focus where it is;
// a clothoid type empties every field and puts the focus in IA.
TEST_F(YousoData, ChoosingATypeEmptiesItsFields)
{
    chooseType(3);
    enter({{field("txtIA"), "60"}, {field("txtA1"), "100"}, {field("txtR"), "200"}, {field("txtA2"), "150"}});
    chooseType(1);
    EXPECT_EQ(textsOf(screen, {"txtIA", "txtA1", "txtR", "txtA2"}), QStringList({"", "100", "", "150"}));
    EXPECT_EQ(focused(), "Option1");

    type(field("txtIA"), "45");
    type(field("txtR"), "300");
    chooseType(4);
    EXPECT_EQ(textsOf(screen, {"txtIA", "txtA1", "txtR", "txtA2"}), QStringList(4, QString()));
    EXPECT_EQ(focused(), "txtIA");
}

// The fields keep their texts as typed when they are left.
TEST_F(YousoData, LeavingAFieldKeepsItsText)
{
    type(field("txtIA"), "060.0000");
    focusTo(field("txtR"));
    EXPECT_EQ(field("txtIA")->text(), "060.0000");
}

TEST_F(YousoData, SimpleCurve)
{
    calculate({{"txtIA", "60"}, {"txtR", "100"}});
    QWidget* tan = result("frmRD_YousoTan");
    ASSERT_NE(tan, nullptr);
    EXPECT_EQ(tan->windowTitle(), "中心線 単曲線要素");
    EXPECT_EQ(textsOf(tan, {"txtIPNo", "txtIA", "txtR", "txtTL", "txtCL", "txtSL"}),
              QStringList({"1", " 60° 0′ 0.00″", "   100.0000       ", "    57.7350       ", "   104.7198       ",
                           "    15.4701       "}));
    QStringList labels;
    for (const char* name : {"lblIPNo", "lblIA", "lblR", "lblTL", "lblCL", "lblSL"})
        labels << child<QLabel>(tan, name)->text();
    EXPECT_EQ(labels, QStringList({"IPNo", "IA", "R", "TL", "CL", "SL"}));
    EXPECT_EQ(child<QLineEdit>(tan, "txtIPNo")->alignment(), Qt::AlignCenter);
    EXPECT_EQ(child<QLineEdit>(tan, "txtIA")->alignment(), Qt::AlignCenter);
    EXPECT_EQ(child<QLineEdit>(tan, "txtTL")->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(result("frmRD_YousoKuro"), nullptr);
    EXPECT_EQ(screen->IPNo(), 2);
}

// The names of the value boxes of the clothoid window, left half then right.
const std::initializer_list<const char*> kKuroValues = {
    "txtIPNo", "txtKNo1", "txtKNo2", "txtIA", "txtR",  "txtL1",  "txtL2",  "txtdR1", "txtdR2", "txtXm1", "txtXm2",
    "txtX1",   "txtX2",   "txtY1",   "txtY2", "txtLc", "txtCL",  "txtTc1", "txtTc2", "txtS01", "txtS02", "txtW",
    "txtA1",   "txtA2"};

TEST_F(YousoData, ClothoidCurves)
{
    struct Case {
        int type;
        std::initializer_list<std::pair<const char*, QString>> typed;
        QStringList shown; // in the order of kKuroValues
    } const cases[] = {
        {2,
         {{"txtIA", "60"}, {"txtA1", "100"}, {"txtR", "200"}},
         {"1", "1-1", "1-2", " 60° 0′ 0.00″", "   200.0000", "  50.0000", "  50.0000", "   0.5205", "   0.5205",
          "  24.9870", "  24.9870", "  49.9219", "  49.9219", "   2.0810", "   2.0810", " 159.4395", " 259.4395",
          " 140.7576", " 140.7576", "  49.9653", "  49.9653", " 115.7706", " 100.0000", " 100.0000"}},
        {3,
         {{"txtIA", "60"}, {"txtA1", "100"}, {"txtR", "200"}, {"txtA2", "150"}},
         {"2", "2-1", "2-2", " 60° 0′ 0.00″", "   200.0000", "  50.0000", " 112.5000", "   0.5205", "   2.6293",
          "  24.9870", "  56.1020", "  49.9219", " 111.6134", "   2.0810", "  10.4874", " 128.1895", " 290.6895",
          " 143.1925", " 170.6551", "  49.9653", " 112.1050", " 116.9881", " 100.0000", " 150.0000"}},
        {4,
         {{"txtIA", "60"}, {"txtA1", "100"}},
         {"3", "3-1", "3-2", " 60° 0′ 0.00″", "    97.7205", " 102.3327", " 102.3327", "   4.4216", "   4.4216",
          "  50.7023", "  50.7023", "  99.5625", "  99.5625", "  17.5137", "  17.5137", "   0.0000", " 204.6653",
          " 109.6741", " 109.6741", " 101.0912", " 101.0912", "  58.9718", " 100.0000", " 100.0000"}},
        {5,
         {{"txtIA", "60"}, {"txtA1", "100"}, {"txtR", "200"}},
         {"4", "4-1", "4-2", " 60° 0′ 0.00″", "   200.0000", "  50.0000", " 368.8790", "   0.5205", "  27.5026",
          "  24.9870", " 179.3328", "  49.9219", " 338.7190", "   2.0810", " 106.6885", "   0.0000", " 418.8790",
          " 171.9138", " 279.5253", "  49.9653", " 355.1239", "   0.0000", " 100.0000", " 271.6170"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        chooseType(c.type);
        calculate(c.typed);
        QWidget* kuro = result("frmRD_YousoKuro");
        ASSERT_NE(kuro, nullptr);
        EXPECT_EQ(kuro->windowTitle(), "中心線 クロソイド曲線要素");
        EXPECT_EQ(textsOf(kuro, kKuroValues), c.shown);
    }
}

// A second calculation refills the window already open with the next IP
// number; choosing another type closes both windows, and the numbering goes on.
TEST_F(YousoData, EachCalculationTakesTheNextIPNumber)
{
    chooseType(2);
    calculate({{"txtIA", "60"}, {"txtA1", "100"}, {"txtR", "200"}});
    QWidget* kuro = result("frmRD_YousoKuro");
    calculate({{"txtIA", "45"}, {"txtA1", "100"}, {"txtR", "200"}});
    EXPECT_EQ(result("frmRD_YousoKuro"), kuro);
    EXPECT_EQ(textsOf(kuro, {"txtIPNo", "txtKNo1", "txtKNo2", "txtIA"}),
              QStringList({"2", "2-1", "2-2", " 45° 0′ 0.00″"}));

    chooseType(1);
    EXPECT_EQ(openWindows(), QStringList({"frmRD_YousoData"}));
    calculate({{"txtIA", "30.1530"}, {"txtR", "100"}});
    EXPECT_EQ(textsOf(result("frmRD_YousoTan"), {"txtIPNo", "txtIA"}), QStringList({"3", " 30°15′30.00″"}));
    chooseType(3);
    EXPECT_EQ(openWindows(), QStringList({"frmRD_YousoData"}));
    EXPECT_EQ(screen->IPNo(), 4);
}

// "CAN" closes its window and gives the focus back to IA of the element screen.
TEST_F(YousoData, CanClosesTheResultWindow)
{
    for (const int type : {1, 2}) {
        SCOPED_TRACE("type " + std::to_string(type));
        chooseType(type);
        if (type == 1)
            calculate({{"txtIA", "60"}, {"txtR", "100"}});
        else
            calculate({{"txtIA", "60"}, {"txtA1", "100"}, {"txtR", "200"}});
        const char* name = type == 1 ? "frmRD_YousoTan" : "frmRD_YousoKuro";
        QWidget* window = result(name);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(child<QPushButton>(window, "cmdCAN")->text(), "CAN");
        click(window, "cmdCAN");
        settle();
        EXPECT_EQ(openWindows(), QStringList({"frmRD_YousoData"}));
        EXPECT_EQ(focused(), "txtIA");
        EXPECT_EQ(area.activeSubWindow()->widget(), screen);
    }
}

TEST_F(YousoData, ClearAndEndCloseTheResultWindows)
{
    calculate({{"txtIA", "60"}, {"txtR", "100"}});
    click(screen, "cmdClear");
    settle();
    EXPECT_EQ(openWindows(), QStringList({"frmRD_YousoData"}));
    EXPECT_EQ(textsOf(screen, {"txtIA", "txtA1", "txtR", "txtA2"}), QStringList(4, QString()));
    EXPECT_EQ(focused(), "txtIA");
    // Clearing keeps the numbering.
    EXPECT_EQ(screen->IPNo(), 2);

    calculate({{"txtIA", "60"}, {"txtR", "100"}});
    click(screen, "cmdEnd");
    settle();
    EXPECT_EQ(openWindows(), QStringList());
}

// Fault: an intersection angle of a half turn or more, or below zero, gave
// "*.****" tangent lengths (type 1, IA 180), negative lengths (IA -30) or a
// negative Tc and W (type 4, IA 200) as results and took an IP number.
TEST_F(YousoData, AnAngleOutsideAHalfTurnIsRefused)
{
    struct Case {
        int type;
        std::initializer_list<std::pair<const char*, QString>> typed;
    } const cases[] = {
        {1, {{"txtIA", "180"}, {"txtR", "100"}}},
        {1, {{"txtIA", "-30"}, {"txtR", "100"}}},
        {1, {{"txtIA", "179.60"}, {"txtR", "100"}}}, // 179°60′ is a half turn
        {4, {{"txtIA", "200"}, {"txtA1", "100"}}},
        {2, {{"txtIA", "99999"}, {"txtA1", "100"}, {"txtR", "200"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.begin()->second.toStdString());
        chooseType(c.type);
        calculate(c.typed);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "ＩＡ は 0° 以上 180° 未満で入力してください。");
        EXPECT_EQ(boxes.shown[0].title, "入力データ");
        EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Critical);
        boxes.shown.clear();
        EXPECT_EQ(openWindows(), QStringList({"frmRD_YousoData"}));
        EXPECT_EQ(focused(), "txtIA");
        EXPECT_EQ(screen->IPNo(), 1);
    }
}

// No deflection: the simple curve has no length (and counts); the convex
// curve divides by its zero length.
TEST_F(YousoData, ZeroAngle)
{
    calculate({{"txtIA", "0"}, {"txtR", "100"}});
    EXPECT_EQ(textsOf(result("frmRD_YousoTan"), {"txtTL", "txtCL", "txtSL"}),
              QStringList(3, "     0.0000       "));
    EXPECT_EQ(screen->IPNo(), 2);

    chooseType(4);
    calculate({{"txtIA", "0"}, {"txtA1", "100"}});
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "ｴﾗｰ");
    EXPECT_TRUE(boxes.shown[0].text.startsWith("ｴﾗｰ番号  11  ｴﾗｰが発生しました。")) << boxes.shown[0].text.toStdString();
    EXPECT_EQ(result("frmRD_YousoKuro"), nullptr);
    EXPECT_EQ(screen->IPNo(), 2);
}

// A run-time error shows the shared error dialog; no window is filled and the
// IP number is not taken.
TEST_F(YousoData, RunTimeErrorsFillNoWindow)
{
    struct Case {
        int type;
        std::initializer_list<std::pair<const char*, QString>> typed;
        int number;
    } const cases[] = {
        {2, {{"txtIA", "60"}, {"txtA1", "100"}, {"txtR", "0"}}, 11},
        {3, {{"txtIA", "60"}, {"txtA1", "100"}, {"txtR", ""}, {"txtA2", "150"}}, 11},
        {5, {{"txtIA", "10"}, {"txtA1", "100"}, {"txtR", "100"}}, 5}, // the entry turns by more than IA
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        chooseType(c.type);
        calculate(c.typed);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].text.startsWith(QString("ｴﾗｰ番号  %1  ｴﾗｰが発生しました。").arg(c.number)))
            << boxes.shown[0].text.toStdString();
        boxes.shown.clear();
        EXPECT_EQ(openWindows(), QStringList({"frmRD_YousoData"}));
        EXPECT_EQ(screen->IPNo(), 1);
        EXPECT_EQ(programValues().ErrFlag, 0);
    }
}

// An arc shorter than its clothoids (IA below twice the clothoid angle) is
// shown as computed: a negative Lc.
TEST_F(YousoData, NegativeArcShownAsComputed)
{
    chooseType(2);
    calculate({{"txtIA", "10"}, {"txtA1", "100"}, {"txtR", "200"}});
    EXPECT_EQ(textsOf(result("frmRD_YousoKuro"), {"txtLc", "txtCL"}), QStringList({" -15.0934", "  84.9066"}));
}

// The counter is 16-bit: at 32767 the results are shown, then the increase
// stops with the overflow report and the counter stays.
TEST_F(YousoData, IPCounterOverflow)
{
    screen->setIPNo(32767);
    calculate({{"txtIA", "60"}, {"txtR", "100"}});
    EXPECT_EQ(textOf(result("frmRD_YousoTan"), "txtIPNo"), "32767");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("ｴﾗｰ番号  6  ｴﾗｰが発生しました。")) << boxes.shown[0].text.toStdString();
    EXPECT_EQ(screen->IPNo(), 32767);
}

} // namespace
