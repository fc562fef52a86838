/*
 * Tests the reverse projection correction screen by driving its three input fields and its buttons
 * the way a user would, then reading back the field texts, the lines of List1, the focused control
 * and the message boxes the fixture records. List1 holds either the instruction text or a table:
 * five header lines, one line per distance row, and one closing line. 計算開始 builds the table,
 * データクリア restores the instructions, and a failed check or arithmetic error shows a dialog. Each
 * test starts from a freshly opened screen from ScreenFixture, but the cases inside one test share
 * that screen.
 */
#include "geodesy/screens/frmReverseComp.h"
#include "tests/support/screen_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// List1 shows these lines when the screen opens, after データクリア, and whenever the input check stops
// a computation before any table was shown.
const QStringList kInstructions{"",
                                " * 作業地域の基準標高",
                                " *     〃    ｼﾞｵｲﾄﾞ高",
                                " *     〃    縮尺係数",
                                "",
                                "         を入力してください。",
                                "",
                                " [ 計算開始 ]で計算結果を",
                                "                 表示します。"};
// Every table begins with these five lines, so table row k (counting from 1) sits at list index 4
// + k.
const QStringList kHeader{"", "  逆投影補正量の計算", "", "  平面距離     補正量", "      m           mm"};
// Every table ends with this one line, after the last distance row.
const QString kClosing = "       この表は迄表です。";

// Gives the tests readers for List1 and the three inputs, a way to set all three inputs at once,
// and a click on 計算開始.
class ReverseComp : public ScreenFixture<frmReverseComp> {
protected:
    // Reads every item of List1 in display order, so a whole table or the instructions can be
    // compared in one check.
    QStringList listLines() const
    {
        QStringList lines;
        const auto* list = control<QListWidget>("List1");
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
    // The order is fixed as height, geoid height, scale factor, which is the order of the expected
    // lists below.
    QStringList inputs() const { return texts({"txtH", "txtHg", "txtM"}); }
    // Sets the texts directly, without Enter or focus changes, so no per-field handling runs
    // before start().
    void fill(const QString& H, const QString& Ng, const QString& m)
    {
        field("txtH")->setText(H);
        field("txtHg")->setText(Ng);
        field("txtM")->setText(m);
    }
    // A mouse click, not Enter, so the Enter path is covered only by
    // EnterOrderComputesAndKeepsTheTypedTexts.
    void start() { QTest::mouseClick(control<QPushButton>("cmdKeisan"), Qt::LeftButton); }
};

TEST_F(ReverseComp, OpensWithTheInstructionsAndScaleFactor09999)
{
    EXPECT_EQ(screen->windowTitle(), "逆投影補正量計算");
    // Only the scale factor has a text on opening.
    EXPECT_EQ(inputs(), QStringList({"", "", "0.9999"}));
    EXPECT_EQ(listLines(), kInstructions);
    EXPECT_EQ(focused(), "txtH");
    EXPECT_EQ(control<QLabel>("Label1")->text(), "作業地域の基準標高 ：");
    EXPECT_EQ(control<QLabel>("Label2")->text(), "       〃     ｼﾞｵｲﾄﾞ高 ：");
    EXPECT_EQ(control<QLabel>("Label3")->text(), "       〃     縮尺係数 ：");
    EXPECT_EQ(control<QLabel>("Label4")->text(), "計算範囲 ： （ 500m or ±77㎜ 以内 ）");
    EXPECT_EQ(control<QLabel>("lblKeisansyo")->text(), "計算書はありません。");
    EXPECT_EQ(control<QPushButton>("cmdKeisan")->text(), "計算開始");
    EXPECT_EQ(control<QPushButton>("cmdCan")->text(), "データクリア");
    EXPECT_EQ(control<QPushButton>("cmdEnd")->text(), "終了");
}

// Enter goes from field to field and on to 計算開始, where it computes; no
// field is rewritten on the way.
TEST_F(ReverseComp, EnterOrderComputesAndKeepsTheTypedTexts)
{
    enterFields({{"txtH", "0500.0"}, {"txtHg", "40.00"}});
    EXPECT_EQ(focused(), "txtM");
    // The preset scale factor arrives selected, so the type() that follows replaces it instead of
    // appending to it.
    EXPECT_EQ(field("txtM")->selectedText(), "0.9999");
    type(field("txtM"), "0.99990");
    pressEnter(field("txtM"));
    EXPECT_EQ(focused(), "cmdKeisan");
    // Enter in the last field only moves focus; no table appears until 計算開始 is pressed.
    EXPECT_EQ(listLines(), kInstructions);
    pressEnter(control<QPushButton>("cmdKeisan"));
    EXPECT_EQ(inputs(), QStringList({"0500.0", "40.00", "0.99990"}));
    // The padded texts give the same table as 500 / 40 / 0.9999 in Tables: 5 header lines, 78 rows
    // and 1 closing line, 84 in all.
    EXPECT_EQ(listLines().size(), 5 + 78 + 1);
    EXPECT_EQ(focused(), "txtH");
}

TEST_F(ReverseComp, Tables)
{
    // rows counts only the distance rows; firstRows is checked from index 5 and lastRow at index 4
    // + rows.
    struct Case {
        const char *H, *Ng, *m;
        int rows;
        QStringList firstRows;
        QString lastRow;
    } const cases[] = {
        {"500", "40", "0.9999", 78,
         {"     2.705        0", "     8.117       +1", "    13.528       +2"}, "   419.393      +77"},
        {"0", "0", "0.9999", 51, {"     4.999        0", "    14.998       +1"}, "   504.949      +50"},
        {"0", "0", "1.0001", 51, {"     5.000        0", "    15.001       -1"}, "   505.050      -50"},
        {"0", "0", "1", 1, {"   500.000        0"}, "   500.000        0"},
        {"1.5", "0", "1", 1, {"  2123.333        0"}, "  2123.333        0"},
        // The millimetre search never ended for these: the first correction lies
        // beyond the widest distance the table shows.
        {"600", "37", "1.0001", 1, {"  9999.999        0"}, "  9999.999        0"},
        {"637", "0", "1.0001", 1, {"  9999.999        0"}, "  9999.999        0"},
        // Below the reference surface the correction is negative, not a single 0 row.
        {"-100", "0", "1", 9, {"    31.850        0", "    95.550       -1"}, "   541.450       -8"},
    };
    // Every case runs on the same screen, so each start() must replace the previous table
    // entirely.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.H << " / " << c.Ng << " / " << c.m);
        fill(c.H, c.Ng, c.m);
        start();
        const QStringList lines = listLines();
        // For the first case, 5 + 78 + 1 = 84 lines.
        ASSERT_EQ(lines.size(), 5 + c.rows + 1);
        EXPECT_EQ(lines.mid(0, 5), kHeader);
        EXPECT_EQ(lines.mid(5, static_cast<int>(c.firstRows.size())), c.firstRows);
        // For 78 rows this is index 82, the line just before the closing line at 83.
        EXPECT_EQ(lines[4 + c.rows], c.lastRow);
        EXPECT_EQ(lines.last(), kClosing);
        EXPECT_EQ(focused(), "txtH");
        // A good computation shows no message box, and boxes.shown is never cleared in this loop,
        // so this fails if any case showed one.
        EXPECT_TRUE(boxes.shown.empty());
    }
}

// Each empty field is asked for in turn (blanks count as empty), and the list
// keeps what it showed.
TEST_F(ReverseComp, EmptyFieldsAreAskedFor)
{
    struct Case {
        const char *H, *Ng, *m;
        const char* message;
        const char* focus;
    } const cases[] = {
        {"", "40", "0.9999", "作業地域の基準標高を入力してください。", "txtH"},
        {"   ", "", "", "作業地域の基準標高を入力してください。", "txtH"},
        {"500", " ", "0.9999", "作業地域のジオイド高を入力してください。", "txtHg"},
        {"500", "40", "", "作業地域の縮尺係数を入力してください。", "txtM"},
    };
    // The fields are refilled for each case, so a blank left over from a previous case cannot
    // decide the outcome.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        fill(c.H, c.Ng, c.m);
        start();
        // Only one box appears even when several fields are empty: the first empty field in
        // height, geoid, scale order is reported and the check stops.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, c.message);
        EXPECT_EQ(boxes.shown[0].title, "入力データ");
        EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Warning);
        EXPECT_EQ(focused(), c.focus);
        // No table was ever built in this test, so "keeps what it showed" means the instructions.
        EXPECT_EQ(listLines(), kInstructions);
        // Clearing the record lets the next case's size check count only its own box.
        boxes.shown.clear();
    }
}

// データクリア empties all three fields, the scale factor too, and shows the
// instructions again; 計算開始 then asks for the scale factor.
TEST_F(ReverseComp, ClearLeavesTheScaleFactorEmpty)
{
    fill("500", "40", "0.9999");
    start();
    // A table must be showing first, or the check on the instructions below would prove nothing.
    ASSERT_NE(listLines(), kInstructions);
    QTest::mouseClick(control<QPushButton>("cmdCan"), Qt::LeftButton);
    EXPECT_EQ(inputs(), QStringList(3, QString()));
    EXPECT_EQ(listLines(), kInstructions);
    // Focus stays on the clicked button and is not moved to the first field.
    EXPECT_EQ(focused(), "cmdCan");

    // The scale factor is left empty on purpose, to confirm that データクリア did not leave the 0.9999
    // preset behind for 計算開始 to use.
    fill("500", "40", "");
    start();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "作業地域の縮尺係数を入力してください。");
}

// A scale factor of 0 is a division by zero in the shared error dialog; the
// list is left empty rather than showing a table of other inputs.
TEST_F(ReverseComp, ZeroScaleFactorShowsTheErrorDialog)
{
    fill("500", "40", "0.9999");
    // The first computation fills List1, so the empty list checked at the end shows that the
    // failed run cleared the old table.
    start();
    fill("500", "40", "0");
    start();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "ｴﾗｰ");
    // Only the fixed opening of the error text is compared; the rest is printed if the check
    // fails.
    EXPECT_TRUE(boxes.shown[0].text.startsWith("ｴﾗｰ番号  11  ｴﾗｰが発生しました。")) << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(listLines().isEmpty());
}

TEST_F(ReverseComp, EndClosesTheScreen)
{
    // The QPointer becomes null only once the widget is destroyed, which shows that 終了 destroys
    // the screen rather than only hiding it.
    QPointer<frmReverseComp> alive(screen);
    QTest::mouseClick(control<QPushButton>("cmdEnd"), Qt::LeftButton);
    QApplication::processEvents();
    // Deferred deletions wait for the event loop, so they are flushed here by hand before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

} // namespace
