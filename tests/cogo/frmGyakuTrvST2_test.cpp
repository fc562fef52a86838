/*
 * Tests a screen that, when txtY2 is left, computes the distance and direction angle from the base
 * point (txtX1, txtY1) to the sight point (txtX2, txtY2). The results go into the read-only fields
 * txtPS and txtPT. The three modes differ in where focus goes after txtY2, in which of cmdNEXT and
 * cmdKitenHenkou are shown, and in which left fields clear the result: Option1 is single, Option2
 * radial and Option3 continuous. Opt3 and Opt6 set the shared programValues().KeisanKeta to 3 or 6
 * decimals, and opening the screen resets it to 3. The fixture helpers type text, press Enter,
 * move focus and record message boxes.
 */
#include "tests/support/screen_fixture.h"
#include "cogo/screens/frmGyakuTrvST2.h"
#include "core/screens/program_values.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

class GyakuTrv : public ScreenFixture<frmGyakuTrvST2> {
protected:
    QPushButton* button(const char* name) const { return control<QPushButton>(name); }
    QStringList inputs() const { return texts({"txtX1", "txtY1", "txtX2", "txtY2"}); }
    QStringList results() const { return texts({"txtPS", "txtPT"}); }
    // Fills the four fields in Enter order, so leaving txtY2 at the end triggers the computation.
    void enterPoints(const QString& x1, const QString& y1, const QString& x2, const QString& y2)
    {
        enterFields({{"txtX1", x1}, {"txtY1", y1}, {"txtX2", x2}, {"txtY2", y2}});
    }
    void enterSight(const QString& x2, const QString& y2) { enterFields({{"txtX2", x2}, {"txtY2", y2}}); }
};

const QStringList kEmpty2(2, QString());
const QStringList kEmpty4(4, QString());

TEST_F(GyakuTrv, OpensInSingleModeWithThreeDecimals)
{
    // The value is set to 6 before reopening to show that opening forces it back to 3, whatever
    // the previous value was.
    programValues().KeisanKeta = 6;
    reopen();
    EXPECT_EQ(screen->objectName(), "frmGyakuTrvST2");
    EXPECT_EQ(screen->windowTitle(), "逆座標（Ｓ・Ｔ）計算");
    EXPECT_EQ(programValues().KeisanKeta, 3);
    EXPECT_TRUE(child<QRadioButton>(screen, "Option1")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(screen, "Opt3")->isChecked());
    EXPECT_FALSE(button("cmdNEXT")->isVisible());
    EXPECT_FALSE(button("cmdKitenHenkou")->isVisible());
    // The result fields are read-only but stay enabled.
    for (const char* name : {"txtPS", "txtPT"}) {
        EXPECT_TRUE(field(name)->isReadOnly()) << name;
        EXPECT_TRUE(field(name)->isEnabled()) << name;
    }
    EXPECT_EQ(inputs(), kEmpty4);
    EXPECT_EQ(results(), kEmpty2);
}

TEST_F(GyakuTrv, CaptionsAndLabels)
{
    struct Caption {
        const char* name;
        const char* text;
    } const captions[] = {{"Option1", "単独"}, {"Option2", "放射"},   {"Option3", "連続"},         {"Opt3", "３位"},
                          {"Opt6", "６位"},    {"cmdNEXT", "次へ"}, {"cmdKitenHenkou", "基点変更"}, {"cmdEnd", "終了"}};
    for (const auto& c : captions)
        EXPECT_EQ(child<QAbstractButton>(screen, c.name)->text(), c.text) << c.name;

    QStringList labels;
    // All label texts on the screen are gathered, and the test checks only that the expected ones
    // are present, so extra labels do not fail it.
    for (const QLabel* label : screen->findChildren<QLabel*>())
        labels << label->text();
    for (const char* text : {"計算の種類 ：", "計算桁小数点以下 ：", "Ｘ", "Ｙ", "基点 ：", "視点 ：", "距  離 =", "方向角 ="})
        EXPECT_TRUE(labels.contains(text)) << text;
    QStringList frames;
    for (const QGroupBox* frame : screen->findChildren<QGroupBox*>())
        frames << frame->title();
    // Exactly two frames are expected, in the order findChildren returns them.
    EXPECT_EQ(frames, QStringList({"入力データ", "計算結果"}));
}

TEST_F(GyakuTrv, DistanceAndDirectionInTheChosenDecimals)
{
    // Direction is measured from +X toward +Y, and the angle is shown as degrees, minutes and
    // seconds. For example, (0,0) to (-3000,-4000) gives a distance of 5000 and 233°7'48.368475".
    // In "blanks and letters", "1 000" reads as 1000 and "1 100 m" as 1100, while "abc" and ""
    // read as 0, so dx is 100 and dy is 0.
    struct Case {
        const char* name;
        bool sixDecimals;
        const char *x1, *y1, *x2, *y2;
        const char *distance, *direction;
    } const cases[] = {
        {"north-east", false, "0", "0", "100", "100", "      141.421", "     45  0  0"},
        {"north-east, 6 decimals", true, "0", "0", "100", "100", "       141.421356", "  45  0  0.000000"},
        {"one point twice", false, "12.5", "-3", "12.5", "-3", "        0.000", "      0  0  0"},
        {"one point twice, 6 decimals", true, "12.5", "-3", "12.5", "-3", "         0.000000", "   0  0  0.000000"},
        {"due east", false, "10", "10", "10", "20", "       10.000", "     90  0  0"},
        {"due south", false, "10", "10", "0", "10", "       10.000", "    180  0  0"},
        {"due west", false, "10", "10", "10", "0", "       10.000", "    270  0  0"},
        {"digit groups", false, "-1000", "-2000", "2000", "2000", "    5 000.000", "     53  7 48"},
        {"third quadrant, 6 decimals", true, "0", "0", "-3000", "-4000", "     5 000.000000", " 233  7 48.368475"},
        {"blanks and letters in the fields", false, "1 000", "abc", "1 100 m", "", "      100.000", "      0  0  0"},
    };
    for (const auto& c : cases) {
        click(screen, c.sixDecimals ? "Opt6" : "Opt3");
        enterPoints(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(results(), QStringList({c.distance, c.direction})) << c.name;
        EXPECT_EQ(focused(), "txtX1") << c.name;
    }
}

TEST_F(GyakuTrv, EnterOrderAndTheLastFieldOfEachMode)
{
    struct Case {
        const char* mode;
        const char* afterLastField;
        bool nextShown, changeBaseShown;
    } const cases[] = {
        {"Option1", "txtX1", false, false},
        {"Option2", "txtX2", false, true},
        {"Option3", "cmdNEXT", true, true},
    };
    for (const auto& c : cases) {
        click(screen, c.mode);
        const char* order[] = {"txtX1", "txtY1", "txtX2", "txtY2"};
        // Only the first three fields are walked here, because the fourth field's Enter target
        // depends on the mode.
        for (int i = 0; i < 3; ++i) {
            type(field(order[i]), "1");
            pressEnter(field(order[i]));
            EXPECT_EQ(focused(), order[i + 1]) << c.mode;
        }
        EXPECT_EQ(results(), kEmpty2) << c.mode; // computed only when txtY2 is left
        type(field("txtY2"), "2");
        pressEnter(field("txtY2"));
        EXPECT_EQ(inputs(), QStringList({"1", "1", "1", "2"})) << c.mode; // Enter inserts nothing
        EXPECT_EQ(focused(), c.afterLastField) << c.mode;
        // (1,1) to (1,2) is a move of 1 along +Y, which gives a distance of 1 and 90°.
        EXPECT_EQ(results(), QStringList({"        1.000", "     90  0  0"})) << c.mode;
        EXPECT_EQ(button("cmdNEXT")->isVisible(), c.nextShown) << c.mode;
        EXPECT_EQ(button("cmdKitenHenkou")->isVisible(), c.changeBaseShown) << c.mode;
    }
}

// The fields keep their texts as typed: nothing rewrites them when they are left.
TEST_F(GyakuTrv, LeavingAFieldKeepsItsText)
{
    enterPoints("007.50", "+1e1", "abc", "1 000");
    EXPECT_EQ(inputs(), QStringList({"007.50", "+1e1", "abc", "1 000"}));
    // Read as 7.5, 10, 0 and 1000, the points give dx = -7.5 and dy = 990. The distance is
    // sqrt(980156.25) ≈ 990.028, and the angle is 90° plus atan(7.5/990) ≈ 90°26'3".
    EXPECT_EQ(results(), QStringList({"      990.028", "     90 26  3"}));
}

TEST_F(GyakuTrv, LeavingTheBasePointClearsTheResultInSingleModeOnly)
{
    struct Case {
        const char* mode;
        bool cleared;
    } const cases[] = {{"Option1", true}, {"Option2", false}, {"Option3", false}};
    for (const auto& c : cases) {
        click(screen, c.mode);
        enter({{field("txtX1"), "0"}, {field("txtY1"), "0"}, {field("txtX2"), "100"}});
        type(field("txtY2"), "100");
        // Moving focus out of txtY2 is enough to compute; no Enter is needed.
        focusTo(field("txtX1")); // leaving txtY2 computes
        ASSERT_NE(results(), kEmpty2) << c.mode;
        // Focus enters txtX1 and then leaves it for txtY1, so the leave of txtX1 is what gets
        // tested.
        focusTo(field("txtX1"));
        focusTo(field("txtY1"));
        EXPECT_EQ(results() == kEmpty2, c.cleared) << c.mode;

        // Leaving the sight point clears it in every mode.
        enterSight("100", "100");
        ASSERT_NE(results(), kEmpty2) << c.mode;
        // Here txtX2 is entered and left without a change, and that alone clears the result.
        focusTo(field("txtX2"));
        focusTo(field("txtY1"));
        EXPECT_EQ(results(), kEmpty2) << c.mode;
    }
}

TEST_F(GyakuTrv, ChoosingAModeEmptiesAllSixFields)
{
    struct Case {
        const char* from;
        const char* to;
        const char* focus; // the single mode leaves the focus on its button
    } const cases[] = {{"Option1", "Option2", "txtX1"}, {"Option2", "Option3", "txtX1"},
                       {"Option3", "Option1", "Option1"}, {"Option1", "Option3", "txtX1"}};
    for (const auto& c : cases) {
        click(screen, c.from);
        enterPoints("1", "2", "3", "4");
        ASSERT_NE(results(), kEmpty2) << c.from;
        click(screen, c.to);
        EXPECT_EQ(inputs(), kEmpty4) << c.to;
        EXPECT_EQ(results(), kEmpty2) << c.to;
        EXPECT_EQ(focused(), c.focus) << c.to;
        // Right after a mode change the base-change button is hidden even in Option2 and Option3;
        // it appears only after a computation.
        EXPECT_FALSE(button("cmdKitenHenkou")->isVisible()) << c.to;
    }
}

TEST_F(GyakuTrv, RadialModeMeasuresEverySightPointFromTheSameBase)
{
    click(screen, "Option2");
    // The base stays at (100,100). The sight (200,100) gives 100 at 0°, and later (100,50) gives
    // 50 at 270°.
    enterPoints("100", "100", "200", "100");
    EXPECT_EQ(results(), QStringList({"      100.000", "      0  0  0"}));
    EXPECT_EQ(focused(), "txtX2");
    type(field("txtX2"), "100");
    pressEnter(field("txtX2"));
    EXPECT_EQ(results(), kEmpty2); // the previous result goes when txtX2 is left
    type(field("txtY2"), "50");
    pressEnter(field("txtY2"));
    EXPECT_EQ(results(), QStringList({"       50.000", "    270  0  0"}));
    EXPECT_EQ(textsOf(screen, {"txtX1", "txtY1"}), QStringList({"100", "100"}));

    // 基点変更 starts again with a new base point and stays.
    click(screen, "cmdKitenHenkou");
    EXPECT_EQ(inputs(), kEmpty4);
    EXPECT_EQ(results(), kEmpty2);
    EXPECT_EQ(focused(), "txtX1");
    EXPECT_TRUE(button("cmdKitenHenkou")->isVisible());
}

TEST_F(GyakuTrv, ContinuousNextCarriesTheSightPointAsTyped)
{
    click(screen, "Option3");
    // Read as 1000.5 and 7.5, the sight gives a distance of sqrt(1001056.5) ≈ 1000.528 and an
    // angle of atan(7.5/1000.5) ≈ 0°25'46".
    enterPoints("0", "0", "1 000.50", "007.5");
    EXPECT_EQ(focused(), "cmdNEXT");
    EXPECT_EQ(results(), QStringList({"    1 000.528", "      0 25 46"}));

    pressEnter(button("cmdNEXT")); // Enter on the focused button clicks it
    // Next copies the sight texts unchanged into the base fields, then empties the sight fields
    // and the results.
    EXPECT_EQ(inputs(), QStringList({"1 000.50", "007.5", "", ""}));
    EXPECT_EQ(results(), kEmpty2);
    EXPECT_EQ(focused(), "txtX2");

    enterSight("1000.5", "107.5");
    EXPECT_EQ(results(), QStringList({"      100.000", "     90  0  0"}));
    click(screen, "cmdNEXT");
    EXPECT_EQ(inputs(), QStringList({"1000.5", "107.5", "", ""}));
    EXPECT_EQ(focused(), "txtX2");
}

// The decimals hold from the next computation on; a shown result stays.
TEST_F(GyakuTrv, ChangingTheDecimalsDoesNotRecompute)
{
    click(screen, "Option3");
    enterPoints("0", "0", "100", "100");
    click(screen, "Opt6");
    EXPECT_EQ(programValues().KeisanKeta, 6);
    // Choosing the decimals moves focus back to txtX1.
    EXPECT_EQ(focused(), "txtX1");
    EXPECT_EQ(results(), QStringList({"      141.421", "     45  0  0"}));
    enterSight("100", "100");
    EXPECT_EQ(results(), QStringList({"       141.421356", "  45  0  0.000000"}));
    click(screen, "Opt3");
    EXPECT_EQ(programValues().KeisanKeta, 3);
}

TEST_F(GyakuTrv, CoordinatesTooFarApartShowTheErrorDialogAndNoResult)
{
    struct Case {
        const char* name;
        const char *x1, *x2;
    } const cases[] = {
        {"the difference overflows", "-1E308", "1E308"},
        {"the square of the difference overflows", "0", "1E200"},
    };
    // Radial mode keeps the base fields, so only txtX1 and the sight need retyping in each case.
    click(screen, "Option2");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enterPoints("0", "0", "100", "100");
        ASSERT_NE(results(), kEmpty2);
        type(field("txtX1"), c.x1);
        enterSight(c.x2, "1");
        ASSERT_EQ(boxes.shown.size(), 1u) << c.name;
        EXPECT_EQ(boxes.shown[0].title, "ｴﾗｰ") << c.name;
        EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Critical) << c.name;
        EXPECT_TRUE(boxes.shown[0].text.startsWith("ｴﾗｰ番号  6  ｴﾗｰが発生しました。")) << c.name;
        EXPECT_EQ(results(), kEmpty2) << c.name;
        // After the error box, the shared error flag must be back at 0, or later computations
        // could be affected.
        EXPECT_EQ(programValues().ErrFlag, 0) << c.name;
        // The recorded boxes are cleared so that the next case can again assert exactly one box.
        boxes.shown.clear();
    }
    // The screen goes on working.
    type(field("txtX1"), "0");
    enterSight("0", "1");
    EXPECT_EQ(results(), QStringList({"        1.000", "     90  0  0"}));
}

TEST_F(GyakuTrv, EndClosesTheScreen)
{
    // The QPointer becomes null if the screen is deleted, so the test accepts either deletion or
    // hiding.
    QPointer<frmGyakuTrvST2> alive(screen);
    click(screen, "cmdEnd");
    QApplication::processEvents();
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());
}

} // namespace
