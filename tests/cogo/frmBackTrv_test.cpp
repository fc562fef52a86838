/*
 * Tests the resection coordinate screen through its twelve input fields, its result list List1 and
 * its method radio buttons, using the ScreenFixture helpers. The screen opens filled with sample
 * data. A computation runs when txtS3 is left. The list then shows a four-line header, one line
 * per combination of known points, an empty line and the mean. Option3 works with three known
 * points. Option2 works with two, hides the second point's frames and relabels the third as the
 * second. Errors are checked through the message boxes the fixture records in boxes.shown.
 */
#include "tests/support/screen_fixture.h"
#include "cogo/screens/frmBackTrv.h"
#include "cogo/screens/resection_sketch.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <vector>

namespace {

// The order matters: enterData writes its i-th text into kInputs[i], and inputs() reads back in
// the same order, so both lists pair coordinates and values by position.
const char* const kInputs[] = {"txtX1", "txtY1", "txtX2", "txtY2", "txtX3", "txtY3",
                               "txtA1", "txtS1", "txtA2", "txtS2", "txtA3", "txtS3"};

// These are the four lines every successful computation writes before its result lines, so tests
// compare whole list contents as kHeader plus the expected rows.
const QStringList kHeader{" 後方交会法", "", "  組合せ       Ｘ           Ｙ        残差",
                          "                 m            m        m"};

class BackTrv : public ScreenFixture<frmBackTrv> {
protected:
    // Reads every item of List1 in display order, so a screen with no result gives an empty list
    // and a test can compare the full output at once.
    QStringList list() const
    {
        QStringList lines;
        const auto* list = control<QListWidget>("List1");
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
    QStringList inputs() const
    {
        QStringList all;
        for (const char* name : kInputs)
            all << textOf(screen, name);
        return all;
    }
    // Leaving the last distance computes.
    void computeByLeavingTheLastDistance()
    {
        focusTo(field("txtS3"));
        pressEnter(field("txtS3"));
    }
    // The texts are set directly with no focus events, so only the final leave of txtS3 computes;
    // texts must hold at least twelve entries.
    void enterData(const QStringList& texts)
    {
        for (int i = 0; i < 12; ++i)
            field(kInputs[i])->setText(texts[i]);
        computeByLeavingTheLastDistance();
    }
    QString title(const char* frame) const { return control<QGroupBox>(frame)->title(); }
    QString label(const char* name) const { return child<QLabel>(screen, name)->text(); }
};

TEST_F(BackTrv, OpensWithTheSampleDataAndItsNote)
{
    EXPECT_EQ(screen->windowTitle(), "後方交会法 座標計算");
    EXPECT_EQ(inputs(), QStringList({"200", "200", "250", "300", "220", "380", "0.0005", "134.531", "45.4745",
                                     "150.338", "78.5145", "150.001"}));
    EXPECT_TRUE(control<QRadioButton>("Option3")->isChecked());
    EXPECT_EQ(label("Label7"),
              "表示データはサンプルデータです。 「データクリア」してから新しいデータを入力してください。");
    EXPECT_EQ(label("lblK3"), "既知点３");
    EXPECT_TRUE(list().isEmpty());
    EXPECT_EQ(focused(), "txtX1");
}

TEST_F(BackTrv, SampleDataInBothMethods)
{
    // With the sample data in three-point mode, six combination lines are listed; each line ends
    // with its coordinates and residual, and the mean follows the empty line.
    computeByLeavingTheLastDistance();
    EXPECT_EQ(list(), kHeader + QStringList({" Δ2,1,P       99.992      289.984    0.014",
                                             " Δ3,1,P      100.004      289.997    0.006",
                                             " Δ1,2,P       99.995      289.993    0.005",
                                             " Δ3,2,P       99.994      290.016    0.019",
                                             " Δ1,3,P      100.004      289.993    0.007",
                                             " Δ2,3,P      100.001      289.998    0.003", "",
                                             "  平均値       99.998      289.997"}));
    EXPECT_EQ(focused(), "txtX1");

    // Switching to Option2 keeps the field contents and returns focus to txtX1; the same data then
    // yields only two combination lines.
    click(screen, "Option2");
    EXPECT_EQ(focused(), "txtX1");
    computeByLeavingTheLastDistance();
    EXPECT_EQ(list(), kHeader + QStringList({" Δ2,1,P      100.004      289.997    0.002",
                                             " Δ1,2,P      100.004      289.993    0.002", "",
                                             "  平均値      100.004      289.995"}));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(BackTrv, TheTwoPointMethodRelabelsTheThirdPointAndHidesTheSecond)
{
    // For each method, this holds the expected visibility of the second point's widgets and the
    // expected frame titles and labels of the third point's widgets.
    struct State {
        const char* option;
        bool second;
        QStringList titles; // fraK3, fraD3
        QStringList labels; // lblX3, lblY3, lblK3
    } const states[] = {
        {"Option2", false, {"既知点２", "入力ﾃﾞｰﾀ ２"}, {"Ｘ２=", "Ｙ２=", "既知点２"}},
        {"Option3", true, {"既知点３", "入力ﾃﾞｰﾀ ３"}, {"Ｘ３=", "Ｙ３=", "既知点３"}},
    };
    for (const auto& s : states) {
        click(screen, s.option);
        EXPECT_EQ(control<QWidget>("fraK2")->isVisible(), s.second) << s.option;
        EXPECT_EQ(control<QWidget>("fraD2")->isVisible(), s.second) << s.option;
        EXPECT_EQ(child<QLabel>(screen, "lblK2")->isVisible(), s.second) << s.option;
        EXPECT_EQ(control<ResectionSketch>("picSketch")->threePoint(), s.second) << s.option;
        EXPECT_EQ(QStringList({title("fraK3"), title("fraD3")}), s.titles) << s.option;
        EXPECT_EQ(QStringList({label("lblX3"), label("lblY3"), label("lblK3")}), s.labels) << s.option;
        EXPECT_EQ(inputs()[0], "200") << s.option; // the fields keep their contents
    }
}

TEST_F(BackTrv, EnterRunsAlongTheFieldsOfTheMethod)
{
    // The expected focus path under repeated Enter: Option2 skips all four fields of the second
    // point, and the last entry wraps back to txtX1.
    struct Case {
        const char* option;
        std::vector<const char*> chain;
    } const cases[] = {
        {"Option3",
         {"txtX1", "txtY1", "txtX2", "txtY2", "txtX3", "txtY3", "txtA1", "txtS1", "txtA2", "txtS2", "txtA3", "txtS3",
          "txtX1"}},
        {"Option2", {"txtX1", "txtY1", "txtX3", "txtY3", "txtA1", "txtS1", "txtA3", "txtS3", "txtX1"}},
    };
    for (const auto& c : cases) {
        click(screen, c.option);
        focusTo(field("txtX1"));
        // Stopping at i + 1 < size compares each field with its successor, so the final txtX1 is
        // only ever a target.
        for (std::size_t i = 0; i + 1 < c.chain.size(); ++i) {
            pressEnter(field(c.chain[i]));
            EXPECT_EQ(focused(), c.chain[i + 1]) << c.option << " " << c.chain[i];
        }
    }
}

// The computation leaves the focus in txtX1, so that leaving it, whatever
// comes next, empties the list.
TEST_F(BackTrv, LeavingTheFirstCoordinateEmptiesTheList)
{
    computeByLeavingTheLastDistance();
    ASSERT_FALSE(list().isEmpty());
    // The typed "0200.0" is rewritten to "200" when the field is left, and that same leave empties
    // the list.
    type(field("txtX1"), "0200.0");
    pressEnter(field("txtX1"));
    EXPECT_TRUE(list().isEmpty());
    EXPECT_EQ(textOf(screen, "txtX1"), "200");
}

// P inside the triangle of the known points: the pair 1-3 spans more than
// 180 degrees from P. Its solutions were 13.5 m off on average, without a message.
TEST_F(BackTrv, NewPointInsideTheTriangleOfTheKnownPoints)
{
    enterData({"-34880", "21010", "-35090", "21110", "-35060", "20880", "354.4549", "120.416", "119.1722", "142.127",
               "233.2606", "134.164"});
    const QStringList lines = list();
    // Twelve lines are expected: four header lines, six combination lines, one empty line and the
    // mean.
    ASSERT_EQ(lines.size(), 12);
    // Indices 4 to 9 are the six combination lines, and every one must reach the same point with a
    // zero residual.
    for (int i = 4; i < 10; ++i)
        EXPECT_TRUE(lines[i].endsWith("   -35000.000    21000.000    0.000")) << lines[i].toStdString();
    EXPECT_EQ(lines.last(), "  平均値   -35000.000    21000.000");
}

TEST_F(BackTrv, DistancesThatCannotFormATriangleOrAZeroDistance)
{
    struct Case {
        const char* name;
        const char* distance1;
        const char* title;
        const char* message;
    } const cases[] = {
        {"a distance far too long", "1000", "入力データ", "三角形が存在しません。"},
        {"a zero distance", "0", "ｴﾗｰ", "ｴﾗｰ番号  11  ｴﾗｰが発生しました。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case first computes with valid data, so the list is not empty and the test can show
        // that the error empties it.
        computeByLeavingTheLastDistance();
        ASSERT_FALSE(list().isEmpty());
        field("txtS1")->setText(c.distance1);
        computeByLeavingTheLastDistance();
        expectOneMessage(screen, QMessageBox::Critical, c.title, c.message, Text::Start);
        EXPECT_TRUE(list().isEmpty());
        EXPECT_EQ(focused(), "txtX1");
        // The sample distance is restored so that the next case starts from a computation that
        // succeeds.
        field("txtS1")->setText("134.531");
    }
}

TEST_F(BackTrv, ClearEmptiesEveryFieldAndTheList)
{
    computeByLeavingTheLastDistance();
    click(screen, "cmdClear");
    // Twelve empty strings, one for each entry of kInputs.
    EXPECT_EQ(inputs(), QStringList(12, QString()));
    EXPECT_TRUE(list().isEmpty());
    EXPECT_EQ(focused(), "txtX1");
}

} // namespace
