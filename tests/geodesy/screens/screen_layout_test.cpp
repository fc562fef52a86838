// Each screen fits the window the main window gives it, with the program's
// font, and shows its widest results without clipping them.

#include "geodesy/screens/frmAreaCoordCnge_Keisan2.h"
#include "geodesy/screens/frmBLH_XYZkeisan2.h"
#include "geodesy/screens/frmBL_Mesh.h"
#include "geodesy/screens/frmBL_XY_Keisan2.h"
#include "geodesy/screens/frmReverseComp.h"
#include "geodesy/screens/frmSA_Keisan2.h"
#include "geodesy/screens/frmST_Keisan2.h"
#include "core/screens/program_values.h"
#include "tests/support/screen_layout.h"
#include "tests/geodesy/screens/zone_list_driver.h"

#include <QListWidget>
#include <QPushButton>
#include <vector>

namespace {

using GeodesyLayout = ScreenLayoutTest;

TEST_F(GeodesyLayout, LatitudeLongitudeScreenWithLatitudes)
{
    // Set before place() because the screen reads the zone only when it opens.
    programValues().ZahyoKei = 9;
    auto* screen = place<frmBL_XY_Keisan2>();
    // Option2 switches the input direction, so the values typed into txtB and txtL come out as an
    // angle in txtY.
    click(screen, "Option2");
    enter({{child(screen, "txtB"), "-110316.7328"}, {child(screen, "txtL"), "-106494.7533"}});
    // Pinning the result text makes sure the clip check is run against this widest angle and not
    // an empty field.
    EXPECT_EQ(textOf(screen, "txtY"), "138°40′ 0.00000″");
    expectNothingClipped(screen);
}

TEST_F(GeodesyLayout, DistanceScreen)
{
    auto* screen = place<frmST_Keisan2>();
    enter({{child(screen, "txtX1"), "-310000.123"}, {child(screen, "txtY1"), "-220000.456"},
           {child(screen, "txtX2"), "315000.789"}, {child(screen, "txtY2"), "230000.012"}});
    // Coordinates near ±300 km on both axes give a six-digit plane distance, which is the widest
    // text txtS1 shows here.
    EXPECT_EQ(textOf(screen, "txtS1"), "    770 147.104m");
    expectNothingClipped(screen);
}

TEST_F(GeodesyLayout, GeodesicScreen)
{
    auto* screen = place<frmSA_Keisan2>();
    enter({{child(screen, "txtB1"), "-45.30"}, {child(screen, "txtL1"), "127.30"}, {child(screen, "txtB2"), "45.30"},
           {child(screen, "txtL2"), "-141.5432"}});
    // A distance over 10 000 km fills all 16 characters of txtS, with only a single leading space.
    EXPECT_TRUE(textOf(screen, "txtS").startsWith(" 1")) << textOf(screen, "txtS").toStdString();
    EXPECT_EQ(textOf(screen, "txtS").size(), 16);
    expectNothingClipped(screen);
}

TEST_F(GeodesyLayout, GeocentricScreenBothWays)
{
    auto* screen = place<frmBLH_XYZkeisan2>();
    enter({{child(screen, "txt_B"), "35"}, {child(screen, "txt_L"), "139"}, {child(screen, "txt_H"), "-1000"}});
    // A negative seven-digit coordinate is the widest text txt_X can show.
    EXPECT_EQ(textOf(screen, "txt_X"), " -3 946 835.023m");
    expectNothingClipped(screen);
    // After Option2, X, Y and Z are the inputs and the latitude and longitude are the results, so
    // the clip check runs for both layouts.
    click(screen, "Option2");
    enter({{child(screen, "txt_X"), "-3900000"}, {child(screen, "txt_Y"), "-3400000"}, {child(screen, "txt_Z"), "-3600000"}});
    EXPECT_EQ(textOf(screen, "txt_L"), "138°55′ 5.6959″");
    expectNothingClipped(screen);
}

TEST_F(GeodesyLayout, ZoneConversionScreen)
{
    auto* screen = place<frmAreaCoordCnge_Keisan2>();
    // Zones are chosen by item text here, and not by index as in the distance screen tests.
    choose(child<QComboBox>(screen, "Combo1"), " 9");
    choose(child<QComboBox>(screen, "Combo2"), "10");
    enter({{child(screen, "txtX1"), "-110316.7328"}, {child(screen, "txtY1"), "106494.7533"}});
    EXPECT_EQ(textOf(screen, "txtX2"), "-554 867.944 m");
    expectNothingClipped(screen);
}

// Both directions, with the widest codes and corners (three-digit degrees).
TEST_F(GeodesyLayout, MeshCodeScreenBothWays)
{
    auto* screen = place<frmBL_Mesh>();
    // Values just below 90° and 180° in d.mmss give the largest code in each of the three code
    // fields.
    enter({{child(screen, "txtB"), "89.59599999"}, {child(screen, "txtL"), "179.59599999"}});
    EXPECT_EQ(textsOf(screen, {"txt1zi", "txt2zi", "txt3zi"}), QStringList({"13479", "77", "99"}));
    expectNothingClipped(screen);

    click(screen, "cmdMesh_BL");
    click(screen, "Option3");
    // Codes this large give a corner longitude with three-digit degrees, which is the widest angle
    // txtL3 can show.
    enter({{child(screen, "Text1"), "9999"}, {child(screen, "Text2"), "77"}, {child(screen, "Text3"), "99"}});
    EXPECT_EQ(textOf(screen, "txtL3"), "200° 0′ 0″");
    expectNothingClipped(screen);
}

// The instructions and every line of the table fit the list's width.
TEST_F(GeodesyLayout, ReverseProjectionScreen)
{
    auto* screen = place<frmReverseComp>();
    // Each line must end inside the viewport: its left edge plus its width in the list's own font
    // may not go past the viewport's width.
    const auto expectLinesFit = [screen] {
        const auto* list = child<QListWidget>(screen, "List1");
        for (int i = 0; i < list->count(); ++i)
            EXPECT_LE(list->visualItemRect(list->item(i)).left() + list->fontMetrics().horizontalAdvance(list->item(i)->text()),
                      list->viewport()->width())
                << list->item(i)->text().toStdString();
    };
    // Checks the instruction lines first, before any table replaces them.
    expectLinesFit();
    enter({{child(screen, "txtH"), "500"}, {child(screen, "txtHg"), "40"}, {child(screen, "txtM"), "0.9999"}});
    child<QPushButton>(screen, "cmdKeisan")->click();
    // 84 lines are 5 header lines, 78 rows and 1 closing line, as in the reverse projection tests.
    ASSERT_EQ(child<QListWidget>(screen, "List1")->count(), 84);
    expectNothingClipped(screen);
    expectLinesFit();
}

// A zone typed into a zone list is used as it reads: the list shows any 16-bit
// zone whole (it once showed "999" for a typed "99999").
TEST_F(GeodesyLayout, ZoneListsShowAnySixteenBitZone)
{
    struct Case {
        const char* name;
        QWidget* screen;
        // One screen may hold more than one zone list, and each list is checked on its own.
        std::vector<const char*> lists;
    } const cases[] = {
        {"zone conversion", place<frmAreaCoordCnge_Keisan2>(), {"Combo1", "Combo2"}},
        {"distance", place<frmST_Keisan2>(), {"Combo1"}},
        {"latitude/longitude", place<frmBL_XY_Keisan2>(), {"Combo1"}},
    };
    // Each screen is placed once, and its lists are typed into one after another on that screen.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* list : c.lists) {
            // "-32768" is the lowest 16-bit value and the longest text among them; each typed text
            // is checked for clipping on its own.
            for (const char* zone : {"-32768", "99999"}) {
                typeInto(child<QComboBox>(c.screen, list), zone);
                expectNothingClipped(c.screen);
            }
        }
    }
}

} // namespace
