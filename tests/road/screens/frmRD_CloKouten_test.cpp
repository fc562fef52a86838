// The clothoid intersection screen with its sub-menu, diagram and result
// window, in a main window's area, driven through their widgets.

#include "core/screens/fixed_font.h"
#include "core/screens/program_values.h"
#include "core/screens/window_registry.h"
#include "road/screens/road_windows.h"
#include "tests/support/screen_fixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QRadioButton>
#include <map>

namespace {

using Fields = std::vector<std::pair<const char*, QString>>;

// The reference clothoid (A 100, KA (1000, 2000), T 30°, R +200) and the
// reference element of each kind.
const Fields kClothoid = {{"txtKA1A", "100"}, {"txtKA1X", "1000"}, {"txtKA1Y", "2000"}, {"txtKA1T", "30"},
                          {"txtKA1R", "200"}};
// The two points share X 1040, so this straight runs parallel to the Y axis past the clothoid; it
// gives one intersection.
const Fields kStraight = {{"txtTyoX1", "1040"}, {"txtTyoY1", "1990"}, {"txtTyoX2", "1040"}, {"txtTyoY2", "2050"}};
// Circle of radius 8 centred at (1025, 2020); with the reference clothoid it gives two
// intersections, whose relaxation lengths are 38.681502 and 25.078331 at six decimals.
const Fields kCircle = {{"txtMX", "1025"}, {"txtMY", "2020"}, {"txtMR", "8"}};
const Fields kSecond = {{"txtKA2A", "80"}, {"txtKA2X", "1040"}, {"txtKA2Y", "2035"}, {"txtKA2T", "240"},
                        {"txtKA2R", "150"}};

// Kind 1 is the straight and kind 2 the circle; any other value gives the second clothoid, so kind
// 3 and any unexpected number share it.
const Fields& elementOf(int kind) { return kind == 1 ? kStraight : kind == 2 ? kCircle : kSecond; }

// Holds one main-window area and the input screen last opened in it; each test opens a kind, fills
// fields, calculates and reads the result window found by name in the same area.
class CloKoutenScreen : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The road windows have to be registered before openWindow and findWindow can look any of
        // them up by name.
        addRoadWindows();
        area.resize(1400, 900);
        showActive(&area);
    }

    // The input screen of kind, opened as the sub-menu opens it.
    QWidget* open(int kind)
    {
        // The kind is written first because the screen takes its caption, frames and labels from
        // KeisanSyurui as it opens, as the sub-menu leaves it.
        programValues().KeisanSyurui = static_cast<int16_t>(kind);
        screen = openWindow(&area, "frmRD_CloKouten");
        settle();
        return screen;
    }
    void settle()
    {
        // Pending events first, then the deferred deletes of windows closed meanwhile, then the
        // events those deletions post; without the middle step a closed window would still be
        // found by window().
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    QLineEdit* field(const char* name) const { return child(screen, name); }
    template <typename W>
    W* control(const char* name) const
    {
        return child<W>(screen, name);
    }
    // Types the texts into their fields (the focus then leaves each), letting
    // each field take the focus fully before the next.
    void fill(const Fields& fields)
    {
        // Processing events after each field lets its focus-out handling finish before the next
        // field is typed, so no handler sees two fields change at once.
        for (const auto& [name, text] : fields) {
            type(field(name), text);
            QApplication::processEvents();
        }
    }
    void fillAll(int kind)
    {
        fill(kClothoid);
        fill(elementOf(kind));
    }
    void calculate()
    {
        click(screen, "cmdKeisan");
        settle();
    }
    QWidget* window(const char* name) const
    {
        // findWindow takes a non-const area; a missing sub-window gives nullptr here instead of a
        // widget.
        QMdiSubWindow* sub = findWindow(const_cast<QMdiArea*>(&area), name);
        return sub ? sub->widget() : nullptr;
    }
    QStringList resultLines() const
    {
        QStringList lines;
        // With no result window open the list stays empty, which tests use to show that nothing
        // was calculated.
        if (QWidget* results = window("frmKaniGosa"))
            for (int i = 0; i < child<QListWidget>(results, "List1")->count(); ++i)
                lines << child<QListWidget>(results, "List1")->item(i)->text();
        return lines;
    }
    // The texts after "label =" in the result list, without their blanks.
    QStringList resultsOf(const QString& label) const
    {
        QStringList texts;
        for (const QString& line : resultLines())
            if (line.startsWith("     " + label + " ="))
                texts << line.mid(label.size() + 7).remove(' ');
        return texts;
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const auto& box : boxes.shown)
            texts << box.text;
        return texts;
    }

    QMdiArea area;
    // Stays null until open() and is never reset by closeWindow, so a test must reopen before
    // using it again.
    QWidget* screen = nullptr;
};

TEST_F(CloKoutenScreen, OpensWithTheFramesAndLabelsOfItsKind)
{
    struct Case {
        int kind;
        const char* caption;
        const char* shown;
        const char* frame1;
        QStringList labels;
    } const cases[] = {
        {1, "ｸﾛｿｲﾄﾞ曲線と直線の交点計算", "fraTyoku", "ｸﾛｿｲﾄﾞ曲線KAの要素",
         {"パラメータ（Ａ）：", "KA座標（Ｘ）：", "KA座標（Ｙ）：", "接線方向角（Ｔ）：", "KE半径（±Ｒ）："}},
        {2, "ｸﾛｿｲﾄﾞ曲線と円の交点計算", "fraEn", "ｸﾛｿｲﾄﾞ曲線KAの要素",
         {"パラメータ（Ａ）：", "KA座標（Ｘ）：", "KA座標（Ｙ）：", "接線方向角（Ｔ）：", "KE半径（±Ｒ）："}},
        {3, "ｸﾛｿｲﾄﾞ曲線とｸﾛｿｲﾄﾞ曲線の交点計算", "fraKA2", "ｸﾛｿｲﾄﾞ曲線１の要素",
         {"パラメータ（Ａ1）：", "KA座標（Ｘ1）：", "KA座標（Ｙ1）：", "接線方向角（Ｔ1）：", "KE半径（±Ｒ1）："}},
    };
    for (const Case& c : cases) {
        // Six decimals are set before opening so that the check of KeisanKeta 3 below shows the
        // screen itself puts the decimals back to three.
        programValues().KeisanKeta = 6;
        open(c.kind);
        EXPECT_EQ(screen->windowTitle(), c.caption);
        for (const char* frame : {"fraTyoku", "fraEn", "fraKA2"})
            EXPECT_EQ(control<QGroupBox>(frame)->isVisible(), QString(frame) == c.shown) << c.kind << frame;
        EXPECT_EQ(control<QGroupBox>("fraKA1")->title(), c.frame1);
        QStringList labels;
        for (const char* name : {"lblA1", "lblX1", "lblY1", "lblT1", "lblR1"})
            labels << control<QLabel>(name)->text();
        EXPECT_EQ(labels, c.labels);
        // The search range under the second element, the note on reports.
        QStringList notes;
        // Field labels end in the full-width colon; every other label of the shown frame is a
        // note, such as the search range.
        for (const QLabel* label : control<QGroupBox>(c.shown)->findChildren<QLabel*>())
            if (!label->text().endsWith("："))
                notes << label->text();
        EXPECT_TRUE(notes.contains("計算範囲 ： ＫＡ ～ ＫＥ")) << c.kind;
        EXPECT_TRUE(control<QLabel>("lblKeisansyo")->isVisible());
        EXPECT_EQ(control<QLabel>("lblKeisansyo")->text(), "計算書はありません。");
        EXPECT_EQ(programValues().KeisanKeta, 3) << c.kind;
        EXPECT_TRUE(control<QRadioButton>("Option3")->isChecked());
        EXPECT_FALSE(control<QProgressBar>("ProgressBar1")->isVisible());
        EXPECT_EQ(focused(), "txtKA1A");
        // Each kind closes its screen before the next open, so window lookups never find two input
        // screens.
        closeWindow(&area, "frmRD_CloKouten");
        settle();
    }
}

TEST_F(CloKoutenScreen, EnterLeadsThroughTheFieldsOfTheKindToTheCalculation)
{
    for (const int kind : {1, 2, 3}) {
        open(kind);
        // The chain lists the same fields in the same order as all, so index i gives both the
        // expected focus and the text to type there.
        std::vector<const char*> chain = {"txtKA1A", "txtKA1X", "txtKA1Y", "txtKA1T", "txtKA1R"};
        for (const auto& [name, text] : elementOf(kind))
            chain.push_back(name);
        Fields all = kClothoid;
        all.insert(all.end(), elementOf(kind).begin(), elementOf(kind).end());
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(focused(), chain[i]) << kind;
            type(field(all[i].first), all[i].second);
            pressEnter(field(all[i].first));
        }
        EXPECT_EQ(focused(), "cmdKeisan") << kind;
        pressEnter(control<QAbstractButton>("cmdKeisan"));
        settle();
        // The straight crosses the reference clothoid once, the circle and the second clothoid
        // twice each.
        EXPECT_EQ(resultsOf("緩和曲線長").size(), kind == 1 ? 1 : 2) << kind;
        closeWindow(&area, "frmKaniGosa");
        closeWindow(&area, "frmRD_CloKouten");
        settle();
    }
}

TEST_F(CloKoutenScreen, DecimalsOfTheResults)
{
    open(2);
    fillAll(2);
    click(screen, "Option6");
    EXPECT_EQ(programValues().KeisanKeta, 6);
    EXPECT_EQ(focused(), "txtKA1X");
    calculate();
    // The same two lengths at six decimals, then rounded to three after Option3: 38.681502 becomes
    // 38.682 and 25.078331 becomes 25.078.
    EXPECT_EQ(resultsOf("緩和曲線長"), (QStringList{"38.681502", "25.078331"}));
    click(screen, "Option3");
    EXPECT_EQ(programValues().KeisanKeta, 3);
    calculate();
    EXPECT_EQ(resultsOf("緩和曲線長"), (QStringList{"38.682", "25.078"}));
}

// The result window opens to the right of the screen with the list of the
// last calculation only; "ＯＫ" closes it and the next calculation opens it.
TEST_F(CloKoutenScreen, TheResultWindowBesideTheScreen)
{
    open(1);
    fillAll(1);
    calculate();
    QWidget* results = window("frmKaniGosa");
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->windowTitle(), "計　算　結　果");
    EXPECT_EQ(child<QLabel>(results, "lblTitle")->text(), " 計　算　結　果");
    // The result sub-window starts one pixel right of the screen sub-window's frame and at the
    // same top, so the two sit side by side.
    EXPECT_EQ(results->parentWidget()->x(), screen->parentWidget()->geometry().right() + 1);
    EXPECT_EQ(results->parentWidget()->y(), screen->parentWidget()->y());
    EXPECT_EQ(resultLines().mid(0, 5),
              (QStringList{"", "ｸﾛｿｲﾄﾞ曲線と直線の交点計算", "", " 交点（1)                    m",
                           "     緩和曲線長 =          47.262"}));
    EXPECT_EQ(child<QListWidget>(results, "List1")->font(), fixedFont());

    // Moving both X values to 900 puts the straight well clear of the clothoid, which lies between
    // X 1000 and about 1047 here; the new list replaces the old one entirely.
    type(field("txtTyoX1"), "900");
    type(field("txtTyoX2"), "900");
    calculate();
    EXPECT_EQ(resultLines(), (QStringList{"", "ｸﾛｿｲﾄﾞ曲線と直線の交点計算", "", "交点は存在しませんでした。"}));

    // "ＯＫ" closes the result window; settle is needed so the deferred delete happens before the
    // lookup.
    click(results, "cmdOK");
    settle();
    EXPECT_EQ(window("frmKaniGosa"), nullptr);
    calculate();
    EXPECT_NE(window("frmKaniGosa"), nullptr);
}

TEST_F(CloKoutenScreen, TheMessageForEveryEmptyFieldOfTheKind)
{
    // Every field of all three kinds has its own message, so any field asked for wrongly shows up
    // as a mismatch.
    const std::map<QString, QString> messageOf = {
        {"txtKA1A", "ＫＡ１のパラメータ（Ａ）を入力してください。"},
        {"txtKA1X", "ＫＡ１の座標（Ｘ）を入力してください。"},
        {"txtKA1Y", "ＫＡ１の座標（Ｙ）を入力してください。"},
        {"txtKA1T", "ＫＡ１の接線方向角（Ｔ）を入力してください。"},
        {"txtKA1R", "ＫＡ１の半径（±Ｒ）を入力してください。"},
        {"txtTyoX1", "１点目の座標（Ｘ1）を入力してください。"},
        {"txtTyoY1", "１点目の座標（Ｙ1）を入力してください。"},
        {"txtTyoX2", "２点目の座標（Ｘ2）を入力してください。"},
        {"txtTyoY2", "２点目の座標（Ｙ2）を入力してください。"},
        {"txtMX", "円の中心座標（Ｘ）を入力してください。"},
        {"txtMY", "円の中心座標（Ｙ）を入力してください。"},
        {"txtMR", "円の半径（Ｒ）を入力してください。"},
        {"txtKA2A", "ＫＡ２のパラメータ（Ａ）を入力してください。"},
        {"txtKA2X", "ＫＡ２の座標（Ｘ）を入力してください。"},
        {"txtKA2Y", "ＫＡ２の座標（Ｙ）を入力してください。"},
        {"txtKA2T", "ＫＡ２の接線方向角（Ｔ）を入力してください。"},
        {"txtKA2R", "ＫＡ２の半径（±Ｒ）を入力してください。"},
    };
    for (const int kind : {1, 2, 3}) {
        open(kind);
        Fields all = kClothoid;
        all.insert(all.end(), elementOf(kind).begin(), elementOf(kind).end());
        // Blanks only are empty too; the fields of the other kinds are never
        // asked for. A field left empty becomes 0, so the surveyor has moved on
        // to another field before emptying one.
        const auto emptyElsewhere = [&](const char* name, const QString& text) {
            // The focus goes to txtKA1X when txtKA1A itself is to be emptied, and to txtKA1A
            // otherwise, so the emptied field never holds the focus when it is changed.
            focusTo(field(QString(name) == "txtKA1A" ? "txtKA1X" : "txtKA1A"));
            QApplication::processEvents();
            field(name)->setText(text);
        };
        for (const auto& [name, text] : all) {
            // Refilled each round because the previous round left one field blank.
            fillAll(kind);
            emptyElsewhere(name, " ");
            boxes.shown.clear();
            calculate();
            ASSERT_EQ(boxes.shown.size(), 1u) << name;
            EXPECT_EQ(boxes.shown[0].text, messageOf.at(name));
            EXPECT_EQ(boxes.shown[0].title, "エラー");
            EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Critical);
            EXPECT_EQ(focused(), name);
            EXPECT_EQ(window("frmKaniGosa"), nullptr) << name;
        }
        // Two empty fields: the first in order is asked for.
        fillAll(kind);
        // The last field of the kind is emptied before txtKA1Y, so a screen that reported the most
        // recently emptied field instead of the first in order would fail.
        emptyElsewhere(all.back().first, "");
        emptyElsewhere("txtKA1Y", "");
        boxes.shown.clear();
        calculate();
        EXPECT_EQ(messages(), QStringList{messageOf.at("txtKA1Y")});
        closeWindow(&area, "frmRD_CloKouten");
        settle();
    }
}

TEST_F(CloKoutenScreen, ValuesThatDefineNothing)
{
    struct Case {
        const char* name;
        int kind;
        Fields typed;
        const char* focus;
    } const cases[] = {
        {"parameter 0", 1, {{"txtKA1A", "0"}}, "txtKA1A"},
        {"P1 = P2", 1, {{"txtTyoX2", "1040"}, {"txtTyoY2", "1990"}}, "txtTyoX2"},
        {"circle radius 0", 2, {{"txtMR", "0"}}, "txtMR"},
        {"circle radius below 0", 2, {{"txtMR", "-8"}}, "txtMR"},
        {"parameter 0 of clothoid 2", 3, {{"txtKA2A", "abc"}}, "txtKA2A"},
    };
    for (const Case& c : cases) {
        open(c.kind);
        fillAll(c.kind);
        fill(c.typed);
        boxes.shown.clear();
        calculate();
        ASSERT_EQ(boxes.shown.size(), 1u) << c.name;
        EXPECT_EQ(boxes.shown[0].text, "入力データが正しくありません。") << c.name;
        EXPECT_EQ(boxes.shown[0].title, "入力データ") << c.name;
        EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Critical) << c.name;
        EXPECT_EQ(focused(), c.focus) << c.name;
        EXPECT_EQ(window("frmKaniGosa"), nullptr) << c.name;
        closeWindow(&area, "frmRD_CloKouten");
        settle();
    }
}

// A run-time error shows the shared error dialog, hides the progress bar and
// leaves no result window; the next calculation that succeeds opens it.
TEST_F(CloKoutenScreen, ARunTimeErrorAndThenACalculation)
{
    open(2);
    // This clothoid and circle drive the calculation into run-time error 9 (index out of range);
    // afterwards ErrFlag has to be back at 0.
    fill({{"txtKA1A", "100"}, {"txtKA1X", "0"}, {"txtKA1Y", "0"}, {"txtKA1T", "0"}, {"txtKA1R", "200"}});
    fill({{"txtMX", "8.735"}, {"txtMY", "409.214"}, {"txtMR", "409.234"}});
    calculate();
    EXPECT_EQ(messages(), QStringList{"ｴﾗｰ番号  9  ｴﾗｰが発生しました。\r\n\r\nインデックスが有効範囲にありません。"});
    EXPECT_EQ(boxes.shown[0].title, "ｴﾗｰ");
    EXPECT_FALSE(control<QProgressBar>("ProgressBar1")->isVisible());
    EXPECT_EQ(window("frmKaniGosa"), nullptr);
    EXPECT_EQ(programValues().ErrFlag, 0);

    fill(kClothoid);
    // A KE radius of 0 with otherwise valid input gives run-time error 11, division by zero.
    fill({{"txtKA1R", "0"}});
    fill(kCircle);
    boxes.shown.clear();
    calculate();
    EXPECT_EQ(messages(), QStringList{"ｴﾗｰ番号  11  ｴﾗｰが発生しました。\r\n\r\n0 で除算しました。"});

    // A number beyond the double range is read under the error handling too.
    fill({{"txtKA1R", "200"}});
    // setText bypasses typing, so the out-of-range text reaches the calculation, where reading it
    // gives error 6, overflow.
    field("txtMY")->setText("1E400");
    boxes.shown.clear();
    calculate();
    EXPECT_EQ(messages(), QStringList{"ｴﾗｰ番号  6  ｴﾗｰが発生しました。\r\n\r\nオーバーフローしました。"});

    // With every field back at its reference value the results match the three-decimal reference
    // case.
    fill({{"txtMY", "2020"}});
    calculate();
    EXPECT_EQ(resultsOf("緩和曲線長"), (QStringList{"38.682", "25.078"}));
    // A failed calculation closes the result window of the one before.
    fill({{"txtKA1R", "0"}});
    calculate();
    EXPECT_EQ(window("frmKaniGosa"), nullptr);
}

TEST_F(CloKoutenScreen, TheProgressBarShowsTheSearchOfACircleOrAClothoidOnly)
{
    for (const int kind : {1, 2, 3}) {
        open(kind);
        fillAll(kind);
        auto* bar = control<QProgressBar>("ProgressBar1");
        QList<int> values;
        bool shownWhileSet = true;
        // Records every value set and checks, at each, that the bar is visible with the range 1 to
        // 1000; after the calculation it must be hidden again.
        QObject::connect(bar, &QProgressBar::valueChanged, bar, [&](int value) {
            values << value;
            shownWhileSet = shownWhileSet && bar->isVisible() && bar->minimum() == 1 && bar->maximum() == 1000;
        });
        calculate();
        EXPECT_FALSE(bar->isVisible()) << kind;
        if (kind == 1) {
            EXPECT_TRUE(values.isEmpty());
        } else {
            // The circle and clothoid searches step the bar through all 1000 values; the straight
            // is solved without setting it at all.
            ASSERT_EQ(values.size(), 1000) << kind;
            EXPECT_EQ(values.front(), 1);
            EXPECT_EQ(values.back(), 1000);
            EXPECT_TRUE(shownWhileSet) << kind;
        }
        closeWindow(&area, "frmKaniGosa");
        closeWindow(&area, "frmRD_CloKouten");
        settle();
    }
}

// "クリア" empties its own frame and leaves the others and the result list.
TEST_F(CloKoutenScreen, EachFrameClearsItsOwnFields)
{
    struct Case {
        int kind;
        const char* button;
        const Fields& cleared;
        const Fields& kept;
    } const cases[] = {
        {1, "cmdKA1Clear", kClothoid, kStraight},
        {1, "cmdTyokuClear", kStraight, kClothoid},
        {2, "cmdEnClear", kCircle, kClothoid},
        {3, "cmdKA2Clear", kSecond, kClothoid},
    };
    for (const Case& c : cases) {
        open(c.kind);
        fillAll(c.kind);
        calculate();
        const QStringList before = resultLines();
        // The focus is parked on txtKA1A first so that the check below shows the clear button
        // itself moved it to the first field of the cleared frame.
        focusTo(field("txtKA1A"));
        click(screen, c.button);
        for (const auto& [name, text] : c.cleared)
            EXPECT_EQ(field(name)->text(), "") << c.button << " " << name;
        for (const auto& [name, text] : c.kept)
            EXPECT_EQ(field(name)->text(), text) << c.button << " " << name;
        EXPECT_EQ(focused(), c.cleared.front().first) << c.button;
        EXPECT_EQ(resultLines(), before) << c.button;
        closeWindow(&area, "frmKaniGosa");
        closeWindow(&area, "frmRD_CloKouten");
        settle();
    }
}

TEST_F(CloKoutenScreen, EndClosesTheScreenItsResultsAndItsDiagram)
{
    open(3);
    // The diagram is opened by name as well, so the empty sub-window list after "終了" shows the
    // screen, its results and its diagram all closed.
    openWindow(&area, "frmRD_CloKoutenYouzu");
    fillAll(3);
    calculate();
    ASSERT_NE(window("frmKaniGosa"), nullptr);
    click(screen, "cmdEND");
    settle();
    EXPECT_EQ(programValues().KeisanSyurui, 0);
    EXPECT_EQ(area.subWindowList().size(), 0);
}

// The sub-menu opens the screen and the diagram of a kind, and a new choice
// also closes the result window of the last calculation.
TEST_F(CloKoutenScreen, TheSubMenuOfTheThreeKinds)
{
    QWidget* menu = openWindow(&area, "frmRD_CloKoutenMenu");
    ASSERT_NE(menu, nullptr);
    QStringList captions;
    for (const char* name : {"cmdTyokusen", "cmdTankyoku", "cmdKurosoidoH", "cmdEnd"})
        captions << child<QAbstractButton>(menu, name)->text();
    EXPECT_EQ(captions, (QStringList{"ｸﾛｿｲﾄﾞ曲線と直線の交点", "ｸﾛｿｲﾄﾞ曲線と円の交点", "ｸﾛｿｲﾄﾞとｸﾛｿｲﾄﾞの交点", "終了"}));
    // Choosing the circle opens both the kind-2 input screen and its diagram.
    child<QAbstractButton>(menu, "cmdTankyoku")->click();
    settle();
    screen = window("frmRD_CloKouten");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->windowTitle(), "ｸﾛｿｲﾄﾞ曲線と円の交点計算");
    ASSERT_NE(window("frmRD_CloKoutenYouzu"), nullptr);
    fillAll(2);
    calculate();
    ASSERT_NE(window("frmKaniGosa"), nullptr);
    // Choosing another kind closes the result window of the circle calculation and leaves the
    // input screen titled for two clothoids.
    child<QAbstractButton>(menu, "cmdKurosoidoH")->click();
    settle();
    EXPECT_EQ(window("frmKaniGosa"), nullptr);
    EXPECT_EQ(window("frmRD_CloKouten")->windowTitle(), "ｸﾛｿｲﾄﾞ曲線とｸﾛｿｲﾄﾞ曲線の交点計算");
}

} // namespace
