/*
 * Drives the triangle-solving screen through a fixture: a radio button picks one of three input
 * kinds, three values go into Text1 to Text3, and the tests check the four result lists, the six
 * field labels, the notes, the focus and any message box. results() and labels() read the screen
 * into plain string lists that compare in one expectation. solve() clicks the kind button and then
 * enters the three fields, so each case names its kind rather than relying on the one left from
 * the last case.
 */
#include "tests/support/screen_fixture.h"
#include "cogo/screens/frmSankaku.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

namespace {

// Each test gets a fresh frmSankaku as screen, with the fixture's field, click and message
// helpers.
class Sankaku : public ScreenFixture<frmSankaku> {
protected:
    // The lines of List1 to List4.
    QStringList results() const
    {
        // A list holding exactly one line gives that line's text; any other count gives "N lines".
        // So an empty list reads "0 lines", and a list with extra lines still fails with a
        // readable count.
        QStringList lines;
        for (const char* name : {"List1", "List2", "List3", "List4"}) {
            const auto* list = control<QListWidget>(name);
            lines << (list->count() == 1 ? list->item(0)->text() : QString("%1 lines").arg(list->count()));
        }
        return lines;
    }
    QStringList labels() const
    {
        QStringList texts;
        for (const char* name : {"Lbl_1", "Lbl_2", "Lbl_3", "Lbl_4", "Lbl_5", "Lbl_6"})
            texts << control<QLabel>(name)->text();
        return texts;
    }
    void solve(const char* option, const QString& v1, const QString& v2, const QString& v3)
    {
        click(screen, option);
        enterFields({{"Text1", v1}, {"Text2", v2}, {"Text3", v3}});
    }
};

// What results() gives when all four lists are empty, as after a kind change or a rejected input.
const QStringList kNoResults(4, "0 lines");

TEST_F(Sankaku, OpensWithTheThreeSides)
{
    EXPECT_EQ(screen->windowTitle(), "三角形の解法");
    EXPECT_TRUE(control<QRadioButton>("Option1")->isChecked());
    EXPECT_EQ(labels(), QStringList({"a =", "b =", "c =", "A =", "B =", "C ="}));
    // Label6 is one of the notes that kinds 2 and 3 show, so kind 1 starts with it hidden.
    EXPECT_FALSE(control<QLabel>("Label6")->isVisible());
    EXPECT_EQ(results(), kNoResults);
    EXPECT_EQ(focused(), "Text1");
}

TEST_F(Sankaku, EachKindItsLabelsAndAngleNote)
{
    struct Case {
        const char* option;
        QStringList labels;
        bool note;
    } const cases[] = {
        {"Option2", {"a =", "B =", "c =", "A =", "b =", "C ="}, true},
        {"Option3", {"a =", "B =", "C =", "A =", "b =", "c ="}, true},
        {"Option1", {"a =", "b =", "c =", "A =", "B =", "C ="}, false},
    };
    // Each kind button is chosen from another kind with results on screen.
    for (const auto& c : cases) {
        // 3, 4, 5 is entered before each click so that the lists hold results and the click's
        // clearing of fields and lists can be seen. The ASSERT stops the case if that entry
        // produced nothing.
        enterFields({{"Text1", "3"}, {"Text2", "4"}, {"Text3", "5"}});
        ASSERT_NE(results(), kNoResults);
        click(screen, c.option);
        EXPECT_EQ(labels(), c.labels) << c.option;
        EXPECT_EQ(texts({"Text1", "Text2", "Text3"}), QStringList(3, QString())) << c.option;
        EXPECT_EQ(results(), kNoResults) << c.option;
        EXPECT_EQ(focused(), "Text1") << c.option;
        // Kind 1 (three sides) hides all four notes; kinds 2 and 3 show them.
        for (const char* note : {"Label5", "Label6", "Label8", "Label9"})
            EXPECT_EQ(control<QLabel>(note)->isVisible(), c.note) << c.option << " " << note;
    }
    // The two notes are checked for their exact texts once, after the loop has ended on kind 1.
    EXPECT_EQ(control<QLabel>("Label6")->text(), "12° 4′56″789");
    EXPECT_EQ(control<QLabel>("Label9")->text(), "12.0456789");
}

TEST_F(Sankaku, ResultTextsOfEachKind)
{
    struct Case {
        const char* name;
        const char* option;
        const char *v1, *v2, *v3;
        QStringList results;
    } const cases[] = {
        {"3-4-5", "Option1", "3", "4", "5",
         {"  36°52′11.632″", "  53° 7′48.368″", "  90° 0′ 0.000″", "       6.000000 ㎡"}},
        {"two sides and a right angle", "Option2", "3", "90.0000", "4",
         {"  36°52′11.632″", "        5.000000 m", "  53° 7′48.368″", "       6.000000 ㎡"}},
        {"equilateral from a side and two angles", "Option3", "10", "60.0000", "60.0000",
         {"  60° 0′ 0.000″", "       10.000000 m", "       10.000000 m", "      43.301270 ㎡"}},
        // Flat sides came out at random as the message, 179°59′59.993″, error 5 or 180°/0°/0°.
        {"flat 2 = 1 + 1", "Option1", "2", "1", "1",
         {" 180° 0′ 0.000″", "   0° 0′ 0.000″", "   0° 0′ 0.000″", "       0.000000 ㎡"}},
        {"flat 0.3 = 0.1 + 0.2", "Option1", "0.3", "0.1", "0.2",
         {" 180° 0′ 0.000″", "   0° 0′ 0.000″", "   0° 0′ 0.000″", "       0.000000 ㎡"}},
        // An area wider than its 15 columns keeps its left end.
        {"digit groups", "Option1", "3000", "4000", "5000",
         {"  36°52′11.632″", "  53° 7′48.368″", "  90° 0′ 0.000″", "6 000 000.00000 ㎡"}},
    };
    // All cases run on one screen in this order, so each solve() follows the previous case's
    // results.
    for (const auto& c : cases) {
        solve(c.option, c.v1, c.v2, c.v3);
        EXPECT_EQ(results(), c.results) << c.name;
        EXPECT_EQ(focused(), "Text1") << c.name;
    }
    // No case, including the two flat ones, may raise a message box.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Sankaku, NoTriangleIsSaidAndListsNothing)
{
    struct Case {
        const char* name;
        const char* option;
        const char *v1, *v2, *v3;
    } const cases[] = {
        {"1 + 1 short of 3", "Option1", "1", "1", "3"},
        {"a negative side", "Option1", "-3", "4", "5"},
        // Kinds 2 and 3 had no check: negative lengths, or angles summing to 253°.
        {"kind 2, an angle of 180", "Option2", "3", "180", "4"},
        {"kind 2, a negative side", "Option2", "3", "90", "-4"},
        {"kind 3, B + C above 180", "Option3", "10", "100", "80.3"},
        {"kind 3, a negative angle", "Option3", "10", "-10", "60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        solve(c.option, c.v1, c.v2, c.v3);
        // Each bad input gives exactly one critical box with this title and text, and the lists
        // end up empty.
        expectOneMessage(screen, QMessageBox::Critical, "入力データ", "三角形が存在しません。");
        EXPECT_EQ(results(), kNoResults);
    }
}

// A zero side, and B + C = 180 in kind 3, stop with the shared error dialog.
TEST_F(Sankaku, ZeroSideGivesTheErrorDialogAndEmptyLists)
{
    struct Case {
        const char* name;
        const char* option;
        const char *v1, *v2, *v3;
    } const cases[] = {
        {"kind 1, Text3 left empty", "Option1", "3", "4", ""},
        {"kind 1, flat but for a zero side", "Option1", "1", "1", "0"},
        {"kind 2, a = 0", "Option2", "0", "90", "4"},
        {"kind 3, B + C = 180", "Option3", "10", "60.3", "119.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Solving 3, 4, 5 first fills the lists, so the check below shows that the failing input
        // also empties them.
        solve("Option1", "3", "4", "5");
        solve(c.option, c.v1, c.v2, c.v3);
        expectOneMessage(screen, QMessageBox::Critical, "ｴﾗｰ", "ｴﾗｰ番号  11  ｴﾗｰが発生しました。", Text::Start);
        EXPECT_EQ(results(), kNoResults);
    }
}

TEST_F(Sankaku, EnterGoesRoundTheFieldsAndLeavingTheFirstEmptiesTheResults)
{
    solve("Option1", "3", "4", "5");
    ASSERT_NE(results(), kNoResults);
    EXPECT_EQ(focused(), "Text1");
    // "03.0" is typed so that leaving the field shows it rewritten as "3".
    type(field("Text1"), "03.0");
    pressEnter(field("Text1"));
    EXPECT_EQ(focused(), "Text2");
    EXPECT_EQ(textOf(screen, "Text1"), "3");
    // Leaving Text1 clears the results even though its value is still 3.
    EXPECT_EQ(results(), kNoResults);
    pressEnter(field("Text2"));
    EXPECT_EQ(focused(), "Text3");
    // Enter on Text3 wraps the focus to Text1 and solves again with 3, 4, 5, so the third list
    // shows the right angle.
    pressEnter(field("Text3"));
    EXPECT_EQ(focused(), "Text1");
    EXPECT_EQ(results()[2], "  90° 0′ 0.000″");
}

} // namespace
