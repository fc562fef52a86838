/*
 * Drives the planned-height screen. First the intersection point goes in: grade i1, chainage,
 * height, grade i2 and curve length VCL. Then each chainage typed into txtTD yields a planned
 * height. When the chainage lies on the curve, the grade-line height and y are shown as well.
 * lblCment prompts for the next field at each step, so the tests check the prompt together with
 * the focus, which widgets are shown and where txtFH sits. A blank intersection field and equal
 * grades are reported through captured message boxes.
 */
#include "tests/support/screen_fixture.h"
#include "heights/screens/frmRD_JyudanPlan.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Prompts shared by several tests.
const char* const kPromptTD = "求点の追加距離を入力してください。";
const char* const kPromptDone = "求点の計画高が求まりました。\n続いて、求点の追加距離を入力してください。";

class JyudanPlan : public ScreenFixture<frmRD_JyudanPlan> {
protected:
    QString prompt() const { return control<QLabel>("lblCment")->text(); }
    // QWidget::isVisible is false when any parent is hidden, not only when the widget itself is.
    bool shown(const char* name) const { return control<QWidget>(name)->isVisible(); }
    // The IP at chainage 100, height 50, with a curve of 60 m between the grades.
    void enterIp(const QString& i1, const QString& i2, const QString& vcl = "60")
    {
        // The curve is centred on the IP, so with VCL 60 it runs from chainage 70 to 130. Filling
        // VCL last leads the focus on to txtTD.
        enterFields({{"txti1", i1}, {"txtTD0", "100"}, {"txtFH0", "50"}, {"txti2", i2}, {"txtVCL", vcl}});
    }
    void enterChainage(const QString& td) { enterFields({{"txtTD", td}}); }
    // txtSezaru, txtY, txtFH.
    QStringList results() const { return texts({"txtSezaru", "txtY", "txtFH"}); }
};

TEST_F(JyudanPlan, OpensEmptyWithThePromptOfTheFirstGrade)
{
    EXPECT_EQ(screen->windowTitle(), "縦断測量 計画高の計算");
    EXPECT_EQ(focused(), "txti1");
    EXPECT_EQ(prompt(), "起点側 計画勾配（ｉ１）を入力してください。");
    for (const char* name : {"lblVCR", "txtVCR", "lblSezaru", "txtSezaru", "lblY", "txtY"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_TRUE(shown("txtFH"));
    for (const char* name : {"txtVCR", "txtSezaru", "txtY", "txtFH"})
        EXPECT_TRUE(field(name)->isReadOnly()) << name;
    for (const char* name : {"txti1", "txtTD0", "txtFH0", "txti2", "txtVCL", "txtTD", "txtFH"})
        EXPECT_EQ(textOf(screen, name), "") << name;
}

TEST_F(JyudanPlan, EnterLeadsFieldByFieldWithItsPrompt)
{
    const struct {
        const char* field;
        const char* prompt;
    } chain[] = {
        {"txtTD0", "交点の追加距離を入力してください。"},
        {"txtFH0", "交点の計画高を入力してください。"},
        {"txti2", "終点側 計画勾配（ｉ２）を入力してください。"},
        {"txtVCL", "縦断曲線長（ＶＣＬ）を入力してください。"},
        {"txtTD", kPromptTD},
    };
    QWidget* from = field("txti1");
    for (const auto& step : chain) {
        type(from, "1.5");
        pressEnter(from);
        EXPECT_EQ(focused(), step.field);
        EXPECT_EQ(prompt(), step.prompt) << step.field;
        from = field(step.field);
    }
}

TEST_F(JyudanPlan, PlannedHeightOnAndOffTheCurve)
{
    struct Case {
        const char* name;
        const char *i1, *i2, *td;
        bool onCurve;
        QStringList results; // grade line, y and planned height on the curve; the planned height off it
    } const cases[] = {
        {"crest", "2", "-3", "90", true, {"  49.800", "   0.167", "  49.633"}},
        {"sag: y unsigned, the height above the grade", "-2", "3", "90", true, {"  50.200", "   0.167", "  50.367"}},
        {"exactly at the end of the curve", "2", "-3", "130", true, {"  49.100", "   0.000", "  49.100"}},
        {"beyond the curve", "2", "-3", "140", false, {"  48.800"}},
    };
    for (const auto& c : cases) {
        click(screen, "cmdClear");
        enterIp(c.i1, c.i2);
        enterChainage(c.td);
        // On the curve all three results are compared; off it only txtFH is, since the other two
        // are hidden.
        EXPECT_EQ(c.onCurve ? results() : texts({"txtFH"}), c.results) << c.name;
        for (const char* name : {"lblSezaru", "txtSezaru", "lblY", "txtY"})
            EXPECT_EQ(shown(name), c.onCurve) << c.name << ' ' << name;
        EXPECT_EQ(prompt(), kPromptDone) << c.name;
        // Ready for the next chainage: its text selected, to be typed over.
        EXPECT_EQ(focused(), "txtTD") << c.name;
        // The selected text equals the chainage just typed, so the next chainage types over it.
        EXPECT_EQ(field("txtTD")->selectedText(), c.td) << c.name;
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// On the curve the planned height sits under the grade-line height; off it, it
// moves up into that row.
TEST_F(JyudanPlan, PlannedHeightMovesBetweenItsTwoRows)
{
    enterIp("2", "-3");
    enterChainage("90");
    // Processing events lets any pending moves be applied before the y positions are read.
    QApplication::processEvents();
    const int gradeRow = field("txtSezaru")->y();
    const int belowRow = field("txtFH")->y();
    EXPECT_GT(belowRow, gradeRow);
    // The label moves by the same offset as its field, so lblFH stays level with txtFH.
    EXPECT_EQ(control<QLabel>("lblFH")->y(), control<QLabel>("lblSezaru")->y() + belowRow - gradeRow);

    enterChainage("140");
    QApplication::processEvents();
    EXPECT_EQ(field("txtFH")->y(), gradeRow);
    EXPECT_EQ(control<QLabel>("lblFH")->y(), control<QLabel>("lblSezaru")->y());

    // Chainage 100 is on the curve again, so txtFH returns to the lower row.
    enterChainage("100");
    QApplication::processEvents();
    EXPECT_EQ(field("txtFH")->y(), belowRow);
}

TEST_F(JyudanPlan, TheChainageIsRewrittenOnEnterOnlyAndNotSelectedOnTakingTheFocus)
{
    enterFields({{"txti1", "2"}, {"txtTD0", "100"}, {"txtFH0", "50"}, {"txti2", "-3"}});
    // setText fills txtTD without typing into it, so the text is present but has not been entered.
    field("txtTD")->setText("090.0");
    enterFields({{"txtVCL", "60"}});
    EXPECT_EQ(focused(), "txtTD");
    EXPECT_TRUE(field("txtTD")->selectedText().isEmpty());
    EXPECT_EQ(prompt(), kPromptTD);
    focusTo(field("txti1"));
    // Leaving txtTD does not rewrite it; only Enter does, and then "090.0" becomes "90".
    EXPECT_EQ(textOf(screen, "txtTD"), "090.0");
    type(field("txtTD"), "090.0");
    pressEnter(field("txtTD"));
    EXPECT_EQ(textOf(screen, "txtTD"), "90");
}

TEST_F(JyudanPlan, ABlankFieldOfTheIpIsAskedForWithItsPrompt)
{
    struct Case {
        const char* blank;
        const char* message;
    } const cases[] = {
        {"txti1", "起点側 計画勾配（ｉ１）を入力してください。"},
        {"txtTD0", "交点の追加距離を入力してください。"},
        {"txtFH0", "交点の計画高を入力してください。"},
        {"txti2", "終点側 計画勾配（ｉ２）を入力してください。"},
        {"txtVCL", "縦断曲線長（ＶＣＬ）を入力してください。"},
    };
    for (const auto& c : cases) {
        click(screen, "cmdClear");
        enterIp("2", "-3");
        // Two spaces count as blank.
        field(c.blank)->setText("  ");
        enterChainage("90");
        ASSERT_EQ(boxes.shown.size(), 1u) << c.blank;
        EXPECT_EQ(boxes.shown[0].text, c.message);
        EXPECT_EQ(boxes.shown[0].title, "データエラー");
        EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Critical);
        // The focus goes to the blank field, and no planned height is written.
        EXPECT_EQ(focused(), c.blank);
        EXPECT_EQ(textOf(screen, "txtFH"), "") << c.blank;
        boxes.shown.clear();
    }
}

TEST_F(JyudanPlan, RadiusShownOnLeavingTheCurveLength)
{
    enterFields({{"txti1", "2"}, {"txtTD0", "100"}, {"txtFH0", "50"}, {"txti2", "-3"}});
    EXPECT_FALSE(shown("txtVCR"));
    // "060.0" is rewritten to "60". The radius then appears as 60 / (0.02 + 0.03) = 1200.
    enterFields({{"txtVCL", "060.0"}});
    EXPECT_EQ(textOf(screen, "txtVCL"), "60");
    EXPECT_TRUE(shown("lblVCR"));
    EXPECT_TRUE(shown("txtVCR"));
    EXPECT_EQ(textOf(screen, "txtVCR"), "1200");

    // New grades: the radius of the old ones goes until the curve length is left again.
    type(field("txti2"), "-1");
    focusTo(field("txtVCL"));
    EXPECT_EQ(textOf(screen, "txtVCR"), "");
    focusTo(field("txtTD"));
    // With i2 of -1 the radius becomes 60 / 0.03 = 2000, but only after VCL is left.
    EXPECT_EQ(textOf(screen, "txtVCR"), "2000");
    type(field("txti1"), "3");
    focusTo(field("txtTD0"));
    // Changing i1 also clears the radius.
    EXPECT_EQ(textOf(screen, "txtVCR"), "");
}

TEST_F(JyudanPlan, EqualGradesLeaveNoRadius)
{
    enterIp("2", "-3");
    ASSERT_EQ(textOf(screen, "txtVCR"), "1200");
    type(field("txti2"), "2");
    focusTo(field("txtVCL"));
    // With both grades at 2 there is no difference between them, and leaving VCL shows error 11
    // instead of a radius.
    focusTo(field("txtTD"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("ｴﾗｰ番号  11  ｴﾗｰが発生しました。")) << boxes.shown[0].text.toStdString();
    EXPECT_EQ(textOf(screen, "txtVCR"), "");
}

TEST_F(JyudanPlan, ClearEmptiesEverythingAndStartsAgain)
{
    enterIp("2", "-3");
    enterChainage("90");
    // Clearing also hides the radius and the on-curve rows and puts the first prompt back.
    click(screen, "cmdClear");
    for (const char* name : {"txti1", "txtTD0", "txtFH0", "txti2", "txtVCL", "txtTD", "txtY", "txtFH"})
        EXPECT_EQ(textOf(screen, name), "") << name;
    for (const char* name : {"lblVCR", "txtVCR", "lblSezaru", "txtSezaru", "lblY", "txtY"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_EQ(prompt(), "起点側 計画勾配（ｉ１）を入力してください。");
    EXPECT_EQ(focused(), "txti1");
}

} // namespace
