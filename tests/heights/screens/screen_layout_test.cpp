// Each heights screen fits the window the main window gives it, with the
// program's font, and shows its widest results without clipping them.

#include "heights/screens/frmCompSlope.h"
#include "heights/screens/frmKoutei_Hosei.h"
#include "heights/screens/frmRD_JyudanPlan.h"
#include "heights/screens/frmVertical2.h"
#include "tests/support/screen_layout.h"

#include <QListWidget>

namespace {

using HeightsLayout = ScreenLayoutTest;

TEST_F(HeightsLayout, ProfileWithTheLongestRadiusOnTheCurve)
{
    auto* screen = place<frmRD_JyudanPlan>();
    enter({{child(screen, "txti1"), "-0.123456"}, {child(screen, "txtTD0"), "12345.678"},
           {child(screen, "txtFH0"), "1234.567"}, {child(screen, "txti2"), "3.1"}, {child(screen, "txtVCL"), "300"},
           {child(screen, "txtTD"), "12300"}});
    // txtVCR shows the radius unrounded, a long text whose width the clipping check then covers.
    EXPECT_EQ(textOf(screen, "txtVCR"), "9306.78129312142");
    EXPECT_EQ(textOf(screen, "txtSezaru"), "1234.623");
    expectNothingClipped(screen);
}

TEST_F(HeightsLayout, ElevationCorrectionWithLongHeightDifferences)
{
    auto* screen = place<frmKoutei_Hosei>();
    enter({{child(screen, "txt_g"), "1.5"}, {child(screen, "txt_m"), "1.6"}, {child(screen, "txt_D"), "9876.543"},
           {child(screen, "txt_i1"), "1.4"}, {child(screen, "txt_f2"), "1.8"}, {child(screen, "txt_V1"), "-89.5959"},
           {child(screen, "txt_i2"), "1.45"}, {child(screen, "txt_f1"), "1.2"}, {child(screen, "txt_V2"), "89.5959"}});
    // The trailing spaces and the space after the minus sign are part of these texts, so they
    // count toward the width that is checked.
    EXPECT_EQ(textOf(screen, "txt_dh1"), "-9 870.005  ");
    EXPECT_EQ(textOf(screen, "txt_V12"), "- 89°59′59″");
    expectNothingClipped(screen);
}

TEST_F(HeightsLayout, HeightComputationWithDigitGroups)
{
    auto* screen = place<frmVertical2>();
    enter({{child(screen, "txtTD0"), "-123456.789"}, {child(screen, "txtH0"), "-2345.678"},
           {child(screen, "txtI"), "1.5"}, {child(screen, "txtV"), "-45"}, {child(screen, "txtD"), "1000"},
           {child(screen, "txtF"), "1.5"}});
    // TD2 = −123 456.789 + 1000·cos 45° = −123 456.789 + 707.107 = −122 749.682, a negative value
    // with digit groups.
    EXPECT_EQ(textOf(screen, "txtTD2"), "-122 749.682");
    expectNothingClipped(screen);
}

// The list lines are as wide as the angle texts with three-digit degrees, or
// a split gradient of a hundred 割.
TEST_F(HeightsLayout, CompositeGradientListsShowTheirWholeLines)
{
    auto* screen = place<frmCompSlope>();
    click(screen, "Option2");
    enter({{child(screen, "Text1"), "90"}, {child(screen, "Text2"), "100"}, {child(screen, "Text3"), "100"}});
    // With Option2 and these entries, each list holds one line; List3's line is compared in full
    // before any width is checked.
    EXPECT_EQ(child<QListWidget>(screen, "List3")->item(0)->text(), "141割 4分 2厘 136");
    expectNothingClipped(screen);
    for (const char* name : {"List1", "List2", "List3"}) {
        const auto* list = child<QListWidget>(screen, name);
        ASSERT_EQ(list->count(), 1) << name;
        // Each list is also checked on its own: its single line must fit the viewport's height,
        // and its text width plus 4 pixels must fit the viewport's width.
        EXPECT_LE(list->visualItemRect(list->item(0)).height(), list->viewport()->height()) << name;
        EXPECT_LE(list->fontMetrics().horizontalAdvance(list->item(0)->text()) + 4, list->viewport()->width()) << name;
    }
}

} // namespace
