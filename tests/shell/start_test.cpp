/*
 * Tests the splash dialog: it closes itself, accepted, on its fiftieth timer tick, and it sizes
 * itself to its 514 by 230 picture. Under exec, its own timer ends it.
 */
#include "shell/frmDAVURedavStart.h"
#include "tests/support/screen_fixture.h"

#include <QLabel>

namespace {

using Splash = ScreenTest;

TEST_F(Splash, ClosesOnTheFiftiethTick)
{
    frmDAVURedavStart splash;
    splash.show();
    // Ticks 1 to kTicks - 1 are driven by hand, so the check below sees the splash still open just
    // before the last tick.
    for (int tick = 1; tick < frmDAVURedavStart::kTicks; ++tick)
        splash.Tim_Timer();
    EXPECT_TRUE(splash.isVisible()) << "closed before the 50th tick";
    splash.Tim_Timer();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(splash.result(), QDialog::Accepted);
}

TEST_F(Splash, ShowsItsPictureAtItsOwnSize)
{
    frmDAVURedavStart splash;
    const auto* pic = child<QLabel>(&splash, "Pic");
    EXPECT_EQ(pic->pixmap().size(), QSize(514, 230));
    EXPECT_EQ(splash.size(), QSize(514, 230));
}

TEST_F(Splash, ItsTimerClosesItWithinAFewSeconds)
{
    // Listed so the watchdog does not reject the splash as an unexpected modal.
    expectedModals << "frmDAVURedavStart";
    frmDAVURedavStart splash;
    // The ten-second reject only guards against a hang; an Accepted result shows that the splash's
    // own timer ended exec.
    QTimer::singleShot(10000, &splash, &QDialog::reject); // never hang
    splash.exec();
    EXPECT_EQ(splash.result(), QDialog::Accepted);
    EXPECT_EQ(splash.ticks(), frmDAVURedavStart::kTicks);
}

} // namespace
