#include "geodesy/screens/frmBLH_XYZkeisan2.h"
#include "tests/support/screen_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

constexpr const char* kSides[] = {"opt_N", "opt_S", "opt_E", "opt_W"};

class BLH_XYZ : public ScreenFixture<frmBLH_XYZkeisan2> {
protected:
    QRadioButton* option(const char* name) const { return control<QRadioButton>(name); }
    // The captions of the chosen hemisphere options, "北緯 東経".
    QString chosenSides() const { return sides([](const QRadioButton* o) { return o->isChecked(); }); }
    // The captions of the enabled hemisphere options.
    QString enabledSides() const { return sides([](const QRadioButton* o) { return o->isEnabled(); }); }
    QStringList geodetic() const { return texts({"txt_B", "txt_L", "txt_H"}); }
    QStringList geocentric() const { return texts({"txt_X", "txt_Y", "txt_Z"}); }
    QStringList enabledFields() const
    {
        QStringList names;
        for (const char* name : {"txt_B", "txt_L", "txt_H", "txt_X", "txt_Y", "txt_Z"})
            if (field(name)->isEnabled())
                names << name;
        return names;
    }
    void choose(const char* side) { click(screen, side); }
    void toGeocentric(const QString& B, const QString& L, const QString& H)
    {
        enterFields({{"txt_B", B}, {"txt_L", L}, {"txt_H", H}});
    }
    void toGeodetic(const QString& X, const QString& Y, const QString& Z)
    {
        enterFields({{"txt_X", X}, {"txt_Y", Y}, {"txt_Z", Z}});
    }
    // A point in the south and west, converted in the chosen direction.
    void computeAPoint()
    {
        if (option("Option1")->isChecked()) {
            choose("opt_S");
            choose("opt_W");
            toGeocentric("35", "139", "100");
        } else {
            toGeodetic("-3900000", "-3400000", "-3600000");
        }
        ASSERT_FALSE(textOf(screen, "txt_Z").isEmpty() || textOf(screen, "txt_H").isEmpty());
    }

private:
    template <typename Pred>
    QString sides(Pred pred) const
    {
        QStringList captions;
        for (const char* name : kSides)
            if (pred(option(name)))
                captions << option(name)->text();
        return captions.join(' ');
    }
};

TEST_F(BLH_XYZ, OpensToGeocentricNorthAndEast)
{
    EXPECT_EQ(screen->windowTitle(), "ＢＬＨ ←→ 地心直交座標 変換");
    EXPECT_TRUE(option("Option1")->isChecked());
    EXPECT_EQ(option("Option1")->text(), "ＢＬＨ → 地心直交座標");
    EXPECT_EQ(option("Option2")->text(), "ＢＬＨ ← 地心直交座標");
    EXPECT_EQ(control<QLabel>("lbl_Yazirusi")->text(), "→");
    EXPECT_EQ(control<QLabel>("Label31")->text(), "角度入力：（ 35°4′23.″1846 → 35.04231846 ) ");
    EXPECT_EQ(control<QLabel>("Label6")->text(), "世 界 測 地 系");
    EXPECT_EQ(chosenSides(), "北緯 東経");
    EXPECT_EQ(enabledSides(), "北緯 南緯 東経 西経");
    EXPECT_EQ(enabledFields(), QStringList({"txt_B", "txt_L", "txt_H"}));
    EXPECT_EQ(geodetic() + geocentric(), QStringList(6, QString()));
    EXPECT_EQ(child<QPushButton>(screen, "cmdDataClear")->text(), "データクリア");
    EXPECT_EQ(child<QPushButton>(screen, "cmdEnd")->text(), "終了");
    EXPECT_EQ(focused(), "txt_B");
}

// The expected coordinates come from the closed formulas evaluated apart from
// the program.
TEST_F(BLH_XYZ, LatitudeLongitudeHeightToGeocentric)
{
    struct Case {
        const char* name;
        const char *latitudeSide, *longitudeSide;
        const char *B, *L, *H;
        QStringList XYZ;
    } const cases[] = {
        {"north east", "opt_N", "opt_E", "35", "139", "100",
         {" -3 947 515.067m", "  3 431 522.495m", "  3 637 924.267m"}},
        {"south: Z negative", "opt_S", "opt_E", "33.48", "151.12", "0",
         {" -4 649 360.248m", "  2 556 007.426m", " -3 528 033.484m"}},
        {"west: Y negative", "opt_N", "opt_W", "35", "139", "0",
         {" -3 947 453.245m", " -3 431 468.754m", "  3 637 866.909m"}},
        // A typed minus sign with 南緯 is negated twice: the north.
        {"minus sign and south", "opt_S", "opt_E", "-35", "139", "100",
         {" -3 947 515.067m", "  3 431 522.495m", "  3 637 924.267m"}},
        {"empty fields: 0° 0° on the ellipsoid", "opt_N", "opt_E", "", "", "",
         {"  6 378 137.000m", "          0.000m", "          0.000m"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        choose(c.latitudeSide);
        choose(c.longitudeSide);
        toGeocentric(c.B, c.L, c.H);
        EXPECT_EQ(geocentric(), c.XYZ) << c.name;
        EXPECT_EQ(focused(), "txt_B");
    }
}

TEST_F(BLH_XYZ, GeocentricToLatitudeLongitudeHeight)
{
    struct Case {
        const char* name;
        const char *X, *Y, *Z;
        QStringList BLH;
        const char* sides; // chosen, and the only ones enabled
    } const cases[] = {
        {"back from 35° 139° 100 m", "-3947515.0672", "3431522.4952", "3637924.2669",
         {" 35° 0′ 0.0000″", "139° 0′ 0.0000″", "        100.000m"}, "北緯 東経"},
        {"south and west", "-3900000", "-3400000", "-3600000",
         {" 35° 0′44.6627″", "138°55′ 5.6959″", "    -67 963.429m"}, "南緯 西経"},
        {"on the Y axis: 90° east", "0", "5000000", "3000000",
         {" 31° 8′58.7662″", " 90° 0′ 0.0000″", "   -541 500.850m"}, "北緯 東経"},
        {"on the Y axis: 90° west", "0", "-5000000", "3000000",
         {" 31° 8′58.7662″", " 90° 0′ 0.0000″", "   -541 500.850m"}, "北緯 西経"},
        {"all three empty", "", "", "", {"  0° 0′ 0.0000″", "  0° 0′ 0.0000″", "          0.000m"}, "北緯 東経"},
        // A latitude that settled on the side opposite to Z showed 北緯 18°05′53″.
        {"inside the earth, off the axis", "10000", "0", "10000",
         {" 79° 7′41.5775″", "  0° 0′ 0.0000″", " -6 345 807.660m"}, "北緯 東経"},
        // The latitude iteration flipped between ±90° for ever here.
        {"inside the earth, near the axis", "0.0000001", "0", "39810.7",
         {" 90° 0′ 0.0000″", "  0° 0′ 0.0000″", " -6 316 941.614m"}, "北緯 東経"},
        // h = P/cos φ − N lost its digits near the axis: a point 25 m above
        // 89°59′59.9964″ S, 11 cm from the axis, came out some 2 m low.
        {"11 cm off the axis near the south pole", "0.1116944", "0", "-6356777.3141",
         {" 89°59′59.9964″", "  0° 0′ 0.0000″", "         25.000m"}, "南緯 東経"},
        {"on the axis", "0", "0", "6356762.3141", {" 90° 0′ 0.0000″", "  0° 0′ 0.0000″", "         10.000m"},
         "北緯 東経"},
    };
    click(screen, "Option2");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        toGeodetic(c.X, c.Y, c.Z);
        EXPECT_EQ(geodetic(), c.BLH) << c.name;
        EXPECT_EQ(chosenSides(), c.sides);
        EXPECT_EQ(enabledSides(), c.sides);
        EXPECT_EQ(focused(), "txt_X");
    }
}

// Coordinates too large for any latitude: a message and no result.
TEST_F(BLH_XYZ, LatitudeNotFoundIsReported)
{
    click(screen, "Option2");
    toGeodetic("-3900000", "-3400000", "-3600000");
    ASSERT_FALSE(textOf(screen, "txt_B").isEmpty());
    toGeodetic("1E200", "1E200", "1E200");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "入力データ");
    EXPECT_EQ(boxes.shown[0].text, "地心直交座標から緯度が求まりませんでした。");
    EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(geodetic(), QStringList(3, QString()));
    EXPECT_EQ(chosenSides(), "");
    EXPECT_EQ(focused(), "txt_X");
}

// Each direction is chosen after a computation in the other one.
TEST_F(BLH_XYZ, DirectionsSetTheEnabledSideTheArrowAndEmptyEverything)
{
    struct Case {
        const char* direction;
        QStringList enabledFields;
        const char* enabledSides;
        const char* chosenSides;
        const char* arrow;
        const char* focus;
    } const cases[] = {
        {"Option2", {"txt_X", "txt_Y", "txt_Z"}, "", "", "←", "txt_X"},
        {"Option1", {"txt_B", "txt_L", "txt_H"}, "北緯 南緯 東経 西経", "北緯 東経", "→", "Option1"}, // focus not moved
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        computeAPoint();
        click(screen, c.direction);
        EXPECT_EQ(geodetic() + geocentric(), QStringList(6, QString()));
        EXPECT_EQ(enabledFields(), c.enabledFields);
        EXPECT_EQ(enabledSides(), c.enabledSides);
        EXPECT_EQ(chosenSides(), c.chosenSides);
        EXPECT_EQ(control<QLabel>("lbl_Yazirusi")->text(), c.arrow);
        EXPECT_EQ(focused(), c.focus);
    }
}

// Enter in or leaving the first field of a side empties the other side; the
// last field computes when it is left and goes back to the first.
TEST_F(BLH_XYZ, EnterOrderAndWhatLeavingAFieldDoes)
{
    struct Case {
        const char* direction;
        const char *first, *second, *last;
        const char* typed[3];
        QStringList rewritten;
        std::initializer_list<const char*> results; // the other side
    } const cases[] = {
        {"Option1", "txt_B", "txt_L", "txt_H", {"035.000", "139.", "100.0"}, {"35", "139", "100"},
         {"txt_X", "txt_Y", "txt_Z"}},
        {"Option2", "txt_X", "txt_Y", "txt_Z", {"-3900000.00", "-3400000", "-3600000abc"},
         {"-3900000", "-3400000", "-3600000"}, {"txt_B", "txt_L", "txt_H"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        const auto results = [&] { return texts(c.results); };
        click(screen, c.direction);
        type(field(c.first), c.typed[0]);
        pressEnter(field(c.first));
        EXPECT_EQ(focused(), c.second);
        type(field(c.second), c.typed[1]);
        pressEnter(field(c.second));
        EXPECT_EQ(focused(), c.last);
        EXPECT_EQ(results(), QStringList(3, QString())); // nothing before the last field is left
        type(field(c.last), c.typed[2]);
        pressEnter(field(c.last));
        EXPECT_EQ(texts({c.first, c.second, c.last}), c.rewritten);
        EXPECT_EQ(focused(), c.first);
        EXPECT_EQ(field(c.first)->selectedText(), c.rewritten[0]);
        const QStringList computed = results();
        ASSERT_FALSE(computed[0].isEmpty());

        // Enter in the first field empties the other side at once.
        pressEnter(field(c.first));
        EXPECT_EQ(results(), QStringList(3, QString()));
        EXPECT_EQ(focused(), c.second);

        // Leaving the second field computes nothing; leaving the last computes again.
        focusTo(field(c.last));
        EXPECT_EQ(results(), QStringList(3, QString()));
        focusTo(field(c.second));
        EXPECT_EQ(results(), computed);
        EXPECT_EQ(focused(), c.first);

        // Leaving the first field by any way empties the other side as well.
        focusTo(child<QPushButton>(screen, "cmdEnd"));
        EXPECT_EQ(results(), QStringList(3, QString()));
    }
}

TEST_F(BLH_XYZ, ClickingAHemisphereOnlyChoosesIt)
{
    choose("opt_S");
    choose("opt_W");
    EXPECT_EQ(chosenSides(), "南緯 西経");
    // Only the latitude, left for the option, was rewritten; nothing was computed.
    EXPECT_EQ(geodetic() + geocentric(), QStringList({"0", "", "", "", "", ""}));
    EXPECT_EQ(focused(), "opt_W");
}

TEST_F(BLH_XYZ, DataClearEmptiesTheSixFields)
{
    struct Case {
        const char* direction;
        const char* sides; // kept to geocentric, cleared from it
        const char* focus;
    } const cases[] = {{"Option1", "南緯 西経", "txt_B"}, {"Option2", "", "txt_X"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        click(screen, c.direction);
        computeAPoint();
        QTest::mouseClick(child<QPushButton>(screen, "cmdDataClear"), Qt::LeftButton);
        EXPECT_EQ(geodetic() + geocentric(), QStringList(6, QString()));
        EXPECT_EQ(chosenSides(), c.sides);
        EXPECT_EQ(focused(), c.focus);
    }
}

// A latitude beyond the 16-bit whole degrees of the d.mmss reading.
TEST_F(BLH_XYZ, ArithmeticFaultsShowTheErrorDialog)
{
    toGeocentric("40000", "139", "0");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "ｴﾗｰ");
    EXPECT_TRUE(boxes.shown[0].text.startsWith("ｴﾗｰ番号  6  ｴﾗｰが発生しました。"))
        << boxes.shown[0].text.toStdString();
    EXPECT_EQ(geocentric(), QStringList(3, QString()));
    EXPECT_EQ(focused(), "txt_B");
}

TEST_F(BLH_XYZ, EndClosesTheScreen)
{
    QPointer<frmBLH_XYZkeisan2> alive(screen);
    QTest::mouseClick(child<QPushButton>(screen, "cmdEnd"), Qt::LeftButton);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

} // namespace
