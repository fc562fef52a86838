// The element screen and its result windows fit the windows the main window
// gives them, with the program's font, and show their widest texts whole.

#include "road/curve_elements.h"
#include "road/screens/frmRD_YousoData.h"
#include "road/screens/frmRD_YousoKuro.h"
#include "road/screens/frmRD_YousoTan.h"
#include "tests/support/screen_layout.h"

namespace {

using RoadLayout = ScreenLayoutTest;

TEST_F(RoadLayout, ElementScreenInEachType)
{
    auto* screen = place<frmRD_YousoData>();
    for (const int type : {1, 2, 3, 4, 5}) {
        click(screen, ("Option" + std::to_string(type)).c_str());
        child(screen, "txtIA")->setText("179.595999");
        for (const char* name : {"txtA1", "txtR", "txtA2"})
            child(screen, name)->setText("-9999.9999");
        expectNothingClipped(screen);
    }
}

// Values of 11 and 9 columns, the largest IP number, the widest angle.
TEST_F(RoadLayout, ResultWindowsWithTheirWidestTexts)
{
    auto* tan = place<frmRD_YousoTan>();
    tan->showElements(32767, 179.9999, -99999.9999, SimpleCurveElements{-99999.9999, -99999.9999, -99999.9999});
    expectNothingClipped(tan);

    auto* kuro = place<frmRD_YousoKuro>();
    ClothoidCurveElements e{};
    const ClothoidElements side{-999.9999, -999.9999, -999.9999, -999.9999, 0, -999.9999, -999.9999, -999.9999, -999.9999};
    e.R = -99999.9999;
    e.entry = e.exit = side;
    e.W = e.Lc = e.CL = -999.9999;
    kuro->showElements(32767, 179.9999, e);
    expectNothingClipped(kuro);
}

} // namespace
