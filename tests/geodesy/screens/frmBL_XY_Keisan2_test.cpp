/*
 * Drives the BL ↔ XY screen through the shared screen fixture. Each test first puts a plane zone
 * into the program-wide values and reopens the screen so it starts from that zone. It then types
 * the two inputs, latitude and longitude or X and Y depending on the chosen direction, and checks
 * the four result fields, the labels, the focus and any message box. Results are compared as the
 * exact formatted strings the screen writes, padding and sign marks included.
 */
#include "geodesy/screens/frmBL_XY_Keisan2.h"
#include "core/screens/program_values.h"
#include "tests/support/screen_fixture.h"
#include "tests/geodesy/screens/zone_list_driver.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class BL_XY : public ScreenFixture<frmBL_XY_Keisan2> {
protected:
    // Sets the zone before reopen() so that the freshly opened screen starts from it.
    void openWithZone(int16_t zone)
    {
        programValues().ZahyoKei = zone;
        reopen();
    }
    QComboBox* zoneList() const { return control<QComboBox>("Combo1"); }
    QString labelText(const char* name) const { return control<QLabel>(name)->text(); }
    // X, Y, the convergence angle and a ratio that reads 0.99990000 at the zone origin, in that
    // order.
    QStringList results() const { return texts({"txtX", "txtY", "txtG", "txtM"}); }
    // Both directions use the same two fields: after Option2 the first holds X and the second Y,
    // as the swapped labels show.
    void convert(const QString& first, const QString& second) { enterFields({{"txtB", first}, {"txtL", second}}); }
};

TEST_F(BL_XY, OpensWithTheCurrentZoneAndLatitudeLongitudeToPlane)
{
    struct Case {
        int16_t zone;
        const char* shown;
        int16_t zoneAfter; // the arbitrary system 0 is not offered here
    } const cases[] = {{8, " 8", 8}, {0, " 1", 1}, {19, "19", 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "zone " << c.zone);
        openWithZone(c.zone);
        EXPECT_EQ(screen->windowTitle(), "BL ←→ XY 変換");
        EXPECT_EQ(zoneList()->currentText(), c.shown) << c.zone;
        EXPECT_EQ(programValues().ZahyoKei, c.zoneAfter);
        EXPECT_EQ(focused(), "txtB");
        // Items are padded to two characters, so " 9" is an item and "9" is not; see the rewrite
        // checks further down.
        EXPECT_EQ(itemsOf(zoneList()), QStringList({" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10",
                                                    "11", "12", "13", "14", "15", "16", "17", "18", "19"}));
        EXPECT_TRUE(child<QRadioButton>(screen, "Option1")->isChecked());
        EXPECT_EQ(child<QRadioButton>(screen, "Option1")->text(), "BL → XY 変換");
        EXPECT_EQ(child<QRadioButton>(screen, "Option2")->text(), "XY → BL 変換");
        EXPECT_EQ(labelText("Label1"), "世 界 測 地 系");
        EXPECT_EQ(child<QPushButton>(screen, "cmdClear")->text(), "データクリア");
        EXPECT_EQ(child<QPushButton>(screen, "cmdEND")->text(), "終了");
    }
}

TEST_F(BL_XY, LabelsFollowTheDirection)
{
    openWithZone(9);
    const auto labels = [this] {
        return QStringList{labelText("lblB"), labelText("lblL"), labelText("lblX"), labelText("lblY")};
    };
    EXPECT_EQ(labels(), QStringList({"Ｂ=", "Ｌ=", "Ｘ =", "Ｙ ="}));
    EXPECT_EQ(labelText("lblKAKU"), "角度入力：（ 35°4′23.″1846 → 35.04231846 ）");
    EXPECT_TRUE(child<QLabel>(screen, "lblKAKU")->isVisible());

    click(screen, "Option2");
    // In the plane direction the inputs are X and Y, so the d.mmss angle hint is hidden.
    EXPECT_EQ(labels(), QStringList({"Ｘ=", "Ｙ=", "緯度（Ｂ） =", "経度（Ｌ） ="}));
    EXPECT_FALSE(child<QLabel>(screen, "lblKAKU")->isVisible());

    click(screen, "Option1");
    EXPECT_EQ(labels(), QStringList({"Ｂ=", "Ｌ=", "Ｘ =", "Ｙ ="}));
    EXPECT_TRUE(child<QLabel>(screen, "lblKAKU")->isVisible());
}

// Zone 9: its origin, a point east of the central meridian (negative
// convergence) and one west of it (positive).
TEST_F(BL_XY, LatitudeLongitudeToPlane)
{
    struct Case {
        const char *B, *L;
        QStringList results;
    } const cases[] = {
        {"36", "139.50", {"          0.0000m", "          0.0000m", "- 0° 0′ 0.00″", "     0.99990000"}},
        {"35", "141", {"   -110 316.7328m", "    106 494.7533m", "- 0°40′ 9.25″", "     1.00003973"}},
        {"35.30", "139.30", {"    -55 420.5581m", "    -30 240.1622m", "+ 0°11′36.85″", "     0.99991127"}},
    };
    // The cases are worked for zone 9, whose origin is 36° and 139°50′. "139.50" is read as
    // d.mmss, 139°50′, so the first case lands on the origin: 0 m, 0 m and the ratio 0.9999.
    // "139.30" is 139°30′, west of the origin, which gives a negative Y (−30 240 m) and a "+"
    // convergence.
    openWithZone(9);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.B << " " << c.L);
        convert(c.B, c.L);
        EXPECT_EQ(results(), c.results) << c.B << " " << c.L;
        EXPECT_EQ(focused(), "txtB");
    }
}

TEST_F(BL_XY, PlaneToLatitudeLongitude)
{
    struct Case {
        const char *X, *Y;
        QStringList results;
    } const cases[] = {
        // The origin: the negative zero of the convergence counts as "+" here.
        {"0", "0", {" 36° 0′ 0.00000″", "139°50′ 0.00000″", "+ 0° 0′ 0.00″", "     0.99990000"}},
        {"-110316.7328", "106494.7533",
         {" 35° 0′ 0.00000″", "141° 0′ 0.00000″", "- 0°40′ 9.25″", "     1.00003973"}},
    };
    openWithZone(9);
    // Switches to XY → BL before typing, so the two fields are read as metres.
    click(screen, "Option2");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << " " << c.Y);
        // The second case inverts the 35°, 141° case above and gets back the same convergence and
        // ratio.
        convert(c.X, c.Y);
        EXPECT_EQ(results(), c.results) << c.X << " " << c.Y;
        EXPECT_EQ(focused(), "txtB");
    }
}

TEST_F(BL_XY, ChangingTheDirectionEmptiesInputsAndResults)
{
    struct Case {
        const char* from;
        const char* to;
        const char* focusAfter; // only the plane direction moves the focus on
    } const cases[] = {{"Option1", "Option2", "txtB"}, {"Option2", "Option1", "Option1"}};
    openWithZone(9);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        click(screen, c.from);
        convert("35", "141");
        // This check proves there was a result to lose, so the empty fields afterwards come from
        // the direction change.
        ASSERT_FALSE(textOf(screen, "txtM").isEmpty());
        click(screen, c.to);
        EXPECT_EQ(textsOf(screen, {"txtB", "txtL", "txtX", "txtY", "txtG", "txtM"}), QStringList(6, QString()))
            << c.to;
        EXPECT_EQ(focused(), c.focusAfter) << c.to;
    }
}

TEST_F(BL_XY, EnterOrderAndWhatLeavingAFieldDoes)
{
    openWithZone(9);
    convert("35", "141");
    ASSERT_FALSE(textOf(screen, "txtX").isEmpty());

    // Enter in the latitude empties the results and moves on; leaving rewrites.
    type(field("txtB"), "035.3000");
    pressEnter(field("txtB"));
    EXPECT_EQ(focused(), "txtL");
    // The typed text is read as a number and written back in its shortest form: "035.3000" becomes
    // "35.3".
    EXPECT_EQ(textOf(screen, "txtB"), "35.3");
    EXPECT_EQ(results(), QStringList(4, QString()));

    // Leaving the longitude rewrites it and computes; Enter there goes back.
    type(field("txtL"), "139.3000");
    pressEnter(field("txtL"));
    EXPECT_EQ(textOf(screen, "txtL"), "139.3");
    EXPECT_EQ(textOf(screen, "txtX"), "    -55 420.5581m");
    EXPECT_EQ(focused(), "txtB");
    // The focus comes back to the latitude with its text selected, so typing again replaces the
    // old value.
    EXPECT_EQ(field("txtB")->selectedText(), "35.3");

    // Leaving the latitude by any way empties the results again.
    focusTo(child<QPushButton>(screen, "cmdEND"));
    EXPECT_EQ(results(), QStringList(4, QString()));
}

TEST_F(BL_XY, EmptyInputsConvertTheZeroPoint)
{
    openWithZone(9);
    // An empty field and a field holding "abc" both read as 0. The point 0°, 0° is then converted
    // instead of raising an error.
    convert("", "abc");
    EXPECT_EQ(textsOf(screen, {"txtB", "txtL"}), QStringList({"0", "0"}));
    EXPECT_FALSE(textOf(screen, "txtX").isEmpty());
}

TEST_F(BL_XY, ChoosingAZoneSetsTheProgramZone)
{
    openWithZone(8);
    // Choosing an item sets the program zone at once and sends the focus back to the latitude.
    choose(zoneList(), "10");
    EXPECT_EQ(programValues().ZahyoKei, 10);
    EXPECT_EQ(focused(), "txtB");
    // Leaving the list rewrote its text as the number it reads as.
    EXPECT_EQ(zoneList()->currentText(), "10");
    choose(zoneList(), " 9");
    EXPECT_EQ(programValues().ZahyoKei, 9);
    // Leaving the list rewrites " 9" as "9", just as typed fields are rewritten.
    EXPECT_EQ(zoneList()->currentText(), "9");
}

// Typed text is no choice: neither leaving the list nor Enter in it changes
// the zone, even for a text that is one of the items.
TEST_F(BL_XY, TypingIntoTheZoneListDoesNotChangeTheZone)
{
    struct Case {
        const char* typed;
        const char* rewritten;
    } const cases[] = {{" 9", "9"}, {"1", "1"}, {"12.50", "12.5"}, {"abc", "0"}};
    openWithZone(8);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "typed " << c.typed);
        // The typed text is rewritten as the number it reads as: "12.50" becomes "12.5" and "abc"
        // becomes "0". The program zone stays at 8.
        typeInto(zoneList(), c.typed);
        pressEnter(zoneList()->lineEdit());
        EXPECT_EQ(focused(), "txtB") << c.typed;
        EXPECT_EQ(zoneList()->currentText(), c.rewritten);
        EXPECT_EQ(programValues().ZahyoKei, 8) << c.typed;
    }
}

// Going to the list leaves the latitude, which empties the results; choosing
// a zone computes nothing.
TEST_F(BL_XY, ChoosingAZoneDoesNotRecompute)
{
    openWithZone(9);
    convert("35", "141");
    choose(zoneList(), " 1");
    EXPECT_EQ(results(), QStringList(4, QString()));
    // The inputs survive while the results do not, so a fresh Enter is needed to convert in the
    // new zone.
    EXPECT_EQ(textsOf(screen, {"txtB", "txtL"}), QStringList({"35", "141"}));
}

TEST_F(BL_XY, ClearEmptiesInputsAndResultsWithoutMovingTheFocus)
{
    openWithZone(9);
    convert("35", "141");
    auto* clear = child<QPushButton>(screen, "cmdClear");
    focusTo(clear);
    // Space activates the focused button through the keyboard, which lets the test check that
    // clearing leaves the focus on it.
    QTest::keyClick(clear, Qt::Key_Space);
    EXPECT_EQ(textsOf(screen, {"txtB", "txtL", "txtX", "txtY", "txtG", "txtM"}), QStringList(6, QString()));
    EXPECT_EQ(focused(), "cmdClear");
}

// Arithmetic faults end in the shared error dialog, never in a hang: a
// latitude beyond the 16-bit degrees of the d.mmss reading, and a northing so
// far out that the footpoint latitude cannot settle.
TEST_F(BL_XY, ArithmeticFaultsShowTheErrorDialog)
{
    struct Case {
        const char* direction;
        const char *first, *second;
    } const cases[] = {{"Option1", "40000", "139"}, {"Option2", "1E13", "0"}};
    openWithZone(9);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction << " " << c.first);
        click(screen, c.direction);
        // Clearing first makes the size check count only this case's dialog.
        boxes.shown.clear();
        convert(c.first, c.second);
        ASSERT_EQ(boxes.shown.size(), 1u) << c.first;
        EXPECT_EQ(boxes.shown[0].title, "ｴﾗｰ");
        EXPECT_TRUE(boxes.shown[0].text.startsWith("ｴﾗｰ番号  6  ｴﾗｰが発生しました。")) << boxes.shown[0].text;
        EXPECT_EQ(results(), QStringList(4, QString()));
        reactivate(screen);
    }
}

TEST_F(BL_XY, EndClosesTheScreen)
{
    openWithZone(9);
    QPointer<frmBL_XY_Keisan2> alive(screen);
    QTest::mouseClick(child<QPushButton>(screen, "cmdEND"), Qt::LeftButton);
    QApplication::processEvents();
    // Delivers any DeferredDelete events posted while closing, so a deleteLater done by the screen
    // has taken effect before the QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

} // namespace
