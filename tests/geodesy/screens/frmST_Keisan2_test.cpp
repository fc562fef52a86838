/*
 * Tests the screen that computes, from two plane points in a rectangular coordinate zone, the
 * plane distance, both direction angles and the distance on the ellipsoid. The zone comes from the
 * shared program values when the screen opens; choosing a zone in Combo1 writes it back there and
 * updates the datum caption. Zone 0 is the arbitrary system, which applies no correction. Input
 * handling follows the latitude/longitude screen: Enter moves from field to field and rewrites
 * each text as a number, leaving the last field computes, and Enter in the first field clears the
 * results.
 */
#include "geodesy/screens/frmST_Keisan2.h"
#include "core/screens/program_values.h"
#include "tests/support/screen_fixture.h"
#include "tests/geodesy/screens/zone_list_driver.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class ST : public ScreenFixture<frmST_Keisan2> {
protected:
    // The zone is read only when the screen is built, so it is set first and the screen is then
    // opened again.
    void openWithZone(int16_t zone)
    {
        programValues().ZahyoKei = zone;
        reopen();
    }
    QComboBox* zoneList() const { return control<QComboBox>("Combo1"); }
    QString datum() const { return control<QLabel>("lblSekaiSokuti")->text(); }
    // txtS1, txtT12, txtT21, txtS2.
    QStringList results() const { return texts({"txtS1", "txtT12", "txtT21", "txtS2"}); }
    void enterPoints(const QString& x1, const QString& y1, const QString& x2, const QString& y2)
    {
        enterFields({{"txtX1", x1}, {"txtY1", y1}, {"txtX2", x2}, {"txtY2", y2}});
    }
};

TEST_F(ST, OpensWithTheCurrentZoneTheArbitrarySystemIncluded)
{
    struct Case {
        int16_t zone;
        const char* shown;
        const char* datum;
    } const cases[] = {{9, " 9", "世 界 測 地 系"}, {0, " 0", "任 意 座 標 系"}, {19, "19", "世 界 測 地 系"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "zone " << c.zone);
        openWithZone(c.zone);
        EXPECT_EQ(screen->windowTitle(), "座標による距離・方向角の計算");
        EXPECT_EQ(zoneList()->currentText(), c.shown);
        EXPECT_EQ(datum(), c.datum);
        EXPECT_EQ(programValues().ZahyoKei, c.zone);
        EXPECT_EQ(focused(), "txtX1");
        // The 21 items run from zone 0 to zone 19 and then zone 0 again, with one-digit zones
        // padded to two characters.
        EXPECT_EQ(itemsOf(zoneList()),
                  QStringList({" 0", " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10",
                               "11", "12", "13", "14", "15", "16", "17", "18", "19", " 0"}));
        EXPECT_EQ(child<QPushButton>(screen, "cmdClear")->text(), "データクリア");
        EXPECT_EQ(child<QPushButton>(screen, "cmdEND")->text(), "終了");
    }
}

TEST_F(ST, DistancesAndDirectionAngles)
{
    struct Case {
        int16_t zone;
        const char *x1, *y1, *x2, *y2;
        QStringList results; // plane distance, t12, t21, distance on the ellipsoid
    } const cases[] = {
        {9, "-10000", "-20000", "15000", "30000",
         {"     55 901.699m", " 63°26′ 5.604″", "243°26′ 4.969″", "     55 907.129m"}},
        // The arbitrary system: no correction, scale 1.
        {0, "-10000", "-20000", "15000", "30000",
         {"     55 901.699m", " 63°26′ 5.816″", "243°26′ 5.816″", "     55 901.699m"}},
        {1, "1000", "50000", "-2000", "52000",
         {"      3 605.551m", "146°18′35.370″", "326°18′36.148″", "      3 605.796m"}},
        // Along the central meridian: no correction, the scale is m0.
        {9, "0", "0", "10000", "0", {"     10 000.000m", "  0° 0′ 0.000″", "180° 0′ 0.000″", "     10 001.000m"}},
        // One point twice.
        {9, "100", "200", "100", "200", {"          0.000m", "  0° 0′ 0.000″", "180° 0′ 0.000″", "          0.000m"}},
    };
    // Each case reopens the screen with its own zone, so results never carry over from one case to
    // the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "zone " << c.zone << " " << c.x1 << " " << c.y1);
        openWithZone(c.zone);
        enterPoints(c.x1, c.y1, c.x2, c.y2);
        // Angles here are given to 0.001″, one digit fewer than the azimuths on the
        // latitude/longitude screen.
        EXPECT_EQ(results(), c.results) << "zone " << c.zone << " " << c.x1 << " " << c.y1;
        EXPECT_EQ(focused(), "txtX1");
    }
}

TEST_F(ST, EnterOrderAndWhatLeavingAFieldDoes)
{
    openWithZone(9);
    type(field("txtX1"), "-010000.0");
    pressEnter(field("txtX1"));
    EXPECT_EQ(focused(), "txtY1");
    // The sign is kept while the leading zero and the decimal part are dropped.
    EXPECT_EQ(textOf(screen, "txtX1"), "-10000");
    type(field("txtY1"), "-20000");
    pressEnter(field("txtY1"));
    EXPECT_EQ(focused(), "txtX2");
    type(field("txtX2"), "15000");
    pressEnter(field("txtX2"));
    EXPECT_EQ(focused(), "txtY2");
    EXPECT_EQ(results(), QStringList(4, QString())); // nothing computed before the last field is left
    type(field("txtY2"), "30000.00");
    pressEnter(field("txtY2"));
    EXPECT_EQ(textOf(screen, "txtY2"), "30000");
    EXPECT_EQ(focused(), "txtX1");
    EXPECT_EQ(textOf(screen, "txtS1"), "     55 901.699m");

    // Leaving the first point keeps the results; Enter in X1 empties them.
    focusTo(field("txtY1"));
    EXPECT_EQ(textOf(screen, "txtS1"), "     55 901.699m");
    focusTo(field("txtX1"));
    pressEnter(field("txtX1"));
    EXPECT_EQ(results(), QStringList(4, QString()));
}

TEST_F(ST, ChoosingAZoneSetsTheProgramZoneAndTheDatumCaption)
{
    struct Case {
        int index;
        int16_t zone;
        const char* datum;
    } const cases[] = {{0, 0, "任 意 座 標 系"}, {5, 5, "世 界 測 地 系"}, {20, 0, "任 意 座 標 系"}, {19, 19, "世 界 測 地 系"}};
    // Cases run in order on one screen opened with zone 8, so each choice changes the zone left by
    // the previous case.
    openWithZone(8);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.index);
        choose(zoneList(), c.index);
        EXPECT_EQ(programValues().ZahyoKei, c.zone) << c.index;
        EXPECT_EQ(datum(), c.datum) << c.index;
        EXPECT_EQ(focused(), "txtX1");
    }
}

TEST_F(ST, TypingIntoTheZoneListDoesNotChangeTheZone)
{
    openWithZone(8);
    // Typed text is not used as a zone choice: neither Enter nor leaving the box changes the
    // stored zone or the caption.
    typeInto(zoneList(), "0");
    pressEnter(zoneList()->lineEdit());
    EXPECT_EQ(focused(), "txtX1");
    EXPECT_EQ(programValues().ZahyoKei, 8);
    EXPECT_EQ(datum(), "世 界 測 地 系");
    typeInto(zoneList(), "07.0");
    focusTo(field("txtY1"));
    // Leaving the box rewrites the typed "07.0" as the number it reads, but the stored zone stays
    // 8.
    EXPECT_EQ(zoneList()->currentText(), "7");
    EXPECT_EQ(programValues().ZahyoKei, 8);
}

TEST_F(ST, ClearEmptiesEverythingAndGoesToTheFirstField)
{
    openWithZone(9);
    enterPoints("1", "2", "3", "4");
    QTest::mouseClick(child<QPushButton>(screen, "cmdClear"), Qt::LeftButton);
    // textsOf reads the input fields; the results are checked separately on the next line.
    EXPECT_EQ(textsOf(screen, {"txtX1", "txtY1", "txtX2", "txtY2"}), QStringList(4, QString()));
    EXPECT_EQ(results(), QStringList(4, QString()));
    EXPECT_EQ(focused(), "txtX1");
}

// Coordinates whose squares leave the double range: the shared error dialog.
TEST_F(ST, ArithmeticFaultsShowTheErrorDialog)
{
    openWithZone(9);
    // The coordinate differences of 2E300 square to beyond the double range, which raises the
    // error.
    enterPoints("1E300", "1E300", "-1E300", "-1E300");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "ｴﾗｰ");
    // The same error number 6 as the latitude overflow on the latitude/longitude screen.
    EXPECT_TRUE(boxes.shown[0].text.startsWith("ｴﾗｰ番号  6  ｴﾗｰが発生しました。")) << boxes.shown[0].text;
}

} // namespace
