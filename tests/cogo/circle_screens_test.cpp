// The circle screens of the intersection catalogue, driven through their
// widgets: circle and line, tangents from a point, circle and circle, common
// tangents. Zone coordinates are checked against circle_reference.py, an
// independent computation.

#include "tests/support/screen_fixture.h"
#include "cogo/screens/frm2En_Sessen.h"
#include "cogo/screens/frmEn_En.h"
#include "cogo/screens/frmEn_Sessen.h"
#include "cogo/screens/frmEn_Tyoku.h"
#include "cogo/screens/intersection_diagram.h"
#include "core/screens/program_values.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// A results field is 16 characters: the value right-aligned with one trailing space, and the
// integer part grouped by a space, as "    -35 150.000 " in the zone cases shows.
const QString kZeroes3 = "          0.000 ";

// A circle screen opened with the decimals in force; fields typed along the
// screen's own Enter order.
template <typename Screen>
class CircleScreen : public ScreenFixture<Screen> {
protected:
    void openWith(int16_t decimals)
    {
        // The program-wide decimals are set before reopening, so the new screen starts with them;
        // each case sets them itself instead of inheriting the previous case's.
        programValues().KeisanKeta = decimals;
        this->reopen();
    }
    // Types each text where the focus is and presses Enter, from txtX1 on.
    // The names of the fields typed in, in order.
    QStringList enterInOrder(const QStringList& typed)
    {
        // Typing starts at txtX1 whatever the focus is. Each later field is wherever the screen's
        // Enter handling moved the focus, so the returned names record that Enter order.
        ScreenTest::focusTo(this->field("txtX1"));
        QStringList order;
        for (const QString& text : typed) {
            QWidget* focus = QApplication::focusWidget();
            // The name is taken before typing, so it is the field that received this text, not the
            // one Enter moves to.
            order << focus->objectName();
            QTest::keyClicks(focus, text);
            ScreenTest::pressEnter(focus);
        }
        return order;
    }
    void expectMessage(const QString& title, const QString& text, const std::string& name)
    {
        // Exactly one box must have appeared. The record is cleared afterwards, so a later check
        // in the same test starts from none.
        ASSERT_EQ(this->boxes.shown.size(), 1u) << name;
        EXPECT_EQ(this->boxes.shown[0].title, title) << name;
        // Only the start of the text is compared; the failure message prints the whole text so a
        // difference further on can be seen.
        EXPECT_TRUE(this->boxes.shown[0].text.startsWith(text)) << name << " " << this->boxes.shown[0].text.toStdString();
        EXPECT_EQ(this->boxes.shown[0].icon, QMessageBox::Critical) << name;
        this->boxes.shown.clear();
    }
    void expectNoIntersectionMessage(const std::string& name)
    {
        expectMessage("エラー", "交点が存在しませんでした。", name);
    }
    QStringList labels() const
    {
        QStringList texts;
        // findChildren searches all descendants, so labels inside the group boxes count. The
        // template keyword is needed because screen depends on the fixture's template parameter.
        for (const QLabel* label : this->screen->template findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }
    QStringList frameTitles() const
    {
        QStringList titles;
        for (const QGroupBox* frame : this->screen->template findChildren<QGroupBox*>())
            if (!frame->title().isEmpty())
                titles << frame->title();
        return titles;
    }
    const IntersectionDiagram* diagram() const
    {
        // The diagram is found as a child of the frmYouzu group box; its kind is compared as the
        // plain number each test expects.
        return this->template control<QGroupBox>("frmYouzu")->template findChild<IntersectionDiagram*>();
    }
    // The screen as it opens: its caption, frames, labels and diagram, the
    // focus in the first field, the results empty and read-only; the decimals
    // in force.
    void expectOpensWith(const char* caption, std::initializer_list<const char*> labelTexts, int kind,
                         std::initializer_list<const char*> results)
    {
        EXPECT_EQ(this->screen->windowTitle(), caption);
        EXPECT_EQ(frameTitles(), QStringList({"入力データ", "Data1", "Data2", "計算結果"}));
        for (const char* text : labelTexts)
            EXPECT_TRUE(labels().contains(text)) << text;
        EXPECT_EQ(diagram()->kind(), kind);
        EXPECT_EQ(ScreenTest::focused(), "txtX1");
        for (const char* name : results) {
            EXPECT_TRUE(this->field(name)->isReadOnly()) << name;
            EXPECT_TRUE(this->field(name)->text().isEmpty()) << name;
        }
        expectTheDecimalsInForce();
    }
    // Every screen opens with the decimals in force, and a choice holds for
    // the program and (6) takes the focus to the first field.
    void expectTheDecimalsInForce()
    {
        // The screen is reopened with 3 and then 6, checking the matching option each time. It
        // ends opened with 6, so the clicks on Option3 and then Option6 each change the program
        // value.
        for (const int16_t decimals : {int16_t{3}, int16_t{6}}) {
            openWith(decimals);
            EXPECT_TRUE(this->template control<QRadioButton>(decimals == 3 ? "Option3" : "Option6")->isChecked());
        }
        ScreenTest::click(this->screen, "Option3");
        EXPECT_EQ(programValues().KeisanKeta, 3);
        // The focus is moved away first so that the check after Option6 shows the click itself
        // sends the focus back to txtX1.
        ScreenTest::focusTo(this->field("txtY1"));
        ScreenTest::click(this->screen, "Option6");
        EXPECT_EQ(programValues().KeisanKeta, 6);
        EXPECT_EQ(ScreenTest::focused(), "txtX1");
    }
    void expectEndClosesTheScreen()
    {
        // QPointer becomes null if the screen is deleted. processEvents lets a deferred deletion
        // run, and either deletion or hiding counts as closed.
        QPointer<Screen> alive(this->screen);
        ScreenTest::click(this->screen, "cmdEnd");
        QApplication::processEvents();
        EXPECT_TRUE(alive.isNull() || !alive->isVisible());
    }
};

// --- Circle and line ---

class EnTyoku : public CircleScreen<frmEn_Tyoku> {
protected:
    QStringList results() const { return texts({"txtPX1", "txtPY1", "txtPX2", "txtPY2"}); }
};

TEST_F(EnTyoku, OpensForALineByTwoPoints)
{
    expectOpensWith("円と直線の交点",
                    {"計算桁小数点以下 ：", "Ｘ", "Ｙ", "円の中心", "半径", "直線 ：", "直線", "１点目", "２点目", "Ｘ1 =",
                     "Ｙ1 =", "Ｘ2 =", "Ｙ2 ="},
                    6, {"txtPX1", "txtPY1", "txtPX2", "txtPY2"});
    EXPECT_EQ(control<QRadioButton>("Option1")->text(), "点指定");
    EXPECT_EQ(control<QRadioButton>("Option2")->text(), "方向角指定");
    EXPECT_TRUE(control<QRadioButton>("Option1")->isChecked());
    EXPECT_EQ(control<QCheckBox>("Check1")->text(), "Data1 固定");
    EXPECT_FALSE(control<QCheckBox>("Check1")->isChecked());
    EXPECT_TRUE(field("txtY3")->isVisible());
    EXPECT_FALSE(control<QLabel>("lblKaku")->isVisible());
    EXPECT_FALSE(diagram()->lineByDirection());
}

TEST_F(EnTyoku, TheLineModeSetsTheSecondRowTheAngleNoteAndTheDiagram)
{
    // The focus starts in txtR so that the check after the mode change shows the change itself
    // sends the focus to txtX1.
    focusTo(field("txtR"));
    click(screen, "Option2");
    EXPECT_EQ(control<QLabel>("lblHoukou")->text(), "方向角");
    EXPECT_FALSE(field("txtY3")->isVisible());
    EXPECT_TRUE(control<QLabel>("lblKaku")->isVisible());
    // The note gives the angle format, degrees, minutes and seconds typed as one decimal number.
    // So "45.0000" is 45° and "33.1527" is 33°15′27″.
    EXPECT_EQ(control<QLabel>("lblKaku")->text(), "  角度入力：（ 35°4′23.″18 → 35.042318 ）");
    EXPECT_TRUE(diagram()->lineByDirection());
    EXPECT_EQ(focused(), "txtX1");
    click(screen, "Option1");
    EXPECT_EQ(control<QLabel>("lblHoukou")->text(), "２点目");
    EXPECT_TRUE(field("txtY3")->isVisible());
    EXPECT_FALSE(control<QLabel>("lblKaku")->isVisible());
    EXPECT_FALSE(diagram()->lineByDirection());
}

TEST_F(EnTyoku, PointsWhereTheLineCutsTheCircle)
{
    struct Case {
        const char* name;
        bool byDirection;
        int16_t decimals;
        // Seven values are typed in point mode and six in direction mode, where txtY3 is hidden.
        QStringList typed; // centre, radius, point 1, then point 2 or the direction
        QStringList results;
    } const cases[] = {
        {"a line of constant X through the centre: the smaller Y first", false, 3, {"0", "0", "10", "0", "-20", "0", "20"},
         {kZeroes3, "        -10.000 ", kZeroes3, "         10.000 "}},
        {"a line of constant X", false, 3, {"0", "0", "10", "5", "0", "5", "20"},
         {"          5.000 ", "         -8.660 ", "          5.000 ", "          8.660 "}},
        {"45 degrees: the larger X first", true, 3, {"0", "0", "10", "0", "0", "45.0000"},
         {"          7.071 ", "          7.071 ", "         -7.071 ", "         -7.071 "}},
        {"a negative radius as its magnitude", false, 3, {"0", "0", "-10", "5", "0", "5", "20"},
         {"          5.000 ", "         -8.660 ", "          5.000 ", "          8.660 "}},
        // Fault: through tan 90 = -1.6e15 the points came out as (5, -9) and (5, 8).
        {"90 degrees", true, 3, {"0", "0", "10", "5", "0", "90"},
         {"          5.000 ", "         -8.660 ", "          5.000 ", "          8.660 "}},
        // Fault: at zone coordinates the points were 8.6 m off.
        {"90 degrees at zone coordinates", true, 3, {"-35100", "21400", "75.5", "-35150", "21350", "90"},
         {"    -35 150.000 ", "     21 343.429 ", "    -35 150.000 ", "     21 456.571 "}},
        // Fault: a tangent at 90 degrees was "no intersection".
        {"a tangent at 90 degrees", true, 3, {"0", "0", "10", "10", "5", "90"},
         {"         10.000 ", kZeroes3, "         10.000 ", kZeroes3}},
        {"zone coordinates", false, 3, {"-35100", "21400", "75.5", "-35150", "21350", "-35020.123", "21460.456"},
         {"    -35 038.961 ", "     21 444.435 ", "    -35 153.659 ", "     21 346.888 "}},
        {"zone coordinates, 6 decimals", false, 6,
         {"-35100", "21400", "75.5", "-35150", "21350", "-35020.123", "21460.456"},
         {" -35 038.960855 ", "  21 444.435041 ", " -35 153.659468 ", "  21 346.887746 "}},
        {"zone coordinates by direction", true, 3, {"-35100", "21400", "75.5", "-35150", "21350", "33.1527"},
         {"    -35 030.131 ", "     21 428.612 ", "    -35 154.085 ", "     21 347.321 "}},
        {"zone coordinates by direction, 6 decimals", true, 6, {"-35100", "21400", "75.5", "-35150", "21350", "33.1527"},
         {" -35 030.131415 ", "  21 428.611725 ", " -35 154.084915 ", "  21 347.321048 "}},
        // Fault: the slope form lost the 4th decimal of a line this close to constant X.
        {"nearly constant X", false, 6, {"-35100", "21400", "75.5", "-35150", "21350", "-35149.999999999", "21450"},
         {" -35 150.000000 ", "  21 456.570752 ", " -35 150.000000 ", "  21 343.429248 "}},
    };
    for (const Case& c : cases) {
        // Each case reopens, so a mode or result from the case before cannot carry over. Without
        // Data1 fixed, the focus ends back at txtX1.
        openWith(c.decimals);
        if (c.byDirection)
            click(screen, "Option2");
        enterInOrder(c.typed);
        EXPECT_EQ(results(), c.results) << c.name;
        EXPECT_TRUE(boxes.shown.empty()) << c.name;
        EXPECT_EQ(focused(), "txtX1") << c.name;
    }
}

TEST_F(EnTyoku, ALineThatDoesNotCutTheCircleKeepsTheResults)
{
    // The first line, X = 5 through the circle of 10 about the origin, gives the shown results,
    // and a failing second line must leave them untouched.
    const QStringList first{"0", "0", "10", "5", "0", "5", "20"};
    const QStringList shown{"          5.000 ", "         -8.660 ", "          5.000 ", "          8.660 "};
    struct Case {
        const char* name;
        QStringList typed; // point 1 and point 2, after the circle of 10 about the origin
    } const cases[] = {
        {"a miss", {"10.001", "0", "10.001", "20"}},
        // Fault: coincident points gave an arbitrary line through them.
        {"coincident points", {"3", "4", "3", "4"}},
        // A run-time error ends with the same message (the difference overflows).
        {"beyond the double range", {"-1E308", "0", "1E308", "1"}},
    };
    for (const Case& c : cases) {
        openWith(3);
        // With Data1 fixed, the focus returns to txtX2 after the first result, so only the line's
        // four fields are typed again.
        click(screen, "Check1");
        enterInOrder(first);
        ASSERT_EQ(results(), shown) << c.name;
        ASSERT_EQ(focused(), "txtX2") << c.name;
        enter({{field("txtX2"), c.typed[0]}, {field("txtY2"), c.typed[1]}, {field("txtX3"), c.typed[2]},
               {field("txtY3"), c.typed[3]}});
        expectNoIntersectionMessage(c.name);
        EXPECT_EQ(results(), shown) << c.name;
    }
}

TEST_F(EnTyoku, EnterOrderOfEachModeAndTheReturnWithData1Fixed)
{
    struct Case {
        bool byDirection, fixed;
        QStringList order;
        const char* next;
    } const cases[] = {
        {false, false, {"txtX1", "txtY1", "txtR", "txtX2", "txtY2", "txtX3", "txtY3"}, "txtX1"},
        {false, true, {"txtX1", "txtY1", "txtR", "txtX2", "txtY2", "txtX3", "txtY3"}, "txtX2"},
        {true, false, {"txtX1", "txtY1", "txtR", "txtX2", "txtY2", "txtX3"}, "txtX1"},
        {true, true, {"txtX1", "txtY1", "txtR", "txtX2", "txtY2", "txtX3"}, "txtX2"},
    };
    for (const Case& c : cases) {
        openWith(3);
        if (c.byDirection)
            click(screen, "Option2");
        if (c.fixed) {
            click(screen, "Check1");
            EXPECT_EQ(focused(), "txtX1");
        }
        const QStringList typed{"0", "0", "10", "0", "-5", "0", "20"};
        // The typed values are cut to the mode's field count, so direction mode types six values
        // and never reaches txtY3.
        EXPECT_EQ(enterInOrder(typed.mid(0, c.order.size())), c.order) << c.byDirection << c.fixed;
        EXPECT_EQ(focused(), c.next) << c.byDirection << c.fixed;
        // The four results are not all empty, so a computation ran at the end of the Enter order.
        EXPECT_NE(results(), QStringList(4, QString())) << c.byDirection << c.fixed;
    }
}

// With Data1 fixed the circle stays and a series of lines cuts it; a new
// circle (leaving the centre's X) empties the results.
TEST_F(EnTyoku, Data1FixedCutsTheCircleWithASeriesOfLines)
{
    click(screen, "Check1");
    enterInOrder({"0", "0", "10", "0", "-20", "0", "20"});
    // The line X = 6 cuts the fixed circle at Y = ±√(100 − 36) = ±8.
    enter({{field("txtX2"), "6"}, {field("txtY2"), "0"}, {field("txtX3"), "6"}, {field("txtY3"), "1"}});
    EXPECT_EQ(results(), QStringList({"          6.000 ", "         -8.000 ", "          6.000 ", "          8.000 "}));
    EXPECT_EQ(texts({"txtX1", "txtY1", "txtR"}), QStringList({"0", "0", "10"}));
    // The focus is put in txtX1 and then moved out of it; leaving the centre's X is what empties
    // the results, as the test name says.
    focusTo(field("txtX1"));
    focusTo(field("txtY1"));
    EXPECT_EQ(results(), QStringList(4, QString()));
}

TEST_F(EnTyoku, EndClosesTheScreen) { expectEndClosesTheScreen(); }

// --- Tangents from a point ---

class EnSessen : public CircleScreen<frmEn_Sessen> {
protected:
    QStringList results() const
    {
        // The seven results are the two points of contact, the angles T1 and T2, and the length S.
        // For the point (−10, 0) and the circle of 5 about the origin, S = √(100 − 25) = 8.660 and
        // the contacts are (−2.5, ∓4.330). T1 is then the direction from the point to P1 (7.5,
        // −4.330), which is −30°, shown as 330 0 0, in degrees, minutes and seconds separated by
        // spaces.
        return texts({"txtPX1", "txtPY1", "txtPX2", "txtPY2", "txtPT1", "txtPT2", "txtPS"});
    }
};

TEST_F(EnSessen, OpensWithItsFieldsAndDiagram)
{
    expectOpensWith("円と直線の接線", {"円の中心", "半径", "任意点", "Ｘ1 =", "Ｙ1 =", "Ｘ2 =", "Ｙ2 =", "T1 =", "T2 =", "S ="},
                    7, {"txtPX1", "txtPY1", "txtPX2", "txtPY2", "txtPT1", "txtPT2", "txtPS"});
    EXPECT_FALSE(control<QCheckBox>("Check1")->isChecked());
}

TEST_F(EnSessen, TangentsFromAPointOutsideTheCircle)
{
    struct Case {
        const char* name;
        int16_t decimals;
        QStringList typed; // centre, radius, point
        QStringList results;
    } const cases[] = {
        {"south of the centre: P1 anticlockwise of the direction to the centre",
         3,
         {"0", "0", "5", "-10", "0"},
         {"         -2.500 ", "         -4.330 ", "         -2.500 ", "          4.330 ", "330 0 0 ", "30 0 0 ",
          "           8.660 "}},
        // The seconds carry no trailing zeros.
        {"north of the centre, 6 decimals",
         6,
         {"0", "0", "5", "10", "0"},
         {"       2.500000 ", "       4.330127 ", "       2.500000 ", "      -4.330127 ", "150 0 0 ", "210 0 0 ",
          "        8.660254 "}},
        {"zone coordinates",
         3,
         {"-35100", "21400", "75.5", "-35321.456", "21187.123"},
         {"    -35 062.661 ", "     21 334.379 ", "    -35 164.095 ", "     21 439.901 ", "29 38 24.85 ",
          "58 5 47.873 ", "         297.757 "}},
        {"zone coordinates, 6 decimals",
         6,
         {"-35100", "21400", "75.5", "-35321.456", "21187.123"},
         {" -35 062.661298 ", "  21 334.379338 ", " -35 164.095017 ", "  21 439.900863 ", "29 38 24.850157 ",
          "58 5 47.872527 ", "      297.756825 "}},
    };
    for (const Case& c : cases) {
        openWith(c.decimals);
        enterInOrder(c.typed);
        EXPECT_EQ(results(), c.results) << c.name;
        EXPECT_TRUE(boxes.shown.empty()) << c.name;
    }
}

TEST_F(EnSessen, APointInsideOrOnTheCircleHasNoTangents)
{
    struct Case {
        const char* name;
        QStringList typed;
    } const cases[] = {
        {"inside", {"0", "0", "5", "1", "1"}},
        {"on the circle", {"0", "0", "5", "3", "4"}},
        // Fault: typed to the millimetre on the circle, rounding put the point
        // just outside (a "result" of tangents 0.000 long) or just inside.
        {"on the circle, just outside by rounding", {"-35100.123", "21400.456", "50.5", "-35130.423", "21440.856"}},
        {"on the circle, just inside by rounding", {"-35100.123", "21400.456", "5.005", "-35097.12", "21404.46"}},
    };
    for (const Case& c : cases) {
        openWith(3);
        // The point's distance from the centre is at most the radius: √2 in the first case and
        // exactly 5 for (3, 4).
        enterInOrder(c.typed);
        expectNoIntersectionMessage(c.name);
        EXPECT_EQ(results(), QStringList(7, QString())) << c.name;
    }
}

TEST_F(EnSessen, Data1FixedKeepsTheCircleForASeriesOfPoints)
{
    click(screen, "Check1");
    EXPECT_EQ(enterInOrder({"0", "0", "5", "-10", "0"}), QStringList({"txtX1", "txtY1", "txtR", "txtX2", "txtY2"}));
    EXPECT_EQ(focused(), "txtX2");
    // From (10, 0) the direction to the contact (2.5, 4.330) is (−7.5, 4.330), which is 150°; the
    // other contact gives 210°.
    enter({{field("txtX2"), "10"}, {field("txtY2"), "0"}});
    EXPECT_EQ(texts({"txtPT1", "txtPT2"}), QStringList({"150 0 0 ", "210 0 0 "}));
    EXPECT_EQ(focused(), "txtX2");
    // The point inside keeps the tangents of the point before.
    enter({{field("txtX2"), "1"}, {field("txtY2"), "0"}});
    expectNoIntersectionMessage("inside");
    EXPECT_EQ(texts({"txtPT1", "txtPT2"}), QStringList({"150 0 0 ", "210 0 0 "}));
    focusTo(field("txtX1"));
    focusTo(field("txtY1"));
    EXPECT_EQ(results(), QStringList(7, QString())) << "leaving the centre's X empties the results";
}

TEST_F(EnSessen, EndClosesTheScreen) { expectEndClosesTheScreen(); }

// --- Circle and circle ---

class EnEn : public CircleScreen<frmEn_En> {
protected:
    QStringList results() const { return texts({"txtPX1", "txtPY1", "txtPX2", "txtPY2"}); }
};

TEST_F(EnEn, OpensWithItsFieldsAndDiagram)
{
    // On this screen both radii are fields (txtR1, txtR2), so the Enter order has six fields.
    expectOpensWith("円と円の交点", {"円中心 1", "半径 1", "円中心 2", "半径 2", "Ｘ1 =", "Ｙ1 =", "Ｘ2 =", "Ｙ2 ="}, 8,
                    {"txtPX1", "txtPY1", "txtPX2", "txtPY2"});
    EXPECT_FALSE(control<QCheckBox>("Check1")->isChecked());
}

TEST_F(EnEn, PointsWhereTheCirclesCross)
{
    struct Case {
        const char* name;
        int16_t decimals;
        QStringList typed; // centre 1, radius 1, centre 2, radius 2
        QStringList results;
    } const cases[] = {
        {"P1 anticlockwise of the line of centres", 3, {"0", "0", "10", "0", "10", "10"},
         {"          8.660 ", "          5.000 ", "         -8.660 ", "          5.000 "}},
        {"touching from inside", 3, {"0", "0", "10", "5", "0", "5"},
         {"         10.000 ", kZeroes3, "         10.000 ", kZeroes3}},
        // Fault: touching circles typed to the millimetre were found apart or
        // crossing by the rounding of the distance between their centres.
        {"touching from outside, typed to the millimetre", 6,
         {"-35083.112", "21391.079", "2.002", "-35080.109", "21395.083", "3.003"},
         {" -35 081.910800 ", "  21 392.680600 ", " -35 081.910800 ", "  21 392.680600 "}},
        {"zone coordinates", 3, {"-35100", "21400", "75.5", "-35020.123", "21460.456", "60.25"},
         {"    -35 024.501 ", "     21 400.365 ", "    -35 079.144 ", "     21 472.562 "}},
        {"zone coordinates, 6 decimals", 6, {"-35100", "21400", "75.5", "-35020.123", "21460.456", "60.25"},
         {" -35 024.500884 ", "  21 400.365263 ", " -35 079.144186 ", "  21 472.562284 "}},
    };
    for (const Case& c : cases) {
        openWith(c.decimals);
        enterInOrder(c.typed);
        EXPECT_EQ(results(), c.results) << c.name;
        EXPECT_TRUE(boxes.shown.empty()) << c.name;
    }
}

TEST_F(EnEn, CirclesThatDoNotCrossKeepTheResults)
{
    const QStringList shown{"          8.660 ", "          5.000 ", "         -8.660 ", "          5.000 "};
    struct Case {
        const char* name;
        QStringList typed; // centre 2 and radius 2, after circle 1 of 10 about the origin
    } const cases[] = {
        {"apart", {"0", "30", "10"}},
        {"a millimetre apart", {"0", "20.001", "10"}},
        {"one inside the other", {"1", "0", "2"}},
        {"concentric", {"0", "0", "3"}},
        // The same circle twice: no single crossing (D = 0 stopped the computation).
        {"the same circle", {"0", "0", "10"}},
    };
    for (const Case& c : cases) {
        openWith(3);
        click(screen, "Check1");
        enterInOrder({"0", "0", "10", "0", "10", "10"});
        ASSERT_EQ(results(), shown) << c.name;
        ASSERT_EQ(focused(), "txtX2") << c.name;
        enter({{field("txtX2"), c.typed[0]}, {field("txtY2"), c.typed[1]}, {field("txtR2"), c.typed[2]}});
        expectNoIntersectionMessage(c.name);
        EXPECT_EQ(results(), shown) << c.name;
    }
}

TEST_F(EnEn, EnterOrderAndTheReturnWithData1Fixed)
{
    for (const bool fixed : {false, true}) {
        openWith(3);
        if (fixed)
            click(screen, "Check1");
        EXPECT_EQ(enterInOrder({"0", "0", "10", "0", "10", "10"}),
                  QStringList({"txtX1", "txtY1", "txtR1", "txtX2", "txtY2", "txtR2"}));
        // With Data1 fixed the focus returns to txtX2, so moving to txtY1 does not leave txtX1 and
        // the results stay. Without it the focus is in txtX1, and leaving it empties them.
        EXPECT_EQ(focused(), fixed ? "txtX2" : "txtX1");
        // Leaving the first field begins new data and empties the results.
        focusTo(field("txtY1"));
        EXPECT_EQ(results().first().isEmpty(), !fixed) << fixed;
    }
}

TEST_F(EnEn, EndClosesTheScreen) { expectEndClosesTheScreen(); }

// --- Common tangents ---

class TwoEnSessen : public CircleScreen<frm2En_Sessen> {
protected:
    QStringList list() const
    {
        QStringList lines;
        // The list's rows are read in display order, including the header and the blank line.
        const auto* List1 = control<QListWidget>("List1");
        for (int i = 0; i < List1->count(); ++i)
            lines << List1->item(i)->text();
        return lines;
    }
};

// The circles of 2 about the origin and 1 about (10, 0) are 10 apart. The outer tangents meet them
// at sinθ = (2 − 1)/10: X = 0.2, Y = ±2√0.99 = ±1.990 on the first, and X = 10.1, Y = ±0.995 on
// the second. The inner tangents use (2 + 1)/10: X = 0.6, Y = ±1.908 and X = 9.7, Y = ±0.954.
const QStringList kApart{
    "  8点計算されました。",
    "",
    "  1           0.200           -1.990",
    "  2           0.200            1.990",
    "  3          10.100           -0.995",
    "  4          10.100            0.995",
    "  5           0.600           -1.908",
    "  6           0.600            1.908",
    "  7           9.700           -0.954",
    "  8           9.700            0.954",
};

TEST_F(TwoEnSessen, OpensWithAnEmptyList)
{
    expectOpensWith("２円に共通する接線", {"円中心 1", "半径 1", "円中心 2", "半径 2", "Ｘ                   Ｙ"}, 9, {});
    // This screen has no check box, so Data1 cannot be fixed and the focus always returns to txtX1
    // after a computation.
    EXPECT_EQ(screen->findChild<QCheckBox*>(), nullptr);
    EXPECT_TRUE(list().isEmpty());
}

TEST_F(TwoEnSessen, ListsThePointsOfContact)
{
    struct Case {
        const char* name;
        int16_t decimals;
        QStringList typed; // centre 1, radius 1, centre 2, radius 2
        QStringList lines;
    } const cases[] = {
        {"apart: eight points", 3, {"0", "0", "2", "10", "0", "1"}, kApart},
        {"crossing: the outer tangents", 6, {"-35100", "21400", "75.5", "-35020.123", "21460.456", "60.25"},
         {"  4点計算されました。", "", "  1  -35 045.802522    21 347.436863", "  2  -35 135.868436    21 466.435723",
          "  3  -34 976.872694    21 418.509921", "  4  -35 048.746487    21 513.472587"}},
        {"zone coordinates, apart", 3, {"-35100", "21400", "75.5", "-34850.789", "21612.345", "40.125"},
         {"  8点計算されました。", "", "  1     -35 045.111       21 348.159", "  2     -35 142.471       21 462.422",
          "  3     -34 821.618       21 584.794", "  4     -34 873.360       21 645.520",
          "  5     -35 033.894       21 363.528", "  6     -35 125.517       21 471.057",
          "  7     -34 837.228       21 574.581", "  8     -34 885.922       21 631.728"}},
        // Fault: touching circles typed to the millimetre got eight points or
        // "none" by the rounding of the distance between their centres.
        {"touching from outside, typed to the millimetre", 3,
         {"-35083.112", "21391.079", "2.002", "-35080.109", "21395.083", "3.003"},
         {"  4点計算されました。", "", "  1     -35 081.783       21 389.582", "  2     -35 084.921       21 391.936",
          "  3     -35 078.115       21 392.837", "  4     -35 082.823       21 396.368"}},
        {"a millimetre apart: eight points", 6, {"0", "0", "2", "3.001", "0", "1"},
         {"  8点計算されました。", "", "  1        0.666445        -1.885697", "  2        0.666445         1.885697",
          "  3        3.334222        -0.942848", "  4        3.334222         0.942848",
          "  5        1.999334        -0.051627", "  6        1.999334         0.051627",
          "  7        2.001333        -0.025813", "  8        2.001333         0.025813"}},
        {"touching from inside", 3, {"0", "0", "10", "5", "0", "5"}, {"", "計算点が存在しませんでした。"}},
        {"concentric", 3, {"5", "5", "10", "5", "5", "3"}, {"", "計算点が存在しませんでした。"}},
    };
    for (const Case& c : cases) {
        openWith(c.decimals);
        EXPECT_EQ(enterInOrder(c.typed), QStringList({"txtX1", "txtY1", "txtR1", "txtX2", "txtY2", "txtR2"}));
        EXPECT_EQ(focused(), "txtX1") << c.name;
        EXPECT_EQ(list(), c.lines) << c.name;
        EXPECT_TRUE(boxes.shown.empty()) << c.name;
    }
}

// Each computation adds its lines below those listed: leaving the second
// radius twice lists twice. Leaving the first field empties the list.
TEST_F(TwoEnSessen, ComputationsAddToTheListUntilNewDataBegins)
{
    // Only five values are typed, so the focus is left in txtR2 without a computation.
    enterInOrder({"0", "0", "2", "10", "0"});
    type(field("txtR2"), "1");
    focusTo(field("txtY2"));
    focusTo(field("txtR2"));
    focusTo(field("txtY2"));
    // Each time the focus leaves txtR2, the computation runs and appends its ten lines, so the two
    // departures give twenty lines.
    EXPECT_EQ(list(), kApart + kApart);
    type(field("txtR2"), "20");
    // A radius of 20 about (10, 0) holds the circle of 2 at distance 10 (20 − 2 > 10), so this
    // pass appends only the blank line and the no-points line after the twenty.
    focusTo(field("txtY2"));
    EXPECT_EQ(list().mid(20), QStringList({"", "計算点が存在しませんでした。"}));
    focusTo(field("txtX1"));
    focusTo(field("txtY1"));
    EXPECT_TRUE(list().isEmpty());
}

TEST_F(TwoEnSessen, ARunTimeErrorShowsTheErrorDialog)
{
    // Centres at −1E308 and 1E308 put the distance between them beyond the double range, so the
    // computation ends in the error dialog and lists nothing.
    enterInOrder({"-1E308", "0", "1", "1E308", "0", "1"});
    expectMessage("ｴﾗｰ", "ｴﾗｰ番号  6  ｴﾗｰが発生しました。", "overflow");
    EXPECT_TRUE(list().isEmpty());
}

TEST_F(TwoEnSessen, EndClosesTheScreen) { expectEndClosesTheScreen(); }

} // namespace
