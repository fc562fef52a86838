/*
 * Drives the frm3Ten_Hei screen through ScreenFixture: tests set programValues().KeisanKeta where
 * needed, reopen the screen, type into named fields with Enter, then read the two read-only result
 * fields and the message boxes recorded in boxes.shown. From three points and two offsets W1 and
 * W2 the screen shows where the lines offset from legs 1-2 and 2-3 meet, with spaces grouping
 * thousands and a trailing space. With Check1 on, Enter in txtW2 computes and moves focus to
 * cmdNEXT, which shifts the polyline one point on.
 */
#include "tests/support/screen_fixture.h"
#include "cogo/screens/frm3Ten_Hei.h"
#include "cogo/screens/intersection_diagram.h"
#include "core/screens/program_values.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

class ThreePointParallels : public ScreenFixture<frm3Ten_Hei> {
protected:
    // The eight inputs in the order of enterPolyline.
    QStringList inputs() const
    {
        return texts({"txtX1", "txtY1", "txtW1", "txtX2", "txtY2", "txtX3", "txtY3", "txtW2"});
    }
    QStringList results() const { return texts({"txtPX", "txtPY"}); }
    // The eight inputs in their Enter order, each followed by Enter.
    void enterPolyline(const QStringList& typed)
    {
        const char* order[] = {"txtX1", "txtY1", "txtW1", "txtX2", "txtY2", "txtX3", "txtY3", "txtW2"};
        // Each value gets its own Enter, so focus moves field by field, and the Enter in txtW2
        // computes; a shorter list stops before that.
        for (int i = 0; i < typed.size(); ++i)
            enter({{field(order[i]), typed[i]}});
    }
    QPushButton* next() const { return control<QPushButton>("cmdNEXT"); }
};

// Both result fields empty.
const QStringList kNoResults(2, QString());

TEST_F(ThreePointParallels, OpensWithTheDecimalsInForceAndOneCornerAtATime)
{
    // For each setting, reopening must check the matching option and leave every field empty.
    for (const int16_t decimals : {int16_t{3}, int16_t{6}}) {
        programValues().KeisanKeta = decimals;
        reopen();
        EXPECT_EQ(screen->objectName(), "frm3Ten_Hei");
        EXPECT_EQ(screen->windowTitle(), "３点に平行の交点");
        EXPECT_EQ(child<QRadioButton>(screen, decimals == 3 ? "Option3" : "Option6")->isChecked(), true);
        EXPECT_FALSE(child<QCheckBox>(screen, "Check1")->isChecked());
        EXPECT_FALSE(next()->isVisible());
        EXPECT_EQ(inputs(), QStringList(8, QString()));
        EXPECT_EQ(results(), kNoResults);
        EXPECT_EQ(focused(), "txtX1");
    }
    for (const char* name : {"txtPX", "txtPY"})
        EXPECT_TRUE(field(name)->isReadOnly()) << name;
    // The diagram must sit inside the fra3Ten_Hei frame.
    auto* diagram = child<QGroupBox>(screen, "fra3Ten_Hei")->findChild<IntersectionDiagram*>();
    ASSERT_NE(diagram, nullptr);
    EXPECT_EQ(diagram->kind(), 4);
}

TEST_F(ThreePointParallels, CaptionsAndLabels)
{
    struct Caption {
        const char* name;
        const char* text;
    } const captions[] = {{"cmdDataClear", "クリア"}, {"cmdNEXT", "次へ"}, {"Check1", "連続計算"},
                          {"Option3", "３位"},        {"Option6", "６位"}, {"cmdEnd", "終了"}};
    for (const auto& c : captions)
        EXPECT_EQ(child<QAbstractButton>(screen, c.name)->text(), c.text) << c.name;
    QStringList labels;
    for (const QLabel* label : screen->findChildren<QLabel*>())
        labels << label->text();
    for (const char* text :
         {"計算桁小数点以下 ：", "Ｘ", "Ｙ", "１点目", "±Ｗ1=", "2点目", "３点目", "±Ｗ2=", "Ｘ =", "Ｙ ="})
        EXPECT_TRUE(labels.contains(text)) << text;
    QStringList frames;
    for (const QGroupBox* frame : screen->findChildren<QGroupBox*>())
        if (!frame->title().isEmpty())
            frames << frame->title();
    EXPECT_EQ(frames, QStringList({"入力データ", "Data1", "Data2", "Data3", "計算結果"}));
}

// Example: leg 1-2 along Y = 0 offset by 10 becomes Y = 10, and leg 2-3 along X = 100 becomes X =
// 90, so the corner is (90, 10); offsets of -10 give (110, -10). The zone results show grouped
// thousands at 3 and 6 decimals, with no message and focus back on txtX1.
TEST_F(ThreePointParallels, CornerOfTheParallels)
{
    struct Case {
        const char* name;
        int16_t decimals;
        QStringList typed; // X1 Y1 W1 X2 Y2 X3 Y3 W2
        const char *X, *Y;
    } const cases[] = {
        {"offsets to the right", 3, {"0", "0", "10", "100", "0", "100", "100", "10"}, "         90.000 ",
         "         10.000 "},
        {"offsets to the left", 3, {"0", "0", "-10", "100", "0", "100", "100", "-10"}, "        110.000 ",
         "        -10.000 "},
        {"no offsets give point 2", 3, {"0", "0", "0", "100", "0", "100", "100", "0"}, "        100.000 ",
         "          0.000 "},
        // Fault: a corner at the origin was taken for "no intersection".
        {"corner at the origin", 3, {"-100", "-10", "10", "10", "-10", "10", "90", "10"}, "          0.000 ",
         "          0.000 "},
        // Zone coordinates (reference: an independent 40-digit computation).
        {"zone", 3, {"-34567.123", "12345.678", "2.5", "-34012.345", "12987.654", "-33800.5", "12700.25", "-3.75"},
         "    -34 016.380 ", "     12 986.808 "},
        {"zone, 6 decimals", 6,
         {"-34567.123", "12345.678", "2.5", "-34012.345", "12987.654", "-33800.5", "12700.25", "-3.75"},
         " -34 016.380140 ", "  12 986.808126 "},
    };
    for (const auto& c : cases) {
        programValues().KeisanKeta = c.decimals;
        reopen();
        enterPolyline(c.typed);
        EXPECT_EQ(results(), QStringList({c.X, c.Y})) << c.name;
        EXPECT_EQ(boxes.shown.size(), 0u) << c.name;
        EXPECT_EQ(focused(), "txtX1") << c.name;
    }
}

TEST_F(ThreePointParallels, LegsThatDoNotMeetGiveTheNoIntersectionMessage)
{
    struct Case {
        const char* name;
        QStringList typed;
    } const cases[] = {
        {"collinear points", {"0", "0", "10", "100", "0", "200", "0", "10"}},
        {"a leg turning back on itself", {"0", "0", "10", "100", "0", "50", "0", "10"}},
        // Fault: coincident points define no leg, yet a leg along the X axis was taken.
        {"points 1 and 2 coincide", {"5", "5", "10", "5", "5", "100", "100", "10"}},
        {"points 2 and 3 coincide", {"0", "0", "10", "100", "0", "100", "0", "10"}},
    };
    // Every case must give exactly one box with the same text and title and leave the results
    // empty; clearing boxes.shown lets the next case count from zero.
    for (const auto& c : cases) {
        reopen();
        enterPolyline(c.typed);
        ASSERT_EQ(boxes.shown.size(), 1u) << c.name;
        EXPECT_EQ(boxes.shown[0].text, "交点が存在しませんでした。") << c.name;
        EXPECT_EQ(boxes.shown[0].title, "エラー") << c.name;
        EXPECT_EQ(results(), kNoResults) << c.name;
        boxes.shown.clear();
    }
}

// In continuous mode Enter in W2 computes and goes on to 次へ, which moves the
// polyline one point on: W2 of one corner becomes W1 of the next.
TEST_F(ThreePointParallels, ContinuousWalkAlongAPolyline)
{
    // Checking Check1 shows cmdNEXT.
    click(screen, "Check1");
    EXPECT_TRUE(next()->isVisible());
    EXPECT_EQ(focused(), "txtX1");
    enterPolyline({"0", "0", "10", "100", "0", "100", "100", "10"});
    EXPECT_EQ(results(), QStringList({"         90.000 ", "         10.000 "}));
    EXPECT_EQ(focused(), "cmdNEXT");

    // Points 2 and 3 and W2 move to points 1 and 2 and W1, the rest empties, and focus goes to the
    // first empty field.
    pressEnter(next());
    EXPECT_EQ(inputs(), QStringList({"100", "0", "10", "100", "100", "", "", ""}));
    EXPECT_EQ(results(), kNoResults);
    EXPECT_EQ(focused(), "txtX3");

    // The second corner: leg (100, 0)-(100, 100) offset 10 gives X = 90, and leg (100, 100)-(200,
    // 100) offset -5 gives Y = 95.
    enter({{field("txtX3"), "200"}, {field("txtY3"), "100"}, {field("txtW2"), "-5"}});
    EXPECT_EQ(results(), QStringList({"         90.000 ", "         95.000 "}));
    EXPECT_EQ(focused(), "cmdNEXT");
    // A click on cmdNEXT shifts the polyline the same way Enter does.
    click(screen, "cmdNEXT");
    EXPECT_EQ(inputs(), QStringList({"100", "100", "-5", "200", "100", "", "", ""}));

    // Turning Check1 off hides cmdNEXT again and returns focus to txtX1.
    click(screen, "Check1");
    EXPECT_FALSE(next()->isVisible());
    EXPECT_EQ(focused(), "txtX1");
}

TEST_F(ThreePointParallels, ClearEmptiesEveryField)
{
    enterPolyline({"0", "0", "10", "100", "0", "100", "100", "10"});
    ASSERT_NE(results(), kNoResults);
    // Clear empties the inputs and the results and puts focus on txtX1.
    click(screen, "cmdDataClear");
    EXPECT_EQ(inputs(), QStringList(8, QString()));
    EXPECT_EQ(results(), kNoResults);
    EXPECT_EQ(focused(), "txtX1");
}

TEST_F(ThreePointParallels, DecimalsHoldForTheProgram)
{
    // Each option writes KeisanKeta at once.
    click(screen, "Option6");
    EXPECT_EQ(programValues().KeisanKeta, 6);
    click(screen, "Option3");
    EXPECT_EQ(programValues().KeisanKeta, 3);
}

TEST_F(ThreePointParallels, EndClosesTheScreen)
{
    // QPointer turns null if the screen is deleted; processEvents lets any deferred deletion run,
    // and either a deleted or a hidden screen passes.
    QPointer<frm3Ten_Hei> alive(screen);
    click(screen, "cmdEnd");
    QApplication::processEvents();
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());
}

} // namespace
