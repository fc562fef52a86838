/*
 * Drives the correction screen through its fields. The distance data g, m and D go in first, then
 * each side's instrument height, target height and angle. The correction x, corrected angle V' and
 * height difference dh are read back from read-only fields. Completing side 1 moves the focus to
 * txt_i2 and completing side 2 moves it back to txt_g, so the helpers are called in that order.
 * Failures are checked through the numbered heading of the captured dialog and through ErrFlag in
 * programValues, which behaves differently for the two sides.
 */
#include "tests/support/screen_fixture.h"
#include "core/screens/program_values.h"
#include "heights/screens/frmKoutei_Hosei.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

class KouteiHosei : public ScreenFixture<frmKoutei_Hosei> {
protected:
    void enterDistanceData(const QString& g, const QString& m, const QString& D)
    {
        enterFields({{"txt_g", g}, {"txt_m", m}, {"txt_D", D}});
    }
    // The side's instrument height, target height and angle, each with Enter.
    void enterSide1(const QString& i1, const QString& f2, const QString& V1)
    {
        enterFields({{"txt_i1", i1}, {"txt_f2", f2}, {"txt_V1", V1}});
    }
    void enterSide2(const QString& i2, const QString& f1, const QString& V2)
    {
        enterFields({{"txt_i2", i2}, {"txt_f1", f1}, {"txt_V2", V2}});
    }
    // Both helpers return x, V' and dh in that order, the same order as the side1 and side2 fields
    // of the cases.
    QStringList side1() const { return texts({"txt_x1", "txt_V12", "txt_dh1"}); }
    QStringList side2() const { return texts({"txt_x2", "txt_V22", "txt_dh2"}); }
    // Only the heading is compared because more text follows it. The dialog is cleared afterwards
    // so a later call again expects exactly one new dialog.
    void expectErrorDialog(int number)
    {
        ASSERT_EQ(boxes.shown.size(), 1u);
        // For number 11 the heading is "ｴﾗｰ番号  11  ｴﾗｰが発生しました。", with two spaces on each side of
        // the number.
        const QString head = QString("ｴﾗｰ番号  %1  ｴﾗｰが発生しました。").arg(number);
        EXPECT_TRUE(boxes.shown[0].text.startsWith(head)) << boxes.shown[0].text.toStdString();
        boxes.shown.clear();
    }
};

// The three result fields of a side that has no results.
const QStringList kEmpty(3, QString());

TEST_F(KouteiHosei, OpensEmptyWithItsFramesAndNotes)
{
    EXPECT_EQ(screen->windowTitle(), "高低角補正計算");
    EXPECT_EQ(focused(), "txt_g");
    for (const char* name : {"txt_g", "txt_m", "txt_D", "txt_i1", "txt_f2", "txt_V1", "txt_i2", "txt_f1", "txt_V2"})
        EXPECT_EQ(textOf(screen, name), "") << name;
    // Joining the two sides lets all six result fields be compared at once.
    EXPECT_EQ(side1() + side2(), kEmpty + kEmpty);
    for (const char* name : {"txt_x1", "txt_V12", "txt_dh1", "txt_x2", "txt_V22", "txt_dh2"})
        EXPECT_TRUE(field(name)->isReadOnly()) << name;
    QStringList frames;
    for (const QGroupBox* frame : screen->findChildren<QGroupBox*>())
        frames << frame->title();
    frames.sort();
    QStringList expected{"測距データ", "測距儀側データ", "反射鏡側データ", "計算結果", "要　図"};
    expected.sort();
    EXPECT_EQ(frames, expected);
    QStringList labels;
    for (const QLabel* label : screen->findChildren<QLabel*>())
        labels << label->text();
    for (const char* text : {"測距儀高(g)：", "反射鏡高(m)：", "測定距離(D)：", "器械高(i1)：", "目標高(f2)：", "高低角(V1)：",
                             "器械高(i2)：", "目標高(f1)：", "高低角(V2)：", "補正量(x1) ：", "高低角(V1')：",
                             "高低差(dh1)：", "補正量(x2) ：", "高低角(V2')：", "高低差(dh2)：",
                             "角度入力：（ +5°4′23″→  5.0423 )", "計算書はありません。"})
        EXPECT_TRUE(labels.contains(text)) << text;
}

TEST_F(KouteiHosei, BothSidesOfAnObservation)
{
    struct Case {
        const char* name;
        const char *g, *m, *D, *i1, *f2, *V1, *i2, *f1, *V2;
        QStringList side1, side2; // x, V', dh
    } const cases[] = {
        {"the worked example", "1.5", "1.6", "500", "1.4", "1.8", "5.0423", "1.45", "1.2", "-5.0423",
         {"-  0° 2′ 3″", "+  5° 2′20″", "    43.832  "}, {"+  0° 1′ 2″", "-  5° 3′21″", "   -43.947  "}},
        // Expected values from the stations drawn to scale (40 digits), not
        // from the correction's formula.
        {"drawn to scale", "1.62", "1.48", "312.456", "1.55", "2.1", "-3.1527", "1.38", "1.9", "3.1601",
         {"-  0° 7′35″", "-  3°23′ 2″", "   -18.296  "}, {"-  0° 4′10″", "+  3°11′51″", "    17.294  "}},
        {"heights that balance: no correction, shown with +", "1.5", "1.5", "100", "1.6", "1.6", "0.3", "1.5",
         "1.5", "-0.3", {"+  0° 0′ 0″", "+  0°30′ 0″", "     0.873  "}, {"+  0° 0′ 0″", "-  0°30′ 0″", "    -0.872  "}},
    };
    for (const auto& c : cases) {
        // Clearing between cases keeps one case's inputs from leaking into the next.
        click(screen, "cmdDataClear");
        enterDistanceData(c.g, c.m, c.D);
        enterSide1(c.i1, c.f2, c.V1);
        EXPECT_EQ(side1(), c.side1) << c.name;
        // A successful side 1 moves the focus on to side 2's first field.
        EXPECT_EQ(focused(), "txt_i2") << c.name;
        enterSide2(c.i2, c.f1, c.V2);
        EXPECT_EQ(side2(), c.side2) << c.name;
        EXPECT_EQ(focused(), "txt_g") << c.name;
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(KouteiHosei, FieldsAreRewrittenWithTheirDecimals)
{
    struct Case {
        const char* name;
        const char* typed;
        const char* rewritten;
    } const cases[] = {
        {"txt_g", "1.5", "1.500"},    {"txt_m", "abc", "0.000"},       {"txt_D", "1234.56789", "1234.568"},
        {"txt_i1", "-.5", "-0.500"},   {"txt_f2", "", "0.000"},        {"txt_i2", "1 2", "12.000"},
        {"txt_f1", "1.2345", "1.235"},
        // Cut to the ten columns of its number text, the value would change.
        {"txt_D", "123456789.5", "123456789.500"},
    };
    for (const auto& c : cases) {
        type(field(c.name), c.typed);
        // Leaving a field is forced by focusing another one. txt_g needs a different target, since
        // focusing itself would not leave it.
        focusTo(field(c.name == std::string("txt_g") ? "txt_m" : "txt_g"));
        // Each field is rewritten with three decimals. "abc" and a blank become "0.000", "1 2"
        // drops its space and becomes "12.000", and "1.2345" rounds to "1.235".
        EXPECT_EQ(textOf(screen, c.name), c.rewritten) << c.name;
    }
    // The angles with 4 decimals: V1 on Enter only, V2 on leaving.
    type(field("txt_V1"), "5");
    focusTo(field("txt_g"));
    // Leaving V1 without Enter neither rewrites it nor computes side 1.
    EXPECT_EQ(textOf(screen, "txt_V1"), "5");
    EXPECT_EQ(side1(), kEmpty);
    type(field("txt_V1"), "5");
    pressEnter(field("txt_V1"));
    EXPECT_EQ(textOf(screen, "txt_V1"), "5.0000");
    type(field("txt_V2"), "-5.04231");
    focusTo(field("txt_g"));
    // V2 is rewritten on leaving and rounded to four decimals: "-5.04231" becomes "-5.0423".
    EXPECT_EQ(textOf(screen, "txt_V2"), "-5.0423");
}

TEST_F(KouteiHosei, TakingTheFocusInAnInstrumentHeightEmptiesThatSidesResults)
{
    enterDistanceData("1.5", "1.6", "500");
    enterSide1("1.4", "1.8", "5.0423");
    enterSide2("1.45", "1.2", "-5.0423");
    // Only side 1 is emptied; side 2's dh stays as computed.
    focusTo(field("txt_i1"));
    EXPECT_EQ(side1(), kEmpty);
    EXPECT_EQ(side2()[2], "   -43.947  ");
    focusTo(field("txt_i2"));
    EXPECT_EQ(side2(), kEmpty);
}

// A failed side-1 computation flagged the error for good: every later success
// on side 1 sent the focus back to txt_g instead of on to side 2.
TEST_F(KouteiHosei, ASuccessAfterAFailureGoesOnToSide2)
{
    // A distance of 0 makes side 1 fail with error 11.
    enterDistanceData("1.5", "1.6", "0");
    enterSide1("1.4", "1.8", "5.0423");
    expectErrorDialog(11);
    EXPECT_EQ(focused(), "txt_g");
    EXPECT_EQ(side1(), kEmpty);
    // Unlike side 2, a failure on side 1 leaves ErrFlag at 1.
    EXPECT_EQ(programValues().ErrFlag, 1);

    enterDistanceData("1.5", "1.6", "500");
    enterSide1("1.4", "1.8", "5.0423");
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(side1()[0], "-  0° 2′ 3″");
    EXPECT_EQ(focused(), "txt_i2");
    // The following success sets ErrFlag back to 0.
    EXPECT_EQ(programValues().ErrFlag, 0);
}

TEST_F(KouteiHosei, ImpossibleSide2ShowsTheErrorAndReturnsToTheFirstField)
{
    struct Case {
        const char* name;
        const char *D, *i2;
        int number;
    } const cases[] = {
        {"no distance", "0", "1.45", 11},
        {"no distance, heights that balance: 0 / 0", "0", "1.5", 6},
        {"heights further apart than the distance", "0.1", "9", 5},
    };
    for (const auto& c : cases) {
        // g, m and f1 are all 1.5, so D and i2 alone decide the error. For example, D 0 with i2
        // 1.5 gives error 6 instead of 11.
        enterDistanceData("1.5", "1.5", c.D);
        enterSide2(c.i2, "1.5", "5");
        expectErrorDialog(c.number);
        EXPECT_EQ(focused(), "txt_g") << c.name;
        // A failure on side 2 leaves ErrFlag at 0.
        EXPECT_EQ(programValues().ErrFlag, 0) << c.name;
        EXPECT_EQ(side2(), kEmpty) << c.name;
    }
}

TEST_F(KouteiHosei, DataClearEmptiesEverything)
{
    enterDistanceData("1.5", "1.6", "500");
    enterSide1("1.4", "1.8", "5.0423");
    click(screen, "cmdDataClear");
    for (const char* name : {"txt_g", "txt_m", "txt_D", "txt_i1", "txt_f2", "txt_V1", "txt_i2", "txt_f1", "txt_V2"})
        EXPECT_EQ(textOf(screen, name), "") << name;
    EXPECT_EQ(side1(), kEmpty);
    EXPECT_EQ(focused(), "txt_g");
}

} // namespace
