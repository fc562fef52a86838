/*
 * Tests the intermediate-point screen for the three centreline kinds (1 straight, 2 simple curve,
 * 3 clothoid): captions and labels, the Enter focus chain, results against reference values in
 * three and six decimals, the error dialog on division by zero, the empty-input messages, the
 * emptying of results when some base fields are left, the clear buttons and the switch to six
 * decimals. Each test reopens the screen through the fixture's openKind, fills the base point with
 * enterPartBase, enterZoneBase or enterBase, then types the intermediate chainage into txtPTD,
 * which computes on Enter. Results are read in the fixed order L, X, Y, T, R, and message boxes
 * are checked through the fixture's boxes.shown record.
 */
#include "tests/road/screens/centreline_fixture.h"
#include "road/screens/frmRD_Tyukan.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The five result fields in the same order as results(); the captions test requires each to be
// read-only and right-aligned.
const char* const kResults[] = {"txtPL", "txtPX", "txtPY", "txtPT", "txtPR"};

class Tyukan : public CentrelineFixture<frmRD_Tyukan> {
protected:
    // Gives L, X, Y, T and R in that order; the R entry is empty except for kind 3 in every case
    // below.
    QStringList results() const { return texts({"txtPL", "txtPX", "txtPY", "txtPT", "txtPR"}); }
};

TEST_F(Tyukan, CaptionsAndLabelsOfEachKind)
{
    // Only the clothoid titles its base frame after the KA; the distance label changes for every
    // kind.
    struct Case {
        int16_t kind;
        const char *caption, *base, *distance;
    } const cases[] = {
        {1, "中心線 直線の中間点計算", "基点の要素", "直線長（±Ｌ）："},
        {2, "中心線 単曲線の中間点計算", "基点の要素", "曲線長（±Ｌ）："},
        {3, "中心線 クロソイド曲線の中間点計算", "ＫＡの要素", "緩和曲線長（±Ｌ）："},
    };
    for (const auto& c : cases) {
        openKind(c.kind);
        EXPECT_EQ(screen->windowTitle(), c.caption) << c.kind;
        EXPECT_EQ(control<QGroupBox>("fraBC")->title(), c.base) << c.kind;
        EXPECT_EQ(control<QLabel>("lblPL")->text(), c.distance) << c.kind;
        // The radius label and field appear only for kind 3, since only a clothoid point has a
        // radius that varies with its chainage.
        for (const char* name : {"lblPR", "txtPR"})
            EXPECT_EQ(shown(name), c.kind == 3) << c.kind << " " << name;
    }
    const struct {
        const char *name, *text;
    } labels[] = {
        {"lblKaku", " 角度入力：（ 35°4′23.″18 → 35.042318 ）"},
        {"lblPTD", "追加距離（TD）："},
        {"lblPX", "座標（Ｘ）："},
        {"lblPY", "座標（Ｙ）："},
        {"lblPT", "接線方向角（Ｔ）："},
        {"lblPR", "半径（±Ｒ）："},
    };
    for (const auto& l : labels)
        EXPECT_EQ(control<QLabel>(l.name)->text(), l.text) << l.name;
    EXPECT_EQ(control<QAbstractButton>("cmdPTDClear")->text(), "クリア");
    EXPECT_EQ(control<QGroupBox>("Frame3")->title(), "中間点の要素");
    EXPECT_EQ(control<QGroupBox>("Frame4")->title(), "計算結果");
    for (const char* name : kResults) {
        EXPECT_TRUE(field(name)->isReadOnly()) << name;
        EXPECT_TRUE(field(name)->alignment() & Qt::AlignRight) << name;
    }
}

TEST_F(Tyukan, EnterLeadsThroughTheBasePointToTheChainageWhichComputes)
{
    openKind(3);
    const char* const chain[] = {"txtR", "txtBCTD", "txtBCX", "txtBCY", "txtBCT", "txtPTD"};
    const char* const typed[] = {"100", "100", "1000", "2000", "30", "150"};
    // Stops one short so txtPTD, the last link, is typed on its own: Enter there keeps the focus
    // on it and computes instead of moving on.
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i) {
        type(field(chain[i]), typed[i]);
        pressEnter(field(chain[i]));
        EXPECT_EQ(focused(), chain[i + 1]);
    }
    type(field("txtPTD"), "150");
    pressEnter(field("txtPTD"));
    EXPECT_EQ(focused(), "txtPTD");
    // A = 100, base at chainage 100, point at 150: L = 50, the same X as the right-hand clothoid
    // row of PartCases.
    EXPECT_EQ(textOf(screen, "txtPX"), "      1 042.193   ");
    // The chainage is left as typed, not rewritten in the result format.
    EXPECT_EQ(field("txtPTD")->text(), "150");
}

// The Part's cases: base point at chainage 100, (1000, 2000), 30°, and the
// point at chainage 150 (or 50), with three decimals.
TEST_F(Tyukan, PartCases)
{
    // The curve rows check each other: ahead on a right-hand curve T = 30° + 14°19′26.202″ =
    // 44°19′26.202″, while ahead on a left-hand or behind on a right-hand curve T = 30° −
    // 14°19′26.202″ = 15°40′33.798″. A clothoid's R is A²/|L| with the sign of A: 100² / 50 = 200.
    struct Case {
        const char* name;
        int16_t kind;
        const char *R, *TD;
        QStringList results; // L, X, Y, T, and R on a clothoid
    } const cases[] = {
        {"straight", 1, "", "150",
         {"         50.000   ", "      1 043.301   ", "      2 025.000   ", "  30° 0′ 0.000″", ""}},
        {"straight, behind", 1, "", "50",
         {"        -50.000   ", "        956.699   ", "      1 975.000   ", "  30° 0′ 0.000″", ""}},
        {"right-hand curve", 2, "200", "150",
         {"         50.000   ", "      1 039.743   ", "      2 030.125   ", "  44°19′26.202″", ""}},
        {"left-hand curve", 2, "-200", "150",
         {"         50.000   ", "      1 045.960   ", "      2 019.356   ", "  15°40′33.798″", ""}},
        {"right-hand curve, behind", 2, "200", "50",
         {"        -50.000   ", "        954.040   ", "      1 980.644   ", "  15°40′33.798″", ""}},
        {"right-hand clothoid", 3, "100", "150",
         {"         50.000   ", "      1 042.193   ", "      2 026.763   ", "  37° 9′43.101″", "        200.000   "}},
        // The mirrored clothoid behind the KA keeps the turning sign of A.
        {"right-hand clothoid, behind", 3, "100", "50",
         {"        -50.000   ", "        957.807   ", "      1 973.237   ", "  37° 9′43.101″", "        200.000   "}},
        {"left-hand clothoid", 3, "-100", "150",
         {"         50.000   ", "      1 044.274   ", "      2 023.159   ", "  22°50′16.899″", "       -200.000   "}},
    };
    for (const auto& c : cases) {
        // Reopening per case keeps a previous case's fields and results from carrying over; an
        // empty boxes.shown means no message appeared.
        openKind(c.kind);
        enterPartBase(c.R);
        enterFields({{"txtPTD", c.TD}});
        EXPECT_EQ(results(), c.results) << c.name;
        EXPECT_TRUE(boxes.shown.empty()) << c.name;
    }
}

// A zone-sized alignment of each kind with six decimals: base point at
// chainage 1 234.567, (-34 567.123, 12 345.678), 47°15′23″. References: the
// exact straight, arc and clothoid (Gauss-Legendre quadrature in long double).
TEST_F(Tyukan, ZoneCoordinatesWithSixDecimals)
{
    // The clothoid radius follows the same rule as in the part cases: 180² / 100 = 324 ahead, and
    // 180² / 75.5 ≈ 429.139073 behind, negative because A is −180.
    struct Case {
        const char* name;
        int16_t kind;
        const char *R, *TD;
        QStringList results;
    } const cases[] = {
        {"straight", 1, "", "1334.567",
         {"     100.000000   ", " -34 499.251114   ", "  12 419.117820   ", "  47°15′23.000000″", ""}},
        {"right-hand curve", 2, "350", "1334.567",
         {"     100.000000   ", " -34 510.591006   ", "  12 427.752913   ", "  63°37′35.801785″", ""}},
        {"right-hand clothoid", 3, "180", "1334.567",
         {"     100.000000   ", " -34 503.183920   ", "  12 422.428533   ", "  56° 5′53.988618″",
          "     324.000000   "}},
        {"left-hand curve, behind", 2, "-350", "1159.067",
         {"     -75.500000   ", " -34 612.012576   ", "  12 285.154399   ", "  59°36′57.265348″", ""}},
        {"left-hand clothoid, behind", 3, "-180", "1159.067",
         {"     -75.500000   ", " -34 619.951571   ", "  12 291.775566   ", "  42°12′58.540713″",
          "    -429.139073   "}},
    };
    for (const auto& c : cases) {
        openKind(c.kind, 6);
        enterZoneBase(c.R);
        enterFields({{"txtPTD", c.TD}});
        EXPECT_EQ(results(), c.results) << c.name;
    }
}

// The split-angle routine reduces a direction once: T typed as 400 shows 40°.
TEST_F(Tyukan, StraightShowsItsDirectionThroughTheSplitAngle)
{
    openKind(1);
    // The arguments are R (empty for a straight), the base chainage, X, Y and T.
    enterBase("", "100", "1000", "2000", "400");
    enterFields({{"txtPTD", "150"}});
    EXPECT_EQ(textOf(screen, "txtPT"), "  40° 0′ 0.000″");
}

// At the KA itself (and with A = 0, or R = 0 on a curve) the radius divides
// by zero: the shared error dialog, and no result, not even the one of the
// chainage before; the chainage typed stays.
TEST_F(Tyukan, DivisionByZeroShowsTheErrorDialogAndNoResult)
{
    // At the KA the chainage typed equals the base chainage 100, so L = 0 and A²/L divides by
    // zero.
    struct Case {
        const char* name;
        int16_t kind;
        const char *R, *TD;
    } const cases[] = {
        {"clothoid at the KA", 3, "100", "100"},
        {"clothoid of parameter 0", 3, "0", "150"},
        {"curve of radius 0", 2, "0", "150"},
    };
    for (const auto& c : cases) {
        openKind(c.kind);
        // A valid radius and chainage first produce results, so the test can show the error leaves
        // none standing.
        enterPartBase("100");
        enterFields({{"txtPTD", "175"}});
        ASSERT_FALSE(textOf(screen, "txtPX").isEmpty()) << c.name;
        // The radius typed again empties the chainage and the results.
        type(field("txtR"), c.R);
        focusTo(field("txtBCTD"));
        enterFields({{"txtPTD", "175"}});
        // Discards any message the re-entry at 175 raised under the new radius, so exactly one
        // dialog is counted for the chainage typed next.
        boxes.shown.clear();
        type(field("txtPTD"), c.TD);
        pressEnter(field("txtPTD"));
        ASSERT_EQ(boxes.shown.size(), 1u) << c.name;
        EXPECT_TRUE(boxes.shown[0].text.startsWith("ｴﾗｰ番号  11  ｴﾗｰが発生しました。")) << c.name;
        EXPECT_EQ(boxes.shown[0].title, "ｴﾗｰ") << c.name;
        EXPECT_EQ(results(), QStringList(5, "")) << c.name;
        // Unlike leaving the radius, the error keeps the chainage in its field.
        EXPECT_EQ(field("txtPTD")->text(), c.TD) << c.name;
    }
}

// The intermediate chainage is asked for after the base point, once, with the
// focus on it.
TEST_F(Tyukan, EmptyChainageIsReportedAfterTheBasePoint)
{
    // A base field that is empty is reported first, with the focus on it; only when the base point
    // is complete does the missing chainage get its own message.
    struct Case {
        std::vector<const char*> empty;
        const char *message, *focus;
    } const cases[] = {
        {{"txtR"}, "単曲線の±半径を入力してください。", "txtR"},
        {{}, "中間点の追加距離を入力してください。", "txtPTD"},
    };
    for (const auto& c : cases) {
        openKind(2);
        enterPartBase("200");
        for (const char* name : c.empty)
            field(name)->setText("  ");
        boxes.shown.clear();
        // A lone space counts as an empty chainage.
        type(field("txtPTD"), " ");
        pressEnter(field("txtPTD"));
        ASSERT_EQ(boxes.shown.size(), 1u) << c.message;
        EXPECT_EQ(boxes.shown[0].text, c.message);
        EXPECT_EQ(focused(), c.focus) << c.message;
        EXPECT_EQ(results(), QStringList(5, "")) << c.message;
    }
}

TEST_F(Tyukan, LeavingTheRadiusOrAStraightsChainageEmptiesTheChainageAndResults)
{
    struct Case {
        int16_t kind;
        const char* left;
        bool empties;
    } const cases[] = {
        {3, "txtR", true}, {1, "txtBCTD", true}, {2, "txtBCTD", false}, {2, "txtBCX", false}, {1, "txtBCT", false},
    };
    // Only the radius of a clothoid and the base chainage of a straight empty the chainage and
    // results; the other base fields leave them.
    for (const auto& c : cases) {
        openKind(c.kind);
        enterPartBase("200");
        enterFields({{"txtPTD", "150"}});
        ASSERT_FALSE(textOf(screen, "txtPX").isEmpty());
        focusTo(field(c.left));
        // Appends "0" to the existing text, so the value changes before the field is left.
        QTest::keyClicks(field(c.left), "0");
        // Moving the focus to another base field is what counts as leaving; txtBCT moves to txtBCX
        // because the usual target is itself.
        focusTo(field(QString(c.left) == "txtBCT" ? "txtBCX" : "txtBCT"));
        EXPECT_EQ(field("txtPTD")->text().isEmpty(), c.empties) << c.kind << " " << c.left;
        EXPECT_EQ(textOf(screen, "txtPX").isEmpty(), c.empties) << c.kind << " " << c.left;
    }
}

TEST_F(Tyukan, ClearButtons)
{
    struct Case {
        int16_t kind;
        const char* button;
        std::vector<const char*> emptied, kept;
        const char* focus;
    } const cases[] = {
        {2, "cmdBCClear", {"txtR", "txtBCTD", "txtBCX", "txtBCY", "txtBCT", "txtPTD"}, {}, "txtR"},
        {1, "cmdBCClear", {"txtBCTD", "txtBCX", "txtBCY", "txtBCT", "txtPTD"}, {}, "txtBCTD"},
        {3, "cmdPTDClear", {"txtPTD"}, {"txtR", "txtBCTD", "txtBCX", "txtBCY", "txtBCT"}, "txtPTD"},
    };
    // On a straight the base clear puts the focus on txtBCTD, and txtR is not checked there.
    for (const auto& c : cases) {
        openKind(c.kind);
        enterPartBase("200");
        enterFields({{"txtPTD", "150"}});
        click(screen, c.button);
        for (const char* name : c.emptied)
            EXPECT_EQ(field(name)->text(), "") << c.button << " " << name;
        for (const char* name : c.kept)
            EXPECT_NE(field(name)->text(), "") << c.button << " " << name;
        EXPECT_EQ(results(), QStringList(5, "")) << c.button;
        EXPECT_EQ(focused(), c.focus) << c.button;
    }
}

// Six decimals apply from the next result on; the one shown stays.
TEST_F(Tyukan, SixDecimalsFromTheNextResult)
{
    openKind(2);
    enterPartBase("200");
    enterFields({{"txtPTD", "150"}});
    click(screen, "Option6");
    // Selecting six decimals does not recompute: the three-decimal X stays until the chainage is
    // entered again.
    EXPECT_EQ(textOf(screen, "txtPX"), "      1 039.743   ");
    enterFields({{"txtPTD", "150"}});
    EXPECT_EQ(textOf(screen, "txtPX"), "   1 039.742865   ");
}

} // namespace
