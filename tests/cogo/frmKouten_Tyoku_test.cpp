/*
 * Drives the frmKouten_Tyoku screen as a user would, through ScreenFixture. Each test sets
 * programValues().KeisanSyurui and KeisanKeta, reopens the screen, types into fields, and presses
 * Enter or moves the focus. It then checks the labels, the visible fields and diagram, the results
 * in txtPX and txtPY, the focus, and the message boxes recorded in boxes.shown. The helpers route
 * typed texts by the screen's own Enter order, so a change to that order changes which field each
 * case fills. Each message check empties boxes.shown, so later cases in a loop count only their
 * own boxes.
 */
#include "tests/support/screen_fixture.h"
#include "cogo/screens/frmKouten_Tyoku.h"
#include "cogo/screens/intersection_diagram.h"
#include "core/screens/program_values.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The four diagram group boxes; for each kind exactly one of them is expected to be visible.
const char* const kDiagramFrames[] = {"fra2Ten_2Hou", "fra3Ten_1Hou", "fra3Ten_Tyoku", "fra4Ten"};
// Two empty strings: the texts of txtPX and txtPY when no result is shown.
const QStringList kNoResults(2, QString());
// Kind 5 in its Enter order: the diagonals of a square of 10 crossing at (5, 5).
const QStringList kCrossingDiagonals{"0", "0", "10", "10", "0", "10", "10", "0"};

// Fixture whose screen member is a frmKouten_Tyoku; the helpers below build on ScreenFixture's
// field, type, focusTo, pressEnter and texts.
class KoutenTyoku : public ScreenFixture<frmKouten_Tyoku> {
protected:
    // The screen as the catalogue opens it for kind with decimals in force.
    void openKind(int16_t kind, int16_t decimals = 3)
    {
        // Both values are set before reopen, so the new screen opens with them; the layout checks
        // below depend on that.
        programValues().KeisanSyurui = kind;
        programValues().KeisanKeta = decimals;
        reopen();
    }
    // Returns the texts of txtPX and then txtPY, in that order, for comparison with kNoResults or
    // an expected pair.
    QStringList results() const { return texts({"txtPX", "txtPY"}); }
    // Types each text where the focus is and presses Enter, from txtX1 on:
    // the screen's own Enter order decides which field takes which text.
    // The names of the fields typed in, in order.
    QStringList enterInOrder(const QStringList& typed)
    {
        // Starting at txtX1 makes the walk begin at the head of the Enter chain, whatever field
        // had the focus before.
        focusTo(field("txtX1"));
        QStringList order;
        for (const QString& text : typed) {
            // The target is read from the application focus rather than chosen by the test, so the
            // returned list records where Enter actually went.
            QWidget* focus = QApplication::focusWidget();
            order << focus->objectName();
            QTest::keyClicks(focus, text);
            // The Enter after the last text is what computes in the cases below; the focus then
            // moves to txtX1, or to txtX3 with Data1 fixed.
            pressEnter(focus);
        }
        return order;
    }
    // The crossing diagonals of kind 5 computed by leaving txtY4 for txtY1,
    // so that no field that begins a line is left afterwards.
    void computeLeavingTxtY4ForTxtY1()
    {
        // Enters the first seven texts, which leaves the focus on txtY4.
        enterInOrder(kCrossingDiagonals.mid(0, 7));
        // txtY4 is typed without Enter, so the computation comes from the focus leaving it in the
        // next step.
        type(field("txtY4"), kCrossingDiagonals.last());
        // txtY1 is chosen because visiting txtX1 or txtX3 clears the result (see
        // BeginningANewLineClearsTheResult), while txtY1 keeps it shown.
        focusTo(field("txtY1"));
    }
    void expectNoIntersectionMessage(const char* name)
    {
        // The ASSERT stops the helper when the count differs, which keeps the index below in
        // range.
        ASSERT_EQ(boxes.shown.size(), 1u) << name;
        EXPECT_EQ(boxes.shown[0].text, "交点が存在しませんでした。") << name;
        EXPECT_EQ(boxes.shown[0].title, "エラー") << name;
        EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Critical) << name;
        // Emptying the record lets the next case in a loop count its boxes from zero.
        boxes.shown.clear();
    }
};

// Checks each kind's caption, row labels, visible fields and diagram frame just after opening.
TEST_F(KoutenTyoku, OpensWithTheLayoutOfItsKind)
{
    struct Case {
        int16_t kind;
        const char* caption;
        const char *row2, *row3, *row4;
        bool y2, x4, y4, angleNote;
        const char* diagram;
    } const cases[] = {
        {1, "２点２方向角の交点", "方向角１", "２点目", "方向角２", false, true, false, true, "fra2Ten_2Hou"},
        {2, "３点１方向角の交点", "２点目", "３点目", "方向角２", true, true, false, true, "fra3Ten_1Hou"},
        {3, "３点直交の交点", "２点目", "頂　点", nullptr, true, false, false, false, "fra3Ten_Tyoku"},
        {5, "４点交点", "２点目", "３点目", "４点目", true, true, true, false, "fra4Ten"},
        // A number the catalogue never writes opens the most general kind.
        {0, "４点交点", "２点目", "３点目", "４点目", true, true, true, false, "fra4Ten"},
    };
    // Each case reopens, so no state carries over from one kind to the next.
    for (const auto& c : cases) {
        openKind(c.kind);
        EXPECT_EQ(screen->objectName(), "frmKouten_Tyoku");
        EXPECT_EQ(screen->windowTitle(), c.caption) << c.kind;
        EXPECT_EQ(child<QLabel>(screen, "lbl_1")->text(), "１点目") << c.kind;
        EXPECT_EQ(child<QLabel>(screen, "lbl_2")->text(), c.row2) << c.kind;
        EXPECT_EQ(child<QLabel>(screen, "lbl_3")->text(), c.row3) << c.kind;
        // lbl_4 is hidden for kind 3, whose row4 is null; its text is checked only when it is
        // shown.
        EXPECT_EQ(child<QLabel>(screen, "lbl_4")->isVisible(), c.row4 != nullptr) << c.kind;
        if (c.row4) {
            EXPECT_EQ(child<QLabel>(screen, "lbl_4")->text(), c.row4) << c.kind;
        }
        // These five fields are visible in every kind.
        for (const char* always : {"txtX1", "txtY1", "txtX2", "txtX3", "txtY3"})
            EXPECT_TRUE(field(always)->isVisible()) << c.kind << " " << always;
        EXPECT_EQ(field("txtY2")->isVisible(), c.y2) << c.kind;
        EXPECT_EQ(field("txtX4")->isVisible(), c.x4) << c.kind;
        EXPECT_EQ(field("txtY4")->isVisible(), c.y4) << c.kind;
        EXPECT_EQ(child<QLabel>(screen, "lblKaku")->isVisible(), c.angleNote) << c.kind;
        for (const char* frame : kDiagramFrames)
            EXPECT_EQ(child<QGroupBox>(screen, frame)->isVisible(), QString(frame) == c.diagram) << c.kind << frame;
        // The diagram is looked up inside the one visible frame, which also proves that it sits in
        // that frame.
        auto* diagram = child<QGroupBox>(screen, c.diagram)->findChild<IntersectionDiagram*>();
        ASSERT_NE(diagram, nullptr) << c.kind;
        // Kind 0 is expected to draw as kind 5, matching its fra4Ten layout.
        EXPECT_EQ(diagram->kind(), c.kind == 0 ? 5 : c.kind);
        EXPECT_FALSE(child<QCheckBox>(screen, "Check1")->isChecked()) << c.kind;
        EXPECT_EQ(focused(), "txtX1") << c.kind;
        EXPECT_EQ(results(), kNoResults) << c.kind;
    }
}

// Checks fixed captions, label texts, frame titles, and that the result fields are read-only.
TEST_F(KoutenTyoku, CaptionsAndLabels)
{
    struct Caption {
        const char* name;
        const char* text;
    } const captions[] = {{"Check1", "Data1 固定"}, {"Option3", "３位"}, {"Option6", "６位"}, {"cmdEnd", "終了"}};
    for (const auto& c : captions)
        EXPECT_EQ(child<QAbstractButton>(screen, c.name)->text(), c.text) << c.name;
    QStringList labels;
    // Label texts are gathered from all QLabel children, so the check holds whatever the labels
    // are named.
    for (const QLabel* label : screen->findChildren<QLabel*>())
        labels << label->text();
    for (const char* text : {"計算桁小数点以下 ：", "Ｘ", "Ｙ", "Ｘ =", "Ｙ =", " 角度入力：（ 35°4′23.″18 → 35.042318 ）"})
        EXPECT_TRUE(labels.contains(text)) << text;
    QStringList frames;
    for (const QGroupBox* frame : screen->findChildren<QGroupBox*>())
        if (!frame->title().isEmpty())
            frames << frame->title();
    EXPECT_EQ(frames, QStringList({"入力データ", "Data1", "Data2", "計算結果"}));
    for (const char* name : {"txtPX", "txtPY"})
        EXPECT_TRUE(field(name)->isReadOnly()) << name;
}

TEST_F(KoutenTyoku, TheDecimalsInForceAreChosenAndAChoiceHoldsForTheProgram)
{
    // Opening with 6 decimals in force checks Option6.
    openKind(5, 6);
    EXPECT_TRUE(child<QRadioButton>(screen, "Option6")->isChecked());
    click(screen, "Option3");
    // A click writes KeisanKeta at once, without a reopen.
    EXPECT_EQ(programValues().KeisanKeta, 3);
    click(screen, "Option6");
    EXPECT_EQ(programValues().KeisanKeta, 6);
    EXPECT_EQ(focused(), "txtX1");
}

// Expected texts are right aligned, with a space between groups of three digits and a trailing
// space. Perpendicular foot: the line from (0, 0) to (10, 0) and the apex (5, 7) give a foot at
// (5, 0). A line and a direction: from (5, 5) at 315° the point moves as (5 + t, 5 − t) and meets
// Y = 0 at (10, 0).
TEST_F(KoutenTyoku, IntersectionOfEachKind)
{
    struct Case {
        const char* name;
        int16_t kind, decimals;
        QStringList typed; // in the Enter order of the kind
        const char *X, *Y;
    } const cases[] = {
        {"four points", 5, 3, kCrossingDiagonals, "          5.000 ", "          5.000 "},
        {"two directions of 45 and 135", 1, 3, {"0", "0", "45.0000", "0", "10", "135.0000"}, "          5.000 ",
         "          5.000 "},
        {"a line and a direction of 315", 2, 3, {"0", "0", "10", "0", "5", "5", "315"}, "         10.000 ",
         "          0.000 "},
        {"perpendicular foot", 3, 3, {"0", "0", "10", "0", "5", "7"}, "          5.000 ", "          0.000 "},
        // Fault: a meeting at the origin was taken for "no intersection".
        {"four points meeting at the origin", 5, 3, {"-10", "-10", "10", "10", "-10", "10", "10", "-10"},
         "          0.000 ", "          0.000 "},
        {"two directions meeting at the origin", 1, 3, {"-10", "-10", "45", "-10", "10", "135"}, "          0.000 ",
         "          0.000 "},
        {"a line and a direction meeting at the origin", 2, 3, {"-10", "-10", "10", "10", "-10", "10", "135"},
         "          0.000 ", "          0.000 "},
        {"perpendicular foot at the origin", 3, 3, {"-10", "0", "10", "0", "0", "7"}, "          0.000 ",
         "          0.000 "},
        // Zone coordinates (reference: an independent 40-digit computation).
        {"zone, two directions", 1, 3, {"-34567.123", "12345.678", "47.15", "-34000.456", "12800.789", "200.3"},
         "    -34 223.516 ", "     12 717.390 "},
        {"zone, two directions, 6 decimals", 1, 6,
         {"-34567.123", "12345.678", "47.15", "-34000.456", "12800.789", "200.3"}, " -34 223.515541 ",
         "  12 717.390455 "},
        {"zone, a line and a direction", 2, 3,
         {"-34567.123", "12345.678", "-34012.345", "12987.654", "-34400.111", "12900.222", "95.073"},
         "    -34 370.755 ", "     12 572.910 "},
        {"zone, a line and a direction, 6 decimals", 2, 6,
         {"-34567.123", "12345.678", "-34012.345", "12987.654", "-34400.111", "12900.222", "95.073"},
         " -34 370.755235 ", "  12 572.910140 "},
        {"zone, perpendicular foot", 3, 3,
         {"-34567.123", "12345.678", "-34012.345", "12987.654", "-34400.111", "12900.222"}, "    -34 221.378 ",
         "     12 745.766 "},
        {"zone, perpendicular foot, 6 decimals", 3, 6,
         {"-34567.123", "12345.678", "-34012.345", "12987.654", "-34400.111", "12900.222"}, " -34 221.378045 ",
         "  12 745.765897 "},
        {"zone, four points", 5, 3,
         {"-34567.123", "12345.678", "-34012.345", "12987.654", "-34400.111", "12900.222", "-34300.999", "12500.333"},
         "    -34 330.525 ", "     12 619.463 "},
        {"zone, four points, 6 decimals", 5, 6,
         {"-34567.123", "12345.678", "-34012.345", "12987.654", "-34400.111", "12900.222", "-34300.999", "12500.333"},
         " -34 330.525294 ", "  12 619.463278 "},
        // Fault: a slope form lost the digits of lines nearly along the Y axis (110.000000, 5 555.551).
        {"nearly along the Y axis", 5, 6, {"100000", "-50000", "100000.001", "150000", "99900", "10", "100100", "210"},
         " 100 000.000251 ", "     110.000251 "},
        {"both nearly along the Y axis", 5, 3,
         {"100000", "-50000", "100000.001", "150000", "100000", "0", "100000.003", "60000"}, "    100 000.000 ",
         "      5 555.556 "},
    };
    for (const auto& c : cases) {
        // Each case reopens, so the decimals and the kind apply to that case alone.
        openKind(c.kind, c.decimals);
        enterInOrder(c.typed);
        EXPECT_EQ(results(), QStringList({c.X, c.Y})) << c.name;
        EXPECT_EQ(boxes.shown.size(), 0u) << c.name;
        // With Data1 free, computing returns the focus to txtX1 and shows no message.
        EXPECT_EQ(focused(), "txtX1") << c.name;
    }
}

// Each case must end with exactly one no-intersection box and no result.
TEST_F(KoutenTyoku, LinesThatDoNotMeetGiveTheNoIntersectionMessage)
{
    struct Case {
        const char* name;
        int16_t kind;
        QStringList typed;
    } const cases[] = {
        {"parallel lines", 5, {"0", "0", "10", "10", "0", "5", "10", "15"}},
        {"the same direction reversed", 1, {"0", "0", "45", "5", "0", "225"}},
        {"a direction parallel to the line", 2, {"0", "0", "10", "10", "0", "5", "45"}},
        // Fault: coincident points define no line, yet an arbitrary line through them was met.
        {"points 1 and 2 coincide", 5, {"2", "3", "2", "3", "0", "0", "10", "10"}},
        {"points 3 and 4 coincide", 5, {"0", "0", "10", "10", "4", "-3", "4", "-3"}},
        {"line points coincide, with a direction", 2, {"3", "4", "3", "4", "0", "10", "90"}},
        {"line points coincide, perpendicular", 3, {"3", "4", "3", "4", "0", "10"}},
    };
    for (const auto& c : cases) {
        openKind(c.kind);
        enterInOrder(c.typed);
        expectNoIntersectionMessage(c.name);
        // Results stay empty because each case opens a fresh screen.
        EXPECT_EQ(results(), kNoResults) << c.name;
    }
}

// A failed computation leaves the previous result on screen rather than emptying it.
TEST_F(KoutenTyoku, ParallelLinesKeepTheResultShown)
{
    computeLeavingTxtY4ForTxtY1();
    ASSERT_EQ(results(), QStringList({"          5.000 ", "          5.000 "}));
    type(field("txtY4"), "20"); // line 3-4 now parallel to line 1-2
    focusTo(field("txtY1"));
    expectNoIntersectionMessage("parallel");
    EXPECT_EQ(results(), QStringList({"          5.000 ", "          5.000 "}));
}

// Runs each kind with Data1 free and fixed: the Enter order is the same both times, and only the
// field that takes the focus after computing differs.
TEST_F(KoutenTyoku, EnterOrderOfEachKindAndTheReturnWithData1Fixed)
{
    struct Case {
        int16_t kind;
        QStringList typed;
        QStringList order;
    } const cases[] = {
        {1, {"0", "0", "45", "0", "10", "135"}, {"txtX1", "txtY1", "txtX2", "txtX3", "txtY3", "txtX4"}},
        {2, {"0", "0", "10", "0", "5", "5", "315"}, {"txtX1", "txtY1", "txtX2", "txtY2", "txtX3", "txtY3", "txtX4"}},
        {3, {"0", "0", "10", "0", "5", "7"}, {"txtX1", "txtY1", "txtX2", "txtY2", "txtX3", "txtY3"}},
        {5, kCrossingDiagonals, {"txtX1", "txtY1", "txtX2", "txtY2", "txtX3", "txtY3", "txtX4", "txtY4"}},
    };
    for (const auto& c : cases) {
        for (const bool fixed : {false, true}) {
            openKind(c.kind);
            if (fixed) {
                // Clicking Check1 returns the focus to txtX1, so the walk still starts there.
                click(screen, "Check1");
                EXPECT_EQ(focused(), "txtX1") << c.kind;
            }
            EXPECT_EQ(enterInOrder(c.typed), c.order) << c.kind;
            EXPECT_EQ(focused(), fixed ? "txtX3" : "txtX1") << c.kind << " fixed " << fixed;
            EXPECT_NE(results(), kNoResults) << c.kind;
            // After Enter computes, the last field still holds its typed text unchanged.
            EXPECT_EQ(field(c.order.last().toLatin1().constData())->text(), c.typed.last()) << c.kind;
        }
    }
}

// With Data1 fixed a series of second lines meets the same first line.
TEST_F(KoutenTyoku, Data1FixedIntersectsASeriesOfSecondLines)
{
    // Fixing Data1 before typing makes the computation return the focus to txtX3.
    click(screen, "Check1");
    enterInOrder(kCrossingDiagonals);
    EXPECT_EQ(results(), QStringList({"          5.000 ", "          5.000 "}));
    ASSERT_EQ(focused(), "txtX3");
    // The second line, from (0, 4) to (4, 0), meets the fixed line Y = X at (2, 2).
    enter({{field("txtX3"), "0"}, {field("txtY3"), "4"}, {field("txtX4"), "4"}, {field("txtY4"), "0"}});
    EXPECT_EQ(results(), QStringList({"          2.000 ", "          2.000 "}));
    // The fixed Data1 fields keep their texts through both computations.
    EXPECT_EQ(texts({"txtX1", "txtY1", "txtX2", "txtY2"}), QStringList({"0", "0", "10", "10"}));
    EXPECT_EQ(focused(), "txtX3");
}

TEST_F(KoutenTyoku, BeginningANewLineClearsTheResult)
{
    for (const char* start : {"txtX1", "txtX3"}) {
        computeLeavingTxtY4ForTxtY1();
        // Leaving txtY1 for txtY2 keeps the result shown.
        focusTo(field("txtY2"));
        ASSERT_NE(results(), kNoResults) << "leaving txtY1 keeps it";
        focusTo(field(start));
        // Visiting the start field and leaving it again empties both results.
        focusTo(field("txtY2"));
        EXPECT_EQ(results(), kNoResults) << start;
    }
}

TEST_F(KoutenTyoku, LeavingAFieldRewritesItAsTheNumberItReadsAs)
{
    // "007.50" reads as 7.5 and is written back as "7.5".
    type(field("txtY1"), "007.50");
    focusTo(field("txtX2"));
    EXPECT_EQ(field("txtY1")->text(), "7.5");
    // The space is ignored and the trailing letters are dropped, giving "1234".
    type(field("txtX2"), "1 234abc");
    focusTo(field("txtY2"));
    EXPECT_EQ(field("txtX2")->text(), "1234");
}

TEST_F(KoutenTyoku, CoordinatesBeyondTheDoubleRangeShowTheErrorDialog)
{
    // The first line runs from X = -1E308 to X = 1E308, so its X extent is beyond the double
    // range.
    enterInOrder({"-1E308", "0", "1E308", "1", "0", "0", "1", "1"});
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "ｴﾗｰ");
    // Only the start of the text is checked; the rest is not fixed by this test.
    EXPECT_TRUE(boxes.shown[0].text.startsWith("ｴﾗｰ番号  6  ｴﾗｰが発生しました。"));
    EXPECT_EQ(results(), kNoResults);
    boxes.shown.clear();
    // reactivate comes before typing again, and the second computation shows that the screen goes
    // on working.
    reactivate(screen);
    enterInOrder(kCrossingDiagonals);
    EXPECT_EQ(results(), QStringList({"          5.000 ", "          5.000 "}));
}

TEST_F(KoutenTyoku, EndClosesTheScreen)
{
    // The QPointer becomes null if the screen is deleted, so the check passes whether cmdEnd
    // deletes or hides it.
    QPointer<frmKouten_Tyoku> alive(screen);
    click(screen, "cmdEnd");
    // Lets queued events run before the check.
    QApplication::processEvents();
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());
}

} // namespace
