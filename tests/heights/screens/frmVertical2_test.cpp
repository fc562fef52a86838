/*
 * Drives the vertical height screen as a user would: values go into the known-point and
 * observation fields, each confirmed with Enter, and the five read-only results are read back as
 * formatted text. The helpers in Vertical group the fields by frame, so each test compares a whole
 * frame as one list. Focus order matters: Enter in txtF computes and the focus ends on 次へ. What 次へ
 * then does depends on whether Option1 or Option2 is checked. Cases inside a loop share the
 * screen, so each case clears both frames before the next one.
 */
#include "tests/support/screen_fixture.h"
#include "core/screens/program_values.h"
#include "heights/screens/frmVertical2.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The six input fields, in the same order as the typed values in
// ModesAndClearButtonsEmptyTheirFields.
const char* const kInputs[] = {"txtTD0", "txtH0", "txtI", "txtV", "txtD", "txtF"};
const char* const kResults[] = {"txtS", "txtdH", "txtZ", "txtTD2", "txtH2"};
// What results() gives when nothing has been computed, or after 次へ or a clear has emptied the
// results.
const QStringList kNoResults(5, QString());
// The observation frame after 次へ or after its clear button.
const QStringList kNoObservation(3, QString());

class Vertical : public ScreenFixture<frmVertical2> {
protected:
    void enterKnownPoint(const QString& td0, const QString& h0, const QString& i)
    {
        enterFields({{"txtTD0", td0}, {"txtH0", h0}, {"txtI", i}});
    }
    // The observation, each field with Enter: Enter in txtF computes.
    void enterObservation(const QString& v, const QString& d, const QString& f)
    {
        enterFields({{"txtV", v}, {"txtD", d}, {"txtF", f}});
    }
    // Texts are read back exactly as shown, in frame order, so a frame compares as one list.
    QStringList knownPoint() const { return texts({"txtTD0", "txtH0", "txtI"}); }
    QStringList observation() const { return texts({"txtV", "txtD", "txtF"}); }
    QStringList results() const { return texts({"txtS", "txtdH", "txtZ", "txtTD2", "txtH2"}); }
    QPushButton* next() const { return control<QPushButton>("cmdNEXT"); }
    // The focus leaving 次へ for another control, as a click there would.
    void leaveNext(const char* to = "txtV")
    {
        focusTo(next());
        focusTo(field(to));
    }
};

TEST_F(Vertical, OpensRadialWithThreeDecimalsAndEmptyFields)
{
    // Set to 6 first so the check below proves that opening the screen sets KeisanKeta to 3, not
    // that it already held 3.
    programValues().KeisanKeta = 6;
    reopen();
    EXPECT_EQ(screen->windowTitle(), "高低計算");
    EXPECT_EQ(programValues().KeisanKeta, 3);
    EXPECT_TRUE(control<QRadioButton>("Option1")->isChecked());
    for (const char* name : kInputs)
        EXPECT_EQ(textOf(screen, name), "") << name;
    EXPECT_EQ(results(), kNoResults);
    for (const char* name : kResults)
        EXPECT_TRUE(field(name)->isReadOnly()) << name;
    // findChildren promises no order, so both lists are sorted before they are compared.
    QStringList frames;
    for (const QGroupBox* frame : screen->findChildren<QGroupBox*>())
        frames << frame->title();
    frames.sort();
    QStringList expected{"計算の種類 ：", "既知点データ", "観測データ", "計算結果"};
    expected.sort();
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(control<QAbstractButton>("cmdKititenClear")->text(), "クリア");
    EXPECT_EQ(control<QAbstractButton>("cmdClear")->text(), "クリア");
    EXPECT_EQ(control<QAbstractButton>("cmdNEXT")->text(), "次へ");
    EXPECT_EQ(control<QAbstractButton>("cmdEND")->text(), "終了");
    EXPECT_EQ(control<QLabel>("lblKakudo")->text(), "角度入力：（ 35°4′23″→ 35.0423 ）");
}

TEST_F(Vertical, SightedPointFromTheKnownPoint)
{
    // Angles are typed as d.mmss, so 5.0423 is 5°04′23″ = 5.0731°. With D 100 the first case gives
    // S = 100·cos 5.0731° = 99.608 and dH = 1.5 + 8.8426 − 1.6 = 8.743. It also gives Z = 0.001,
    // TD2 = 100 + 99.608 = 199.608, and H2 = 50 + 8.7426 + 0.0007 = 58.743. Results are shown with
    // three decimals and a space between digit groups, e.g. "1 500.000".
    struct Case {
        const char* name;
        const char *td0, *h0, *i, *v, *d, *f;
        QStringList results; // S, dH, Z, TD2, H2
    } const cases[] = {
        {"the worked example", "100", "50", "1.5", "5.0423", "100", "1.6",
         {"99.608", "8.743", "0.001", "199.608", "58.743"}},
        {"a long sight: the curvature and refraction", "0", "0", "0", "0", "1500", "0",
         {"1 500.000", "0.000", "0.153", "1 500.000", "0.153"}},
        {"looking down: a negative height difference", "1000", "120.5", "1.45", "-10.3", "250", "2",
         {"245.814", "-46.109", "0.004", "1 245.814", "74.395"}},
        // Expected values by walking the sight in coordinates (40 digits).
        {"walked in coordinates", "2345.678", "812.345", "1.567", "28.153045", "612.345", "3.21",
         {"539.366", "288.272", "0.026", "2 885.044", "1 100.642"}},
    };
    for (const auto& c : cases) {
        enterKnownPoint(c.td0, c.h0, c.i);
        enterObservation(c.v, c.d, c.f);
        EXPECT_EQ(results(), c.results) << c.name;
        EXPECT_EQ(focused(), "cmdNEXT") << c.name;
        // Both clear buttons run between cases, so each case starts from empty frames.
        click(screen, "cmdKititenClear");
        click(screen, "cmdClear");
    }
    // No case may raise a message box.
    EXPECT_TRUE(boxes.shown.empty());
}

// Enter in txtF moves on to 終了 and the computation on leaving sends the
// focus on to 次へ: a second Enter prepares the next point instead of closing
// the screen.
TEST_F(Vertical, TwoEntersAfterTheTargetHeightPrepareTheNextPoint)
{
    enterKnownPoint("100", "50", "1.5");
    enterObservation("5.0423", "100", "1.6");
    EXPECT_EQ(focused(), "cmdNEXT");
    pressEnter(next());
    // The screen is still shown, so the second Enter reached 次へ and not 終了.
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(focused(), "txtV");
    EXPECT_EQ(observation(), kNoObservation);
}

TEST_F(Vertical, InputsAreNotRewrittenWhenLeft)
{
    // None of these texts is reformatted when its field is left, though the computation still
    // reads each of them.
    enterFields({{"txtTD0", "0100.50"}, {"txtH0", "abc"}, {"txtI", "1 .5"}, {"txtV", "5.04230"}, {"txtD", "1e2"}});
    EXPECT_EQ(knownPoint(), QStringList({"0100.50", "abc", "1 .5"}));
    EXPECT_EQ(texts({"txtV", "txtD"}), QStringList({"5.04230", "1e2"}));
    enterFields({{"txtF", "1.6"}});
    // The traced reading: "0100.50" is read as 100.5, giving TD2 = 100.5 + 99.608 = 200.108. "abc"
    // is read as 0, so H2 = dH + Z = 8.743. "1 .5" is read as 1.5, since dH equals the worked
    // example's.
    EXPECT_EQ(results(), QStringList({"99.608", "8.743", "0.001", "200.108", "8.743"}));
}

TEST_F(Vertical, ContinuousNextCarriesThePointAndAsksForTheInstrumentHeight)
{
    // Checking Option2 also moves the focus to txtTD0.
    click(screen, "Option2");
    EXPECT_EQ(focused(), "txtTD0");
    enterKnownPoint("100", "50", "1.5");
    enterObservation("5.0423", "100", "1.6");
    click(screen, "cmdNEXT");
    // In this mode 次へ moves TD2 and H2 into TD0 and H0 and empties txtI, so each leg needs its own
    // instrument height.
    EXPECT_EQ(knownPoint(), QStringList({"199.608", "58.743", ""}));
    EXPECT_EQ(observation(), kNoObservation);
    EXPECT_EQ(results(), kNoResults);
    EXPECT_EQ(focused(), "txtI");

    // The next leg from the carried point; the carry has no digit groups.
    enterFields({{"txtI", "1.5"}});
    enterObservation("0", "1000", "1.5");
    pressEnter(next());
    // Level sight of 1000 from 199.608 gives TD2 = 1199.608. H2 = 58.743 + 1.5 − 1.5 + Z, where Z
    // = 1000²·0.867 / 12 740 000 = 0.068, giving 58.811. The carried TD0 reads "1199.608", not the
    // grouped "1 199.608".
    EXPECT_EQ(knownPoint(), QStringList({"1199.608", "58.811", ""}));
}

TEST_F(Vertical, RadialNextKeepsTheKnownPoint)
{
    enterKnownPoint("100", "50", "1.5");
    enterObservation("5.0423", "100", "1.6");
    click(screen, "cmdNEXT");
    EXPECT_EQ(knownPoint(), QStringList({"100", "50", "1.5"}));
    EXPECT_EQ(observation(), kNoObservation);
    EXPECT_EQ(results(), kNoResults);
    EXPECT_EQ(focused(), "txtV");
}

// By the screen's steps "次へ" carried whatever chainage and height it held
// last: 0.000 on a fresh screen, the previous leg's after a failure.
TEST_F(Vertical, ContinuousNextCarriesOnlyAPointOnScreen)
{
    click(screen, "Option2");
    enterKnownPoint("100", "50", "1.5");
    // With no results on screen, 次へ carries nothing: the known point stays as typed and only the
    // focus moves to txtI.
    click(screen, "cmdNEXT");
    EXPECT_EQ(knownPoint(), QStringList({"100", "50", "1.5"}));
    EXPECT_EQ(focused(), "txtI");

    enterFields({{"txtI", "1.5"}});
    enterObservation("5.0423", "100", "1.6");
    pressEnter(next());
    ASSERT_EQ(knownPoint(), QStringList({"199.608", "58.743", ""}));
    enterFields({{"txtI", "1.5"}});
    // The failure shows as one message box. ErrFlag is back to 0 afterwards, and the focus is not
    // moved on to 次へ.
    enterObservation("0", "1E200", "0"); // overflows
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("ｴﾗｰ番号  6  ｴﾗｰが発生しました。")) << boxes.shown[0].text.toStdString();
    EXPECT_EQ(programValues().ErrFlag, 0);
    EXPECT_NE(focused(), "cmdNEXT");
    click(screen, "cmdNEXT");
    // The failed leg left no results, so nothing is carried and txtI keeps 1.5; only the
    // observation is emptied.
    EXPECT_EQ(knownPoint(), QStringList({"199.608", "58.743", "1.5"}));
    EXPECT_EQ(observation(), kNoObservation);
}

TEST_F(Vertical, ModesAndClearButtonsEmptyTheirFields)
{
    // Cases run in turn on one screen, so the Option1 case switches back from the Option2 that the
    // previous case checked; either switch empties all six fields.
    struct Case {
        const char* button;
        QStringList known, observation;
    } const cases[] = {
        {"cmdKititenClear", {"", "", ""}, {"5.0423", "100", "1.6"}},
        {"cmdClear", {"100", "50", "1.5"}, {"", "", ""}},
        {"Option2", {"", "", ""}, {"", "", ""}},
        {"Option1", {"", "", ""}, {"", "", ""}},
    };
    for (const auto& c : cases) {
        const char* typed[] = {"100", "50", "1.5", "5.0423", "100", "1.6"};
        // setText with no Enter, so no computation runs and only the fields change.
        for (std::size_t i = 0; i < std::size(kInputs); ++i)
            field(kInputs[i])->setText(typed[i]);
        focusTo(field("txtTD0"));
        click(screen, c.button);
        EXPECT_EQ(knownPoint(), c.known) << c.button;
        EXPECT_EQ(observation(), c.observation) << c.button;
    }
}

} // namespace
