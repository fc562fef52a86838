/*
 * Tests the screen that computes the geodesic length and both azimuths between two
 * latitude/longitude points entered in d.mmss form. Leaving each input field with Enter rewrites
 * its text as a number and moves focus to the next field. Leaving the last longitude, by Enter or
 * by any other focus change, fills the three result fields and sends focus back to the first
 * latitude. Enter in the first latitude empties the results. Arithmetic faults go to the shared
 * error dialog recorded by the fixture.
 */
#include "geodesy/screens/frmSA_Keisan2.h"
#include "tests/support/screen_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// The result reader and enterPoints are shared by every test below; each test gets its own freshly
// opened screen.
class SA : public ScreenFixture<frmSA_Keisan2> {
protected:
    // txtS, txtA12, txtA21.
    QStringList results() const { return texts({"txtS", "txtA12", "txtA21"}); }
    // Types each value and presses Enter field by field, so the last Enter in txtL2 is what starts
    // the computation.
    void enterPoints(const QString& B1, const QString& L1, const QString& B2, const QString& L2)
    {
        enterFields({{"txtB1", B1}, {"txtL1", L1}, {"txtB2", B2}, {"txtL2", L2}});
    }
};

TEST_F(SA, OpensEmptyInTheFirstLatitude)
{
    EXPECT_EQ(screen->windowTitle(), "経緯度による距離・方位角の計算");
    // The label shows the d.mmss rule: 35.04231846 means 35°04′23.1846″, so "35.30" in the cases
    // below is 35°30′ and not 35.3°.
    EXPECT_EQ(control<QLabel>("Label8")->text(), "角度入力：（ 35°4′23.″1846 → 35.04231846 ）");
    EXPECT_EQ(control<QLabel>("Label9")->text(), "世 界 測 地 系");
    EXPECT_EQ(child<QPushButton>(screen, "cmdClear")->text(), "データクリア");
    EXPECT_EQ(child<QPushButton>(screen, "cmdEND")->text(), "終了");
    // On opening, all four inputs and all three results are empty.
    EXPECT_EQ(texts({"txtB1", "txtL1", "txtB2", "txtL2", "txtS", "txtA12", "txtA21"}), QStringList(7, QString()));
    EXPECT_EQ(focused(), "txtB1");
}

// The expected texts are the reference values of the series written out by
// hand: length to the millimetre, azimuths to 0.0001″.
TEST_F(SA, LengthAndAzimuths)
{
    struct Case {
        const char* name;
        const char *B1, *L1, *B2, *L2;
        QStringList results; // length, azimuth 1→2, azimuth 2→1
    } const cases[] = {
        {"identical points", "35", "139", "35", "139", {"          0.000m", "  0° 0′ 0.0000″", "180° 0′ 0.0000″"}},
        {"same meridian northward", "35", "139", "35.30", "139",
         {"     55 472.581m", "  0° 0′ 0.0000″", "180° 0′ 0.0000″"}},
        {"same meridian southward", "35.30", "139", "35", "139",
         {"     55 472.581m", "180° 0′ 0.0000″", "  0° 0′ 0.0000″"}},
        {"same parallel", "35", "139", "35", "139.30", {"     45 644.037m", " 89°51′23.7790″", "270° 8′36.2210″"}},
        {"one degree each way", "35", "139", "36", "140", {"    143 321.578m", " 38°59′ 7.2451″", "219°33′57.8909″"}},
        {"Tokyo to Osaka", "35.36", "139.42", "34.42", "135.30",
         {"    395 483.249m", "256°35′35.9235″", " 74°10′28.1644″"}},
        // The long case catches most sign slips in the series.
        {"Okinawa to Hokkaido", "26", "127.30", "45.30", "141.54",
         {"  2 516 471.051m", " 27° 1′ 1.3379″", "215°34′59.6790″"}},
        // The northern one-degree case mirrored: 180° - 38.98534585°, 540° - 219.56608080°.
        {"southern hemisphere", "-35", "139", "-36", "140",
         {"    143 321.578m", "141° 0′52.7549″", "320°26′ 2.1091″"}},
    };
    // Entering a new set of points on the same screen overwrites the previous results, with no
    // clearing in between.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enterPoints(c.B1, c.L1, c.B2, c.L2);
        // Lengths are right-aligned to 16 characters with spaces between groups of three digits;
        // azimuths pad the degrees to three characters.
        EXPECT_EQ(results(), c.results) << c.name;
        // After each computation, focus is back in the first latitude, ready for the next set of
        // points.
        EXPECT_EQ(focused(), "txtB1");
    }
}

// Two points 91 km apart on either side of the 180° meridian were taken the
// long way round the earth (113 469 km).
TEST_F(SA, PointsAcrossTheDateLineAreNear)
{
    // 179°30′ and -179°30′ lie one degree of longitude apart across the meridian; at 35° latitude
    // that is about 91 km.
    enterPoints("35", "179.30", "35", "-179.30");
    const QStringList shown = results();
    EXPECT_EQ(shown[0], "     91 287.788m");
    // Only the degree part is pinned, which is enough to show the short eastward path: near 90°
    // out and near 270° back.
    EXPECT_TRUE(shown[1].startsWith(" 89°")) << shown[1].toStdString();
    EXPECT_TRUE(shown[2].startsWith("270°")) << shown[2].toStdString();
}

TEST_F(SA, EnterOrderAndWhatLeavingAFieldDoes)
{
    type(field("txtB1"), "035.0000");
    pressEnter(field("txtB1"));
    EXPECT_EQ(focused(), "txtL1");
    // Leaving a field rewrites it as the number it reads, so the leading zero and the trailing
    // zeros are dropped.
    EXPECT_EQ(textOf(screen, "txtB1"), "35");
    type(field("txtL1"), "139.");
    pressEnter(field("txtL1"));
    EXPECT_EQ(focused(), "txtB2");
    EXPECT_EQ(textOf(screen, "txtL1"), "139");
    type(field("txtB2"), "36abc");
    pressEnter(field("txtB2"));
    EXPECT_EQ(focused(), "txtL2");
    // Trailing letters are dropped and the number before them is kept.
    EXPECT_EQ(textOf(screen, "txtB2"), "36");
    EXPECT_EQ(results(), QStringList(3, QString())); // nothing computed before the last field is left
    type(field("txtL2"), "140.00");
    pressEnter(field("txtL2"));
    EXPECT_EQ(textOf(screen, "txtL2"), "140");
    EXPECT_EQ(focused(), "txtB1");
    // When focus returns, the first latitude's text is selected, so typing replaces it.
    EXPECT_EQ(field("txtB1")->selectedText(), "35");
    EXPECT_EQ(textOf(screen, "txtS"), "    143 321.578m");

    // Leaving the first latitude keeps the results; Enter in it empties them.
    focusTo(field("txtB2"));
    EXPECT_EQ(textOf(screen, "txtS"), "    143 321.578m");
    focusTo(field("txtB1"));
    pressEnter(field("txtB1"));
    EXPECT_EQ(results(), QStringList(3, QString()));
    EXPECT_EQ(focused(), "txtL1");

    // Leaving the last longitude by any way computes.
    focusTo(field("txtL2"));
    // Moving focus to cmdClear only focuses the button without clicking it; leaving txtL2 still
    // computes and sends focus to txtB1.
    focusTo(child<QPushButton>(screen, "cmdClear"));
    EXPECT_EQ(textOf(screen, "txtS"), "    143 321.578m");
    EXPECT_EQ(focused(), "txtB1");
}

TEST_F(SA, EmptyInputsAreTheZeroPoint)
{
    // Empty and unreadable inputs are written back as 0, so all four points become 0 and the
    // result matches the identical-points case.
    enterPoints("", "abc", "", "");
    EXPECT_EQ(texts({"txtB1", "txtL1", "txtB2", "txtL2"}), QStringList(4, "0"));
    EXPECT_EQ(results(), QStringList({"          0.000m", "  0° 0′ 0.0000″", "180° 0′ 0.0000″"}));
}

TEST_F(SA, ClearEmptiesAllSevenFieldsAndGoesToTheFirstLatitude)
{
    enterPoints("35", "139", "36", "140");
    QTest::mouseClick(child<QPushButton>(screen, "cmdClear"), Qt::LeftButton);
    EXPECT_EQ(texts({"txtB1", "txtL1", "txtB2", "txtL2", "txtS", "txtA12", "txtA21"}), QStringList(7, QString()));
    EXPECT_EQ(focused(), "txtB1");
}

// A latitude beyond the 16-bit whole degrees of the d.mmss reading.
TEST_F(SA, ArithmeticFaultsShowTheErrorDialog)
{
    // 40000 read as d.mmss gives 40000 whole degrees, more than 16 bits hold, so the reading fails
    // before any length is computed.
    enterPoints("40000", "139", "36", "140");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "ｴﾗｰ");
    EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("ｴﾗｰ番号  6  ｴﾗｰが発生しました。")) << boxes.shown[0].text.toStdString();
    // After the error, the result fields stay empty.
    EXPECT_EQ(results(), QStringList(3, QString()));
}

TEST_F(SA, EndClosesTheScreen)
{
    // Same destruction check as on the other screens: the QPointer nulls once the widget is gone.
    QPointer<frmSA_Keisan2> alive(screen);
    QTest::mouseClick(child<QPushButton>(screen, "cmdEND"), Qt::LeftButton);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

} // namespace
