// What the intermediate-point and the perpendicular screens share: the base
// point's frame in each kind, its empty fields reported in order, the decimals
// and "終了".

#include "road/screens/frmRD_Suisen.h"
#include "road/screens/frmRD_Tyukan.h"
#include "tests/road/screens/centreline_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>

namespace {

template <typename Screen>
class CentrelineScreens : public CentrelineFixture<Screen> {
protected:
    // The screen's own input after the base point, typed so that the screen
    // calculates: a chainage with Enter, or an arbitrary point left from its Y.
    void calculate()
    {
        if constexpr (std::is_same_v<Screen, frmRD_Tyukan>)
            this->enterFields({{"txtPTD", "150"}});
        else
            this->enterFields({{"txtNiniX", "1040"}, {"txtNiniY", "2040"}});
    }
};

using Screens = ::testing::Types<frmRD_Tyukan, frmRD_Suisen>;
TYPED_TEST_SUITE(CentrelineScreens, Screens);

TYPED_TEST(CentrelineScreens, BaseFrameShowsTheFieldsOfTheKindAndThreeDecimals)
{
    struct Case {
        int16_t kind;
        const char *radius, *rule, *first;
    } const cases[] = {
        {1, nullptr, nullptr, "txtBCTD"},
        {2, "半径（±Ｒ）：", "＋Ｒ ： 右回り  －Ｒ ： 左回り", "txtR"},
        {3, "パラメータ（±Ａ）：", "＋Ａ ： 右回り  －Ａ ： 左回り", "txtR"},
        // A number no sub-menu writes opens a straight.
        {0, nullptr, nullptr, "txtBCTD"},
    };
    for (const auto& c : cases) {
        programValues().KeisanKeta = 6;
        this->openKind(c.kind);
        EXPECT_EQ(programValues().KeisanKeta, 3) << c.kind;
        EXPECT_TRUE(this->template control<QRadioButton>("Option3")->isChecked()) << c.kind;
        for (const char* name : {"lblBCR", "txtR", "lblBCMawari"})
            EXPECT_EQ(this->shown(name), c.radius != nullptr) << c.kind << " " << name;
        if (c.radius) {
            EXPECT_EQ(this->template control<QLabel>("lblBCR")->text(), c.radius) << c.kind;
            EXPECT_EQ(this->template control<QLabel>("lblBCMawari")->text(), c.rule) << c.kind;
        }
        EXPECT_EQ(this->focused(), c.first) << c.kind;
    }
    const struct {
        const char *name, *text;
    } labels[] = {{"lblKeta", "計算桁 小数点以下 ："}, {"lblBCTD", "追加距離（ＴＤ）："}, {"lblBCX", "座標（Ｘ）："},
                  {"lblBCY", "座標（Ｙ）："},          {"lblBCT", "接線方向角（Ｔ）："},  {"lblKeisansyo", "計算書はありません。"}};
    for (const auto& l : labels)
        EXPECT_EQ(this->template control<QLabel>(l.name)->text(), l.text) << l.name;
    for (const auto& [name, text] : {std::pair{"Option3", "３位"}, std::pair{"Option6", "６位"},
                                     std::pair{"cmdBCClear", "クリア"}, std::pair{"cmdEND", "終了"}})
        EXPECT_EQ(this->template control<QAbstractButton>(name)->text(), text) << name;
}

// Each empty field of the base point (blanks count as empty) is reported
// before the fields after it, once, with the focus on it, and nothing is
// computed; a straight's hidden radius is never asked for.
TYPED_TEST(CentrelineScreens, EmptyBaseFieldsAreReportedInOrderOnce)
{
    struct Case {
        int16_t kind;
        std::vector<const char*> empty;
        const char *message, *focus;
    } const cases[] = {
        {2, {"txtR", "txtBCT"}, "単曲線の±半径を入力してください。", "txtR"},
        {3, {"txtR"}, "クロソイド曲線の±パラメータを入力してください。", "txtR"},
        {1, {"txtR", "txtBCTD"}, "ＢＰの追加距離を入力してください。", "txtBCTD"},
        {2, {"txtBCX", "txtBCT"}, "ＢＣのＸ座標を入力してください。", "txtBCX"},
        {3, {"txtBCY"}, "ＫＡのＹ座標を入力してください。", "txtBCY"},
        {1, {"txtBCT"}, "ＢＰの接線方向角を入力してください。", "txtBCT"},
        {3, {"txtBCT"}, "ＫＡの接線方向角を入力してください。", "txtBCT"},
    };
    for (const auto& c : cases) {
        this->openKind(c.kind);
        this->enterPartBase("200");
        for (const char* name : c.empty)
            this->field(name)->setText("  ");
        this->boxes.shown.clear();
        this->calculate();
        ASSERT_EQ(this->boxes.shown.size(), 1u) << c.message;
        EXPECT_EQ(this->boxes.shown[0].text, c.message);
        EXPECT_EQ(this->boxes.shown[0].title, "エラー");
        EXPECT_EQ(this->boxes.shown[0].icon, QMessageBox::Critical);
        EXPECT_EQ(this->focused(), c.focus) << c.message;
        EXPECT_EQ(this->textOf(this->screen, "txtPX"), "") << c.message;
    }
}

// Six decimals hold for the program and move the focus to the base point's
// chainage; "終了" writes kind 0 and closes the screen.
TYPED_TEST(CentrelineScreens, SixDecimalsAndEnd)
{
    this->openKind(2);
    this->click(this->screen, "Option6");
    EXPECT_EQ(programValues().KeisanKeta, 6);
    EXPECT_EQ(this->focused(), "txtBCTD");
    this->click(this->screen, "Option3");
    EXPECT_EQ(programValues().KeisanKeta, 3);
    QPointer<QWidget> open = this->screen;
    this->click(this->screen, "cmdEND");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(programValues().KeisanSyurui, 0);
    EXPECT_TRUE(open.isNull());
    this->screen = nullptr;
}

} // namespace
