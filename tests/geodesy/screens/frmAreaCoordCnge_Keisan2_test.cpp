/*
 * Drives the zone-to-zone coordinate conversion screen through its fixture, which finds controls
 * by object name and records every message box in boxes.shown. Choosing a source and then a target
 * zone shows each origin in read-only fields and moves focus on toward txtX1; entering X and Y
 * converts the point into txtX2 and txtY2, formatted in metres to three decimals with spaced
 * thousands and padded to twelve characters before " m". A missing zone brings a warning, and
 * arithmetic faults bring the shared error dialog, each leaving the point empty.
 */
#include "geodesy/screens/frmAreaCoordCnge_Keisan2.h"
#include "core/screens/program_values.h"
#include "tests/support/screen_fixture.h"
#include "tests/geodesy/screens/zone_list_driver.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Each accessor looks its control up by object name, so renaming a control on the screen breaks
// these tests. point() takes the input and the converted fields together; converted() takes only
// the converted ones.
class AreaCoordCnge : public ScreenFixture<frmAreaCoordCnge_Keisan2> {
protected:
    QComboBox* source() const { return control<QComboBox>("Combo1"); }
    QComboBox* target() const { return control<QComboBox>("Combo2"); }
    QStringList point() const { return texts({"txtX1", "txtY1", "txtX2", "txtY2"}); }
    QStringList converted() const { return texts({"txtX2", "txtY2"}); }
    void enterPoint(const QString& x, const QString& y) { enterFields({{"txtX1", x}, {"txtY1", y}}); }
};

// The list items are right-aligned to two characters, so choose() needs " 9" with its leading
// space; a bare "9" only works through typeInto.
const QStringList kZones{" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10",
                         "11", "12", "13", "14", "15", "16", "17", "18", "19"};

TEST_F(AreaCoordCnge, OpensWithoutZones)
{
    EXPECT_EQ(screen->windowTitle(), "座標系座標変換");
    EXPECT_EQ(focused(), "Combo1");
    // Both lists open with no current text, and AMissingZoneIsAskedFor depends on that for its
    // first case.
    for (QComboBox* list : {source(), target()}) {
        SCOPED_TRACE(testing::Message() << list->objectName());
        EXPECT_EQ(itemsOf(list), kZones);
        EXPECT_EQ(list->currentText(), "");
    }
    // The origins are for reading only, yet can be selected and copied.
    for (const char* name : {"txtB1", "txtL1", "txtB2", "txtL2"}) {
        EXPECT_TRUE(field(name)->isReadOnly()) << name;
        EXPECT_TRUE(field(name)->isEnabled()) << name;
        EXPECT_EQ(textOf(screen, name), "");
    }
    EXPECT_EQ(child<QLabel>(screen, "lblYazirusi")->text(), "→");
    EXPECT_EQ(child<QLabel>(screen, "Label1")->text(), "世 界 測 地 系");
    EXPECT_EQ(child<QPushButton>(screen, "cmdEnd")->text(), "終了");
}

TEST_F(AreaCoordCnge, ChoosingAZoneShowsItsOrigin)
{
    struct Case {
        const char* zone;
        const char *B0, *L0;
    } const cases[] = {
        {" 9", " 36° 0′ 0″", "139°50′ 0″"}, {" 1", " 33° 0′ 0″", "129°30′ 0″"}, {" 3", " 36° 0′ 0″", "132°10′ 0″"},
        {"11", " 44° 0′ 0″", "140°15′ 0″"}, {"18", " 20° 0′ 0″", "136° 0′ 0″"}, {"19", " 26° 0′ 0″", "154° 0′ 0″"},
    };
    // Each case picks the same zone in both lists, so both origin pairs match; focus goes from
    // Combo1 to Combo2 after the source and on to txtX1 after the target.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "zone " << c.zone);
        choose(source(), c.zone);
        EXPECT_EQ(textsOf(screen, {"txtB1", "txtL1"}), QStringList({c.B0, c.L0})) << c.zone;
        EXPECT_EQ(focused(), "Combo2");
        choose(target(), c.zone);
        EXPECT_EQ(textsOf(screen, {"txtB2", "txtL2"}), QStringList({c.B0, c.L0})) << c.zone;
        EXPECT_EQ(focused(), "txtX1");
    }
}

TEST_F(AreaCoordCnge, ChoosingAZoneEmptiesThePoint)
{
    // Each pass rebuilds a full conversion first, so the emptied point shows that a change to
    // either list clears all four fields.
    for (QComboBox* list : {source(), target()}) {
        SCOPED_TRACE(testing::Message() << list->objectName());
        choose(source(), " 9");
        choose(target(), " 8");
        enterPoint("0", "0");
        ASSERT_FALSE(textOf(screen, "txtX2").isEmpty());
        choose(list, " 7");
        EXPECT_EQ(point(), QStringList(4, QString())) << list->objectName();
    }
}

TEST_F(AreaCoordCnge, ConvertsBetweenZones)
{
    struct Case {
        const char *from, *to, *x, *y;
        QStringList converted;
    } const cases[] = {
        {" 9", " 8", "0", "0", {"     822.223 m", " 120 209.612 m"}},
        {" 9", "10", "-110316.7328", "106494.7533", {"-554 867.944 m", "  15 213.181 m"}},
        {" 9", " 9", "-110316.7328", "106494.7533", {"-110 316.733 m", " 106 494.753 m"}},
    };
    // In the same-zone case the point only rounds to the millimetre: -110316.7328 comes back as
    // "-110 316.733 m".
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        choose(source(), c.from);
        choose(target(), c.to);
        enterPoint(c.x, c.y);
        EXPECT_EQ(converted(), c.converted) << c.from << " to " << c.to;
        EXPECT_EQ(focused(), "txtX1");
    }
}

// Zone numbers are read from the lists' texts: a typed zone counts as it
// reads, rounded with halves to even, without its origin being shown.
TEST_F(AreaCoordCnge, TypedZonesAreUsedAsTheyRead)
{
    struct Case {
        const char *from, *to;
        QStringList converted;
    } const cases[] = {
        {"9", "8", {"     822.223 m", " 120 209.612 m"}},
        {"9", "8.5", {"     822.223 m", " 120 209.612 m"}},
        {"8.5", "8", {"       0.000 m", "       0.000 m"}},
        // Zone 0 has no projection: everything becomes zero.
        {"9", "0", {"       0.000 m", "       0.000 m"}},
    };
    // "8.5" reads as 8 because halves round to even, so 9 to 8.5 matches 9 to 8, and 8.5 to 8 is
    // no shift at all. Typed zones show no origin, so the four origin fields stay empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        typeInto(source(), c.from);
        typeInto(target(), c.to);
        enterPoint("0", "0");
        EXPECT_EQ(converted(), c.converted) << c.from << " to " << c.to;
        EXPECT_EQ(textsOf(screen, {"txtB1", "txtL1", "txtB2", "txtL2"}), QStringList(4, QString()));
    }
    EXPECT_EQ(programValues().ZahyoKei, 8); // the program's zone is none of this screen's business
}

TEST_F(AreaCoordCnge, EnterOrderAndWhatLeavingAFieldDoes)
{
    // The fresh fixture brings no point text, so both fields are blank when entered.
    choose(source(), " 9");
    choose(target(), " 8");
    enterPoint("", "");
    // Blank fields become 0 and the point is converted.
    EXPECT_EQ(point(), QStringList({"0", "0", "     822.223 m", " 120 209.612 m"}));
    EXPECT_EQ(focused(), "txtX1");

    // Enter in X goes to Y; leaving X empties the converted point but keeps
    // a text that is not blank as it was typed.
    type(field("txtX1"), "abc");
    // Enter in X only moves on to Y; the converted fields empty because X was left, not because
    // anything was converted.
    pressEnter(field("txtX1"));
    EXPECT_EQ(focused(), "txtY1");
    EXPECT_EQ(point(), QStringList({"abc", "0", "", ""}));
    // "abc" reads as 0, so this gives the same point as 0, 0.
    pressEnter(field("txtY1"));
    EXPECT_EQ(point(), QStringList({"abc", "0", "     822.223 m", " 120 209.612 m"}));
}

TEST_F(AreaCoordCnge, AMissingZoneIsAskedFor)
{
    struct Case {
        const char* source;
        const char* message;
        const char* focusAfter;
    } const cases[] = {{nullptr, "元座標系を選択してください。", "Combo1"},
                       {" 9", "変換座標系を選択してください。", "Combo2"}};
    // The first case chooses no zone, the second only the source; the warning names the first list
    // still missing and focus returns to that list.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.message);
        if (c.source)
            choose(source(), c.source);
        // Clearing first makes the count of exactly one box cover only this entry.
        boxes.shown.clear();
        enterPoint("100", "200");
        ASSERT_EQ(boxes.shown.size(), 1u) << c.message;
        EXPECT_EQ(boxes.shown[0].text, c.message);
        EXPECT_EQ(boxes.shown[0].title, "入力データ");
        EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Warning);
        EXPECT_EQ(point(), QStringList(4, QString()));
        EXPECT_EQ(focused(), c.focusAfter);
    }
}

// A zone number beyond 16 bits and a northing whose footpoint latitude
// cannot settle: the shared error dialog, no hang.
TEST_F(AreaCoordCnge, ArithmeticFaultsShowTheErrorDialog)
{
    struct Case {
        const char *from, *x;
    } const cases[] = {{"40000", "0"}, {"9", "1E13"}};
    // 40000 exceeds the 16-bit range of a zone number, and an X of 1E13 keeps the footpoint
    // latitude from settling; both must give error number 6 and leave the converted fields empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "zone " << c.from << ", X " << c.x);
        typeInto(source(), c.from);
        typeInto(target(), "8");
        boxes.shown.clear();
        enterPoint(c.x, "0");
        ASSERT_EQ(boxes.shown.size(), 1u) << c.from;
        EXPECT_EQ(boxes.shown[0].title, "ｴﾗｰ");
        EXPECT_TRUE(boxes.shown[0].text.startsWith("ｴﾗｰ番号  6  ｴﾗｰが発生しました。")) << boxes.shown[0].text;
        EXPECT_EQ(converted(), QStringList(2, QString()));
        reactivate(screen);
    }
}

} // namespace
