#include "tests/road/screens/centreline_fixture.h"
#include "road/screens/frmRD_Suisen.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

const QStringList kNoResults(5, QString());
const char* const kNoFoot = "垂線の足が求まりませんでした。";

class Suisen : public CentrelineFixture<frmRD_Suisen> {
protected:
    // The arbitrary point, typed with Enter: leaving its Y computes.
    void enterPoint(const QString& X, const QString& Y) { enterFields({{"txtNiniX", X}, {"txtNiniY", Y}}); }
    QStringList results() const { return texts({"txtPTD", "txtPX", "txtPY", "txtPT", "txtPW"}); }
};

TEST_F(Suisen, CaptionsAndLabelsOfEachKind)
{
    struct Case {
        int16_t kind;
        const char *caption, *base;
    } const cases[] = {
        {1, "任意点より中心線の直線に垂線を下ろす", "基点の要素"},
        {2, "任意点より中心線の単曲線に垂線を下ろす", "ＢＣの要素"},
        {3, "任意点より中心線のクロソイド曲線に垂線を下ろす", "ＫＡの要素"},
    };
    for (const auto& c : cases) {
        openKind(c.kind);
        EXPECT_EQ(screen->windowTitle(), c.caption) << c.kind;
        EXPECT_EQ(control<QGroupBox>("fraBC")->title(), c.base) << c.kind;
    }
    const struct {
        const char *name, *text;
    } labels[] = {
        {"lblKaku", "角度入力：（ 35°4′23.″18 → 35.042318 ）"},
        {"lblNiniX", "座標（Ｘ）："},
        {"lblNiniY", "座標（Ｙ）："},
        {"lblPTD", "追加距離（ＴＤ）："},
        {"lblPT", "接線方向角（Ｔ）："},
        {"lblPW", "シフト量（Ｗ）："},
        {"lblSayuu", " Ｒ ： 右側   Ｌ ： 左側"},
    };
    for (const auto& l : labels)
        EXPECT_EQ(control<QLabel>(l.name)->text(), l.text) << l.name;
    EXPECT_EQ(control<QAbstractButton>("cmdNiniClear")->text(), "クリア");
    EXPECT_EQ(control<QGroupBox>("Frame3")->title(), "任意点座標");
    EXPECT_EQ(control<QGroupBox>("Frame4")->title(), "計算結果");
    for (const char* name : {"txtPTD", "txtPX", "txtPY", "txtPT", "txtPW"}) {
        EXPECT_TRUE(field(name)->isReadOnly()) << name;
        EXPECT_TRUE(field(name)->alignment() & Qt::AlignRight) << name;
    }
}

// Enter leads through the base point to the arbitrary point; from its Y it
// goes back to its X, and leaving the Y computes: point after point.
TEST_F(Suisen, EnterLeadsToTheArbitraryPointAndBackForTheNext)
{
    openKind(2);
    const char* const chain[] = {"txtR", "txtBCTD", "txtBCX", "txtBCY", "txtBCT", "txtNiniX", "txtNiniY", "txtNiniX"};
    const char* const typed[] = {"200", "100", "1000", "2000", "30", "1040", "2040"};
    for (std::size_t i = 0; i < std::size(typed); ++i) {
        type(field(chain[i]), typed[i]);
        pressEnter(field(chain[i]));
        EXPECT_EQ(focused(), chain[i + 1]);
    }
    EXPECT_EQ(textOf(screen, "txtPTD"), "        157.333   ");
    enterPoint("990", "1990");
    EXPECT_EQ(textOf(screen, "txtPTD"), "         86.605   ");
    EXPECT_EQ(focused(), "txtNiniX");
}

// The Part's cases: base point at chainage 100, (1000, 2000), 30°, three
// decimals. Fault: the foot just behind the BC (990, 1990) had a chainage
// almost a full circle ahead (1 343.242); it lies 13.4 m behind the BC.
TEST_F(Suisen, PartCases)
{
    struct Case {
        const char* name;
        int16_t kind;
        const char *R, *X, *Y;
        QStringList results; // TD, X, Y, T, W
    } const cases[] = {
        {"straight, ahead on the left", 1, "", "1050", "2010",
         {"        148.301   ", "      1 041.830   ", "      2 024.151   ", "  30° 0′ 0.000″", "L 16.340   "}},
        {"straight, behind on the right", 1, "", "950", "2030",
         {"         71.699   ", "        975.490   ", "      1 985.849   ", "  30° 0′ 0.000″", "R 50.981   "}},
        {"on the straight", 1, "", "1025", "2014.433757",
         {"        128.868   ", "      1 025.000   ", "      2 014.434   ", "  30° 0′ 0.000″", "R 0.000   "}},
        {"0.4 mm on the left of the straight", 1, "", "1025.0002", "2014.433411",
         {"        128.868   ", "      1 025.000   ", "      2 014.434   ", "  30° 0′ 0.000″", "L 0.000   "}},
        {"inside a right-hand curve", 2, "200", "1040", "2040",
         {"        157.333   ", "      1 044.894   ", "      2 035.344   ", "  46°25′28.982″", "R 6.755   "}},
        {"outside a left-hand curve", 2, "-200", "1040", "2040",
         {"        149.855   ", "      1 045.821   ", "      2 019.317   ", "  15°43′ 3.434″", "R 21.487   "}},
        {"just behind the BC", 2, "200", "990", "1990",
         {"         86.605   ", "        988.184   ", "      1 993.696   ", "  26° 9′45.740″", "L 4.118   "}},
        {"right-hand clothoid", 3, "100", "1040", "2040",
         {"        156.668   ", "      1 047.436   ", "      2 030.883   ", "  39°11′58.337″", "R 11.765   "}},
        {"left-hand clothoid", 3, "-100", "1040", "2040",
         {"        152.387   ", "      1 046.480   ", "      2 024.072   ", "  22° 8′15.984″", "R 17.196   "}},
        {"on the clothoid", 3, "100", "1042.193156", "2026.763173",
         {"        150.000   ", "      1 042.193   ", "      2 026.763   ", "  37° 9′43.101″", "R 0.000   "}},
    };
    for (const auto& c : cases) {
        openKind(c.kind);
        enterPartBase(c.R);
        enterPoint(c.X, c.Y);
        EXPECT_EQ(results(), c.results) << c.name;
        EXPECT_TRUE(boxes.shown.empty()) << c.name;
    }
}

// A zone-sized alignment of each kind with six decimals: base point at
// chainage 1 234.567, (-34 567.123, 12 345.678), 47°15′23″. References: the
// nearest point of the exact straight, arc and clothoid (a search of 20 000
// samples refined by bisection on the offset along the tangent, in long
// double).
TEST_F(Suisen, ZoneCoordinatesWithSixDecimals)
{
    struct Case {
        const char* name;
        int16_t kind;
        const char *R, *X, *Y;
        QStringList results;
    } const cases[] = {
        {"straight", 1, "", "-34480.321", "12460.987",
         {"   1 378.163876   ", " -34 469.661092   ", "  12 451.135287   ", "  47°15′23.000000″", "R 14.515161   "}},
        {"right-hand curve", 2, "350", "-34480.321", "12460.987",
         {"   1 376.118382   ", " -34 494.383562   ", "  12 465.986527   ", "  70°25′43.195372″", "L 14.924842   "}},
        {"left-hand curve", 2, "-350", "-34480.321", "12420.987",
         {"   1 348.825531   ", " -34 477.368354   ", "  12 415.560655   ", "  28°33′ 7.246241″", "R 6.177648   "}},
        {"right-hand clothoid", 3, "180", "-34480.321", "12460.987",
         {"   1 379.343324   ", " -34 481.262088   ", "  12 461.410154   ", "  65°47′21.338151″", "L 1.031846   "}},
        {"left-hand clothoid, the foot behind the KA", 3, "-180", "-34610.456", "12290.123",
         {"   1 164.889606   ", " -34 615.665252   ", "  12 295.716343   ", "  42°57′49.248313″", "L 7.643415   "}},
    };
    for (const auto& c : cases) {
        openKind(c.kind, 6);
        enterZoneBase(c.R);
        enterPoint(c.X, c.Y);
        EXPECT_EQ(results(), c.results) << c.name;
    }
}

// Faults: R = 0 gave the base point as the foot, and a clothoid point beyond
// the centre of curvature ran the search off to an overflow or never let it
// end. Neither has a foot: the message, and the result of the point before
// is not left standing.
TEST_F(Suisen, NoFootShowsTheMessageAndNoResult)
{
    struct Case {
        const char* name;
        int16_t kind;
        const char *R, *X, *Y;
    } const cases[] = {
        {"curve of radius 0", 2, "0", "1040", "2040"},
        {"clothoid, far beyond the centre of curvature", 3, "100", "1000", "2400"},
    };
    for (const auto& c : cases) {
        openKind(c.kind);
        enterPartBase(c.R == QString("0") ? "200" : c.R);
        enterPoint("1040", "2040");
        ASSERT_NE(results(), kNoResults) << c.name;
        if (c.R == QString("0")) {
            type(field("txtR"), "0");
            focusTo(field("txtBCTD"));
        }
        enterPoint(c.X, c.Y);
        ASSERT_EQ(boxes.shown.size(), 1u) << c.name;
        EXPECT_EQ(boxes.shown[0].text, kNoFoot) << c.name;
        EXPECT_EQ(boxes.shown[0].title, "エラー") << c.name;
        EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Critical) << c.name;
        EXPECT_EQ(results(), kNoResults) << c.name;
        EXPECT_EQ(focused(), "txtNiniX") << c.name;
        boxes.shown.clear();
    }
}

TEST_F(Suisen, ClothoidOfParameterZeroShowsTheErrorDialog)
{
    openKind(3);
    enterPartBase("0");
    enterPoint("1040", "2040");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("ｴﾗｰ番号  11  ｴﾗｰが発生しました。")) << boxes.shown[0].text.toStdString();
    EXPECT_EQ(results(), kNoResults);
    EXPECT_EQ(focused(), "txtNiniX");
}

// The arbitrary point's X is asked for after the base point, with the focus
// on it. (Its Y is rewritten as a number when it is left, before the
// calculation that leaving it starts, so it is never empty there.)
TEST_F(Suisen, EmptyArbitraryPointIsReportedAfterTheBasePoint)
{
    struct Case {
        std::vector<const char*> empty;
        const char *message, *focus;
    } const cases[] = {
        {{"txtBCX", "txtNiniX"}, "ＢＣのＸ座標を入力してください。", "txtBCX"},
        {{"txtNiniX"}, "任意点のＸ座標を入力してください。", "txtNiniX"},
    };
    for (const auto& c : cases) {
        openKind(2);
        enterPartBase("200");
        enterFields({{"txtNiniX", "1040"}});
        for (const char* name : c.empty)
            field(name)->setText("  ");
        boxes.shown.clear();
        focusTo(field("txtNiniX"));
        ASSERT_EQ(boxes.shown.size(), 1u) << c.message;
        EXPECT_EQ(boxes.shown[0].text, c.message);
        EXPECT_EQ(focused(), c.focus) << c.message;
        EXPECT_EQ(results(), kNoResults) << c.message;
    }
}

TEST_F(Suisen, ClearButtons)
{
    struct Case {
        int16_t kind;
        const char* button;
        std::vector<const char*> emptied, kept;
        const char* focus;
    } const cases[] = {
        {2, "cmdBCClear", {"txtR", "txtBCTD", "txtBCX", "txtBCY", "txtBCT", "txtNiniX", "txtNiniY"}, {}, "txtR"},
        {1, "cmdBCClear", {"txtBCTD", "txtBCX", "txtBCY", "txtBCT", "txtNiniX", "txtNiniY"}, {}, "txtBCTD"},
        {3, "cmdNiniClear", {"txtNiniX", "txtNiniY"}, {"txtR", "txtBCTD", "txtBCX", "txtBCY", "txtBCT"}, "txtNiniX"},
    };
    for (const auto& c : cases) {
        openKind(c.kind);
        enterPartBase("200");
        enterPoint("1040", "2040");
        click(screen, c.button);
        for (const char* name : c.emptied)
            EXPECT_EQ(field(name)->text(), "") << c.button << " " << name;
        for (const char* name : c.kept)
            EXPECT_NE(field(name)->text(), "") << c.button << " " << name;
        EXPECT_EQ(results(), kNoResults) << c.button;
        EXPECT_EQ(focused(), c.focus) << c.button;
    }
}

} // namespace
