/*
 * Drives the composite-gradient screen through its widgets. It checks how the screen opens, then
 * types θ, i1 and i2 under either unit (Option1 for angles, Option2 for split gradients) and
 * compares the α, β and γ lines that appear. Input goes only through enterData, which fills Text1
 * to Text3 so that leaving Text3 starts the computation. Output is read through lists, which joins
 * List1 to List3 so one comparison covers all three results. Error cases read the captured message
 * boxes and the shared ErrFlag in programValues.
 */
#include "tests/support/screen_fixture.h"
#include "core/screens/program_values.h"
#include "heights/screens/frmCompSlope.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

namespace {

class CompSlope : public ScreenFixture<frmCompSlope> {
protected:
    // θ, i1 and i2, each with Enter: leaving i2 computes.
    void enterData(const QString& theta, const QString& i1, const QString& i2)
    {
        // The order matters: Text3 is filled last, so the computation runs only after θ and i1
        // already hold the new case's values.
        enterFields({{"Text1", theta}, {"Text2", i1}, {"Text3", i2}});
    }
    // The lines of List1, List2 and List3, one list after another.
    QStringList lists() const
    {
        QStringList lines;
        // With one line per list, a computation yields exactly three lines in the order α, β, γ,
        // and a screen with no results yields an empty list.
        for (const char* name : {"List1", "List2", "List3"}) {
            const auto* list = control<QListWidget>(name);
            for (int i = 0; i < list->count(); ++i)
                lines << list->item(i)->text();
        }
        return lines;
    }
};

TEST_F(CompSlope, OpensWithAngleGradientsAndItsTexts)
{
    EXPECT_EQ(screen->windowTitle(), "合成勾配の計算");
    EXPECT_TRUE(control<QRadioButton>("Option1")->isChecked());
    EXPECT_EQ(control<QRadioButton>("Option1")->text(), "角度勾配（°′″）");
    EXPECT_EQ(control<QRadioButton>("Option2")->text(), "分 勾 配 （割分厘）");
    // QStringList(3, QString()) is three empty strings, one per input field.
    EXPECT_EQ(texts({"Text1", "Text2", "Text3"}), QStringList(3, QString()));
    EXPECT_TRUE(lists().isEmpty());
    EXPECT_EQ(focused(), "Text1");
    QStringList frames;
    for (const QGroupBox* frame : screen->findChildren<QGroupBox*>())
        frames << frame->title();
    // Both sides are sorted so the comparison does not depend on the order in which findChildren
    // returns the frames.
    frames.sort();
    QStringList expected{"入力データ", "勾配の単位", "計算結果", "略　図", "入力例"};
    expected.sort();
    EXPECT_EQ(frames, expected);
    QStringList labels;
    for (const QLabel* label : screen->findChildren<QLabel*>())
        labels << label->text();
    // Only containment is checked, so other labels on the screen do not fail the test.
    for (const char* text : {"θ =", "i1 =", "i2 =", "α =", "β =", "γ =", "i1,i2,  ：勾　配", "θ,     ：水平角",
                             "12°4′56″789", "↓", "12.0456789", "1割 5分 4厘 032", "1.54032"})
        EXPECT_TRUE(labels.contains(text)) << text;
}

TEST_F(CompSlope, CompositeGradientAndItsAngles)
{
    struct Case {
        const char* name;
        bool split; // the split-gradient unit
        const char *theta, *i1, *i2;
        QStringList lines; // α, β, γ
    } const cases[] = {
        {"split gradients at a right angle", true, "90", "1", "1", {" 135° 0′ 0.000″", " 135° 0′ 0.000″", "1割 4分 1厘 421"}},
        {"slopes of 45° at a right angle", false, "90", "45.0000", "45.0000",
         {" 135° 0′ 0.000″", " 135° 0′ 0.000″", "  35°15′51.803″"}},
        {"unequal gradients", true, "120", "1.5", "2.0", {" 133°53′52.390″", " 106° 6′ 7.610″", "2割 0分 8厘 167"}},
        {"θ above 180", true, "250", "1.5", "2.0", {"  43°28′ 7.344″", "  66°31′52.656″", "2割 1分 8厘 036"}},
        {"a composite gradient below 1割", true, "90", "0.5", "0.5", {" 135° 0′ 0.000″", " 135° 0′ 0.000″", "7分 0厘 711"}},
        // Expected values from the line that rises equally on both faces
        // (40 digits), not from the triangle of the runs.
        {"split gradients, found independently", true, "45", "1.8", "0.6",
         {" 145°47′56.690″", " 169°12′ 3.310″", "3割 2分 0厘 230"}},
        {"slope angles, found independently", false, "100", "33.4124", "26.3354",
         {" 139°39′43.144″", " 120°20′16.856″", "  23°20′29.814″"}},
    };
    // Nothing is cleared between cases: the unit is clicked again and enterData overwrites all
    // three inputs, so each case computes from its own values only.
    for (const auto& c : cases) {
        click(screen, c.split ? "Option2" : "Option1");
        enterData(c.theta, c.i1, c.i2);
        EXPECT_EQ(lists(), c.lines) << c.name;
        // After each computation the focus is back on Text1, ready for the next θ.
        EXPECT_EQ(focused(), "Text1") << c.name;
    }
    // Checked once after the loop: none of the valid cases may raise a dialog.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CompSlope, EachComputationShowsOnlyItsOwnLineAndLeavingThetaEmptiesTheLists)
{
    click(screen, "Option2");
    enterData("90", "1", "1");
    // The expected value holds only the second case's three lines, so a new result replaces the
    // earlier one rather than adding to it.
    enterData("120", "1.5", "2.0");
    EXPECT_EQ(lists(), QStringList({" 133°53′52.390″", " 106° 6′ 7.610″", "2割 0分 8厘 167"}));
    // Leaving Text1 after typing into it empties the lists even though i1 and i2 are unchanged.
    type(field("Text1"), "100");
    focusTo(field("Text2"));
    EXPECT_TRUE(lists().isEmpty());
}

TEST_F(CompSlope, FieldsAreRewrittenOnLeavingGradientsAsMagnitudes)
{
    enterData("-090.5", "-1.50", "-2");
    // θ keeps its sign and loses the leading zero ("-090.5" becomes "-90.5"). The gradients lose
    // their minus ("-1.50" becomes "1.5").
    EXPECT_EQ(texts({"Text1", "Text2", "Text3"}), QStringList({"-90.5", "1.5", "2"}));
    EXPECT_EQ(lists().size(), 3);
}

// θ of 0 (also a blank field), 180 or 360 puts the toe lines in one line: the
// sine of the angle between them came out a few 1e-15, not 0, and the screen
// showed "1653161781927094割 7分 4厘 1000" instead of the error.
TEST_F(CompSlope, ToeLinesInOneLineAndAFlatSlopeShowTheErrorDialog)
{
    struct Case {
        const char* name;
        bool split;
        const char *theta, *i1, *i2;
    } const cases[] = {
        {"θ blank", true, "", "1.5", "2"},
        {"θ 180", true, "180", "1.5", "2"},
        {"θ 360", true, "360", "1.5", "2"},
        {"θ 0 with slope angles", false, "0", "45", "30"},
        {"a slope angle of 0", false, "90", "0", "30"},
    };
    for (const auto& c : cases) {
        click(screen, c.split ? "Option2" : "Option1");
        // A valid computation comes first in every case, so the empty lists checked later show
        // that the error clears earlier results.
        enterData("90", "1", "1");
        ASSERT_EQ(lists().size(), 3) << c.name;
        enterData(c.theta, c.i1, c.i2);
        ASSERT_EQ(boxes.shown.size(), 1u) << c.name;
        EXPECT_TRUE(boxes.shown[0].text.startsWith("ｴﾗｰ番号  11  ｴﾗｰが発生しました。"))
            << c.name << ": " << boxes.shown[0].text.toStdString();
        EXPECT_TRUE(lists().isEmpty()) << c.name;
        EXPECT_EQ(focused(), "Text1") << c.name;
        // ErrFlag is 0 again after the dialog has been shown.
        EXPECT_EQ(programValues().ErrFlag, 0) << c.name;
        // Clearing here lets the next case's size check count only its own dialog.
        boxes.shown.clear();
    }
}

TEST_F(CompSlope, EnterGoesRoundTheThreeFieldsAndTheSplitUnitStartsAtTheta)
{
    type(field("Text1"), "90");
    pressEnter(field("Text1"));
    EXPECT_EQ(focused(), "Text2");
    pressEnter(field("Text2"));
    EXPECT_EQ(focused(), "Text3");
    pressEnter(field("Text3"));
    EXPECT_EQ(focused(), "Text1");
    focusTo(field("Text3"));
    // Choosing the split unit moves the focus to Text1 even from Text3.
    click(screen, "Option2");
    EXPECT_EQ(focused(), "Text1");
}

} // namespace
