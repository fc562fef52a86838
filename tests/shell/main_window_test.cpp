/*
 * Drives the main window as a whole through its catalogue list, menu, toolbars and closing
 * question, and checks which sub-windows each step leaves open, where they sit, where the focus
 * lands and what the settings file holds. Each test starts from the fresh main window of
 * MainWindowTest, whose settings live in the test's temporary folder; settingsBytes reads that
 * file back. Message boxes the code raises are read from boxes.shown and answered from
 * boxes.answers, which a test fills before the step that asks. Catalogue rows count from 0, so row
 * n is catalogue entry n+1.
 */
#include "shell/MDIDAVURedav.h"
#include "shell/bas_DAVURedavFormSentaku.h"
#include "shell/bas_ZORERoderidHelp.h"
#include "core/screens/window_registry.h"
#include "core/screens/program_values.h"
#include "tests/shell/main_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

using namespace bas_DAVURedavFormSentaku;

namespace {

class MainWindow : public MainWindowTest {
protected:
    // Reads the whole settings file; a missing file yields empty bytes, so a comparison with the
    // expected bytes also fails when nothing was written.
    QByteArray settingsBytes() const
    {
        QFile file(tempDir.filePath("DAVURedav.ini"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList openWindows() const { return windowsIn(main->area()); }
    // List1 is the catalogue's list; its rows match the entries minus 1, so row 7 is entry 8 and
    // row 9 is entry 10.
    QListWidget* catalogueList() const { return main->findChild<QListWidget*>("List1"); }
    // Actions are looked up by object name, such as OpenTrv or Version, and triggered as the menu
    // would trigger them.
    void trigger(const char* action) { main->findChild<QAction*>(action)->trigger(); }
};

TEST_F(MainWindow, StartsWithTheCatalogueAndTheDefaultSettings)
{
    EXPECT_EQ(main->objectName(), "MDIDAVURedav");
    EXPECT_EQ(main->windowTitle(), "測量計算ｿﾌﾄDAVURedav");
    // The settings file already holds its default bytes right after start, before any close has
    // saved anything.
    EXPECT_EQ(settingsBytes(), QByteArray::fromHex("0800C0C0FF00"));
    EXPECT_EQ(programValues().ZahyoKei, 8);
    EXPECT_EQ(main->area()->background().color(), QColor(192, 192, 255));
    EXPECT_EQ(openWindows(), QStringList{"frmDAVURedavMenu"});
}

TEST_F(MainWindow, CatalogueListsTheTwentyTwoCalculationsInOrder)
{
    const QListWidget* list = catalogueList();
    ASSERT_EQ(list->count(), 22);
    // Each row's text is checked against catalogueRow of entry i+1, so the list and the catalogue
    // table agree row for row.
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->item(i)->text(), QString::fromUtf8(catalogueRow(i + 1)->catalogueText)) << i;
    EXPECT_EQ(list->item(7)->text(), "オープントラバース座標計算");
    EXPECT_EQ(list->item(9)->text(), "逆座標（Ｓ・Ｔ）計算");
}

TEST_F(MainWindow, MenuOffersTheCalculationsWithTheirCatalogueNumbers)
{
    // The empty entry is the separator action, which has no text, between the calculations and the
    // exit item.
    const QStringList expected{"高低角補正計算", "座標による距離・方向角の計算", "経緯度による距離・方位角の計算",
                               "ＢＬ ←→ ＸＹ変換", "ＢＬ ←→ メッシュコード変換", "ＢＬＨ ←→ 地心直交座標変換",
                               "オープントラバース座標計算", "高低計算", "中心線の要素", "中心線 中間点の計算",
                               "中心線に垂線を下ろす", "クロソイド曲線の交点計算", "縦断測量 計画高の計算",
                               "座標面積計算", "器高式レベル計算", "三角形の解法", "合成勾配の計算",
                               "後方交会法 座標計算", QString(), "DAVURedavの終了"};
    QStringList captions;
    for (QAction* action : main->findChild<QMenu*>("Menu")->actions())
        captions << action->text();
    EXPECT_EQ(captions, expected);
}

// The menu's open-traverse item is catalogue 8, not the entry 7 beside it.
TEST_F(MainWindow, MenuItemOpensItsCalculationAndClosesTheCatalogue)
{
    // The menu item opens its calculation directly and closes the catalogue, so the traverse is
    // the only window left.
    trigger("OpenTrv");
    settle();
    EXPECT_EQ(openWindows(), QStringList{"frmOpenTrv2"});
    const QMdiSubWindow* sub = findWindow(main->area(), "frmOpenTrv2");
    ASSERT_NE(sub, nullptr);
    // The sub-window's geometry must equal the placement of its window row converted by toPixels
    // for this area.
    EXPECT_EQ(sub->geometry(), toPixels(*windowRow("frmOpenTrv2")->placement, main->area()));
}

TEST_F(MainWindow, ChoosingAnEntryClosesTheOpenCalculationAndTheVersionWindow)
{
    // The version window is opened first so that the catalogue choice is seen closing it along
    // with any calculation.
    trigger("Version");
    catalogueList()->setCurrentRow(9);
    settle();
    EXPECT_EQ(openWindows(), (QStringList{"frmDAVURedavMenu", "frmGyakuTrvST2"}));
    // Choosing a second entry replaces the first calculation; the catalogue itself stays.
    catalogueList()->setCurrentRow(7);
    settle();
    EXPECT_EQ(openWindows(), (QStringList{"frmDAVURedavMenu", "frmOpenTrv2"}));
}

// On a fresh catalogue the list gives itself an unselected current entry when
// it takes the focus, and the first Down key chose the entry after it.
TEST_F(MainWindow, TheFirstDownKeyChoosesTheFirstEntry)
{
    catalogueList()->setFocus();
    QTest::keyClick(catalogueList(), Qt::Key_Down);
    settle();
    // After the first Down the current row is 0, the first entry, and its screen is the one open.
    EXPECT_EQ(catalogueList()->currentRow(), 0);
    EXPECT_EQ(openWindows(), (QStringList{"frmDAVURedavMenu", "frmKoutei_Hosei"}));
    QTest::keyClick(catalogueList(), Qt::Key_Down);
    settle();
    EXPECT_EQ(openWindows(), (QStringList{"frmDAVURedavMenu", "frmST_Keisan2"}));
}

// Closing a screen moved the focus out of its field, which ran the field's leave
// handler on the closing screen and showed its validation message.
TEST_F(MainWindow, TurningAwayFromAScreenRunsNoLeaveHandler)
{
    // Row 6 opens the zone screen, and a field there takes the focus before the catalogue takes it
    // back and row 7 turns away.
    catalogueList()->setCurrentRow(6);
    settle();
    QWidget* zones = findWindow(main->area(), "frmAreaCoordCnge_Keisan2")->widget();
    focusTo(child<QLineEdit>(zones, "txtY1"));
    catalogueList()->setFocus(Qt::MouseFocusReason);
    catalogueList()->setCurrentRow(7);
    settle();
    // The streamed text with front() is only evaluated when the check fails, that is when the list
    // is not empty.
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();

    QWidget* traverse = findWindow(main->area(), "frmOpenTrv2")->widget();
    focusTo(child<QLineEdit>(traverse, "txtKY"));
    // With a field of the traverse focused, closing the main window must show the closing question
    // alone, answered No.
    boxes.answers.assign(1, QMessageBox::No);
    main->close();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "DAVURedav を終了しますか ？");
}

TEST_F(MainWindow, ScreensOpenWithTheFocusInTheirFirstField)
{
    const struct {
        int row;
        const char* window;
        const char* field;
    } screens[] = {{9, "frmGyakuTrvST2", "txtX1"}, {7, "frmOpenTrv2", "txtBackT"}, {3, "frmBL_XY_Keisan2", "txtB"}};
    for (const auto& s : screens) {
        catalogueList()->setCurrentRow(s.row);
        settle();
        QWidget* screen = findWindow(main->area(), s.window)->widget();
        ASSERT_NE(QApplication::focusWidget(), nullptr) << s.window;
        EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>(screen, s.field)) << s.window;
    }
}

TEST_F(MainWindow, AllCloseKeepsOnlyTheCatalogue)
{
    catalogueList()->setCurrentRow(7);
    trigger("Version");
    settle();
    ASSERT_EQ(openWindows().size(), 3);
    // AllClose is called directly on the area; it closes both the traverse and the version window
    // and keeps the catalogue.
    AllClose(main->area());
    settle();
    EXPECT_EQ(openWindows(), QStringList{"frmDAVURedavMenu"});
}

TEST_F(MainWindow, EntriesWithoutTheirScreenYetOpenNothing)
{
    // Entries 0 and 23 lie outside the 22 catalogue entries and must open nothing.
    FormSentaku(main->area(), 0);
    FormSentaku(main->area(), 23);
    settle();
    EXPECT_EQ(openWindows(), QStringList{"frmDAVURedavMenu"});
}

// Entry 11 closes what is open first; the toolbar's 交点計算 closes nothing.
TEST_F(MainWindow, IntersectionCatalogueOpensUnderTheCatalogue)
{
    // Both ways of opening place the intersection catalogue at the point toPixels makes of 50,
    // 5840.
    const QPoint underTheCatalogue = toPixels({50, 5840, 0, 0}, main->area()).topLeft();
    catalogueList()->setCurrentRow(7);
    // Row 10 is entry 11, chosen while the traverse of row 7 is open.
    catalogueList()->setCurrentRow(10);
    settle();
    EXPECT_EQ(openWindows(), (QStringList{"frmDAVURedavMenu", "frmKoutenMenu"}));
    ASSERT_NE(findWindow(main->area(), "frmKoutenMenu"), nullptr);
    EXPECT_EQ(findWindow(main->area(), "frmKoutenMenu")->pos(), underTheCatalogue);

    AllClose(main->area());
    catalogueList()->setCurrentRow(7);
    settle();
    // The toolbar button leaves the traverse open beside the intersection catalogue.
    main->Toolbar3_Click();
    settle();
    EXPECT_EQ(openWindows(), (QStringList{"frmDAVURedavMenu", "frmOpenTrv2", "frmKoutenMenu"}));
    ASSERT_NE(findWindow(main->area(), "frmKoutenMenu"), nullptr);
    EXPECT_EQ(findWindow(main->area(), "frmKoutenMenu")->pos(), underTheCatalogue);
}

// Choosing another calculation closes the intersection catalogue and the screen it opened.
TEST_F(MainWindow, AllCloseClosesTheIntersectionScreens)
{
    main->Toolbar3_Click();
    settle();
    // The intersection catalogue has a List1 of its own; its row 3 opens frm3Ten_Hei.
    auto* kinds = findWindow(main->area(), "frmKoutenMenu")->widget()->findChild<QListWidget*>("List1");
    kinds->setCurrentRow(3);
    settle();
    ASSERT_EQ(openWindows(), (QStringList{"frmDAVURedavMenu", "frmKoutenMenu", "frm3Ten_Hei"}));
    // Catalogue row 9 closes the intersection catalogue together with the screen it opened.
    catalogueList()->setCurrentRow(9);
    settle();
    EXPECT_EQ(openWindows(), (QStringList{"frmDAVURedavMenu", "frmGyakuTrvST2"}));
}

TEST_F(MainWindow, NoKeepsTheProgramRunningWithOnlyTheCatalogue)
{
    catalogueList()->setCurrentRow(7);
    // ZahyoKei is changed so that a save would show in the file; after No the file must keep its
    // starting bytes.
    programValues().ZahyoKei = 9;
    boxes.answers.assign(1, QMessageBox::No);
    // close returns false on No, yet the traverse is still closed, leaving only the catalogue.
    EXPECT_FALSE(main->close());
    settle();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "DAVURedav");
    EXPECT_EQ(boxes.shown[0].text, "DAVURedav を終了しますか ？");
    EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Question);
    EXPECT_EQ(boxes.shown[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(openWindows(), QStringList{"frmDAVURedavMenu"});
    EXPECT_EQ(settingsBytes(), QByteArray::fromHex("0800C0C0FF00")) << "saved without Yes";
}

TEST_F(MainWindow, YesSavesTheZoneForTheNextStart)
{
    programValues().ZahyoKei = 9;
    boxes.answers.assign(1, QMessageBox::Yes);
    EXPECT_TRUE(main->close());
    EXPECT_EQ(settingsBytes(), QByteArray::fromHex("0900C0C0FF00"));
    // The in-memory values are reset so that the second main window, built on the same folder, can
    // only get zone 9 from the file.
    resetProgramValues();
    MDIDAVURedav next(tempDir.path());
    EXPECT_EQ(programValues().ZahyoKei, 9);
}

TEST_F(MainWindow, ZoneChosenOnAGeodesyScreenIsSavedOnYes)
{
    trigger("BL_XY");
    settle();
    QMdiSubWindow* sub = findWindow(main->area(), "frmBL_XY_Keisan2");
    ASSERT_NE(sub, nullptr);
    auto* zones = child<QComboBox>(sub->widget(), "Combo1");
    // The combo entries carry a leading space, so zone 9 is looked up as " 9".
    const int nine = zones->findText(" 9");
    ASSERT_GE(nine, 0);
    zones->setCurrentIndex(nine);
    // setCurrentIndex does not emit activated, the user's signal the screen acts on, so it is
    // emitted by hand.
    emit zones->activated(nine);
    EXPECT_EQ(programValues().ZahyoKei, 9);
    boxes.answers.assign(1, QMessageBox::Yes);
    EXPECT_TRUE(main->close());
    EXPECT_EQ(settingsBytes(), QByteArray::fromHex("0900C0C0FF00"));
}

TEST_F(MainWindow, CatalogueOpensTheGeodesyScreens)
{
    const struct {
        int row;
        const char* window;
    } entries[] = {{1, "frmST_Keisan2"},      {2, "frmSA_Keisan2"},     {3, "frmBL_XY_Keisan2"},
                   {4, "frmBL_Mesh"},         {5, "frmBLH_XYZkeisan2"}, {6, "frmAreaCoordCnge_Keisan2"},
                   {15, "frmReverseComp"}};
    for (const auto& e : entries) {
        catalogueList()->setCurrentRow(e.row);
        settle();
        EXPECT_EQ(openWindows(), (QStringList{"frmDAVURedavMenu", e.window}));
        const QMdiSubWindow* sub = findWindow(main->area(), e.window);
        ASSERT_NE(sub, nullptr);
        // Each geodesy screen opens alone beside the catalogue at the placement of its window row.
        EXPECT_EQ(sub->geometry(), toPixels(*windowRow(e.window)->placement, main->area())) << e.window;
    }
}

TEST_F(MainWindow, CatalogueEndAsksAndNoBringsTheCatalogueBack)
{
    boxes.answers.assign(1, QMessageBox::No);
    // The catalogue's own cmdEnd asks the same closing question; No keeps the program and the
    // catalogue running.
    main->findChild<QPushButton*>("cmdEnd")->click();
    settle();
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(openWindows(), QStringList{"frmDAVURedavMenu"});
}

TEST_F(MainWindow, ToolbarButtonsCarryTheirTips)
{
    const struct {
        const char* toolbar;
        const char* tip;
    } buttons[] = {{"Toolbar2", "背景色"}, {"Toolbar3", "交点計算"}, {"Toolbar4", "電卓（Wiondows）"}};
    for (const auto& b : buttons) {
        const auto* toolbar = main->findChild<QToolBar*>(b.toolbar);
        ASSERT_NE(toolbar, nullptr) << b.toolbar;
        // Toolbars 2 to 4 each carry exactly one action with an icon, while Toolbar1 carries none.
        ASSERT_EQ(toolbar->actions().size(), 1);
        EXPECT_EQ(toolbar->actions()[0]->toolTip(), b.tip);
        EXPECT_FALSE(toolbar->actions()[0]->icon().isNull());
    }
    EXPECT_TRUE(main->findChild<QToolBar*>("Toolbar1")->actions().isEmpty());
}

TEST_F(MainWindow, ColourDialogChangesTheBackgroundAndACancelKeepsIt)
{
    // The colour dialog is modal, so it is declared as expected and answered by a timer set before
    // Toolbar2_Click blocks in it.
    expectedModals << "CommonDialog1";
    auto* dialog = main->findChild<QColorDialog*>("CommonDialog1");
    const auto answerWith = [dialog](bool accept, QColor colour) {
        // Runs 100 ms later inside the dialog's own event loop, sets the colour, then accepts or
        // rejects.
        QTimer::singleShot(100, dialog, [=] {
            dialog->setCurrentColor(colour);
            accept ? dialog->accept() : dialog->reject();
        });
    };
    answerWith(false, Qt::red);
    main->Toolbar2_Click();
    // A rejected dialog leaves BackColor at its default even though red was set in it.
    EXPECT_EQ(programValues().BackColor, 0x00FFC0C0u);
    answerWith(true, QColor(0x12, 0x34, 0x56));
    main->Toolbar2_Click();
    // The accepted colour 0x12, 0x34, 0x56 is stored as 0x00563412, with red in the low byte, and
    // the area's background takes it.
    EXPECT_EQ(programValues().BackColor, 0x00563412u);
    EXPECT_EQ(main->area()->background().color(), QColor(0x12, 0x34, 0x56));
}

TEST_F(MainWindow, MissingCalculatorIsSaidInAMessage)
{
    const QByteArray path = qgetenv("PATH");
    // PATH is pointed at the test's folder, where no calculator exists, and restored right after
    // the click.
    qputenv("PATH", tempDir.path().toLocal8Bit());
    main->Toolbar4_Click();
    qputenv("PATH", path);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("電卓プログラムが見つかりませんでした。"));
}

TEST_F(MainWindow, VersionWindowAndItsHelp)
{
    trigger("Version");
    settle();
    QMdiSubWindow* sub = findWindow(main->area(), "frmDAVURedavVersion");
    ASSERT_NE(sub, nullptr);
    QWidget* version = sub->widget();
    EXPECT_EQ(version->windowTitle(), "DAVURedav バージョン情報");
    EXPECT_EQ(child<QLabel>(version, "LabelNo")->text(), "DAVURedav Ver1.20");
    EXPECT_EQ(child<QLabel>(version, "LabelDate")->text(), "2020.12.14");
    EXPECT_EQ(child<QLabel>(version, "Label5")->text(), "ZORERoderid for Windows ");
    // The version window takes a fixed geometry of 10300, 0, 4600, 2850 converted by toPixels.
    EXPECT_EQ(sub->geometry(), toPixels({10300, 0, 4600, 2850}, main->area()));

    child<QPushButton>(version, "cmdHelp")->click();
    settle();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "ZORERoderid Help");
    EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Question);
    // The help text joins 11 lines with CR LF, and the first line is empty.
    const QStringList lines = boxes.shown[0].text.split("\r\n");
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "本ソフトはZORERoderidソフトの一部を抜粋したものです。");
    EXPECT_EQ(lines[2], "本ソフトの取扱説明書は下記ＵＲＬよりダウンロードできます。");
    EXPECT_EQ(lines[3], "解らない事、要望等ございましたら下記e-mailへ御連絡ください。");
    EXPECT_EQ(lines[7], "                   測量計算ソフトZORERoderid");
    // Pressing Help closes the version window; the message is streamed only when it is still open.
    EXPECT_EQ(findWindow(main->area(), "frmDAVURedavVersion"), nullptr) << "stays open after Help";
}

} // namespace
