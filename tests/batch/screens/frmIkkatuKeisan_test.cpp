// The batch window through its controls: chosen from the main window's menu
// bar, a file opened with its first lines and results shown, a run saved with
// its summary, the input never written, a file replaced only when the
// surveyor says so, a cancelled or failed run leaving no file.
#include "batch/screens/frmIkkatuKeisan.h"
#include "core/screens/program_values.h"
#include "shell/MDIDAVURedav.h"
#include "tests/geodesy/screens/zone_list_driver.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/screen_layout.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

// File dialogs are answered from files.openAnswers and files.saveAnswers, and their titles are
// read back from files.asked. Message-box answers are queued in boxes.answers, and every box shown
// is read from boxes.shown.
class BatchWindow : public ScreenFixture<frmIkkatuKeisan> {
protected:
    // The file is written into tempDir and its full path returned. A failed open is reported, but
    // the path is still returned.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = tempDir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // A file long enough for a run to be going on a while after it starts.
    QString writeMany()
    {
        // 400000 lines of 17 bytes, about 6.8 MB.
        QByteArray many;
        for (int i = 0; i < 400000; ++i)
            many += "35.3915,139.4445\n";
        return write("多い.csv", many);
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        // "(none)" lets a failing comparison tell a missing file apart from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    void open(const QString& path)
    {
        // The answer is queued before the click, so the dialog the click opens finds it.
        files.openAnswers.push_back(path);
        click(screen, "cmdHiraku");
    }
    // Runs into path and waits for the run's end.
    void runInto(const QString& path)
    {
        // Queues the save answer, starts the run and waits up to 20 s for the Stop button,
        // cmdTyusi, to be disabled again, which marks the end of the run.
        files.saveAnswers.push_back(path);
        click(screen, "cmdJikkou");
        QTRY_VERIFY_WITH_TIMEOUT(!control<QPushButton>("cmdTyusi")->isEnabled(), 20000);
    }
    QStringList preview() const { return control<QPlainTextEdit>("txtMihon")->toPlainText().split('\n'); }
    QString summary() const { return control<QLabel>("lblKekka")->text(); }
    QStringList failures() const
    {
        QStringList items;
        // List1 holds one item for each failed line.
        for (int i = 0; i < control<QListWidget>("List1")->count(); ++i)
            items << control<QListWidget>("List1")->item(i)->text();
        return items;
    }
    // Chooses the calculation of index (their order: bl2xy, xy2bl, xy2xy, blh2xyz, xyz2blh, geodesic, xy2st, mesh).
    void chooseCalculation(int index) { choose(control<QComboBox>("ComboKeisan"), index); }

    const QByteArray points = "点名,緯度,経度\n"
                              "K1,36,139.50\n"
                              "K2,35,141\n"
                              "K3,35.3960,139\n";
};

TEST_F(BatchWindow, ChosenFromTheMenuBarBesideTheCatalogue)
{
    // WA_DeleteOnClose makes closing the main window delete it.
    auto* main = new MDIDAVURedav(tempDir.path());
    main->setAttribute(Qt::WA_DeleteOnClose);
    showActive(main);
    // Triggering the menu action opens the batch window as a second subwindow, after the catalogue
    // window.
    main->findChild<QAction*>("IkkatuKeisan")->trigger();
    QStringList open;
    for (QMdiSubWindow* sub : main->area()->subWindowList())
        open << sub->widget()->objectName();
    EXPECT_EQ(open, QStringList({"frmDAVURedavMenu", "frmIkkatuKeisan"}));
    EXPECT_EQ(main->findChild<QAction*>("IkkatuKeisan")->text(), "一括計算");
    // Answers the question the main window asks when it is closed at the end of the test.
    boxes.answers.assign(1, QMessageBox::Yes); // the closing question
}

TEST_F(BatchWindow, OpensReadyToChooseAFile)
{
    // The zone is set before reopen, so the new window takes it up and shows it as " 9".
    programValues().ZahyoKei = 9;
    reopen();
    EXPECT_EQ(screen->windowTitle(), "一括計算");
    EXPECT_EQ(control<QComboBox>("ComboKeisan")->currentText(), "経緯度 → 平面直角座標（bl2xy）");
    EXPECT_EQ(control<QComboBox>("ComboZahyoKei")->currentText(), " 9");
    EXPECT_FALSE(control<QComboBox>("ComboHenkanKei")->isEnabled());
    EXPECT_EQ(control<QComboBox>("ComboKeta")->currentText(), "4");
    // Run stays disabled until a file is opened, and Stop stays disabled until a run starts.
    EXPECT_FALSE(control<QPushButton>("cmdJikkou")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("cmdTyusi")->isEnabled());
    EXPECT_EQ(focused(), "cmdHiraku");
}

// The first lines with their results as the run writes them, again whenever
// an option changes; options that a calculation does not take are disabled.
TEST_F(BatchWindow, PreviewFollowsTheOptions)
{
    programValues().ZahyoKei = 9;
    reopen();
    open(write("点.csv", points));
    EXPECT_EQ(files.asked, QStringList{"計算する点のファイル"});
    // The input box shows only the file name, not the full path.
    EXPECT_EQ(textOf(screen, "txtNyuryoku"), "点.csv");
    EXPECT_EQ(preview(), QStringList({"点名,緯度,経度,X,Y,真北方向角,縮尺係数",
                                      "K1,36,139.50,0.0000,0.0000,0.0000000,0.99990000",
                                      "K2,35,141,-110316.7328,106494.7533,-0.4009247,1.00003973",
                                      "K3,35.3960,139,エラー 4行目: 緯度の分または秒が 60 以上です"}));
    // Decimals apply only to the metres, while the direction angle and the scale factor keep their
    // own digits.
    choose(control<QComboBox>("ComboKeta"), "2");
    EXPECT_EQ(preview().at(2), "K2,35,141,-110316.73,106494.75,-0.4009247,1.00003973");
    // Index 7 is mesh: it takes neither a zone nor a format, and its results are the three mesh
    // codes.
    chooseCalculation(7);
    EXPECT_FALSE(control<QComboBox>("ComboZahyoKei")->isEnabled());
    EXPECT_FALSE(control<QComboBox>("ComboKeisiki")->isEnabled());
    EXPECT_EQ(preview().at(2), "K2,35,141,5241,524140,52414000");
    // Index 2 is xy2xy: it reads no angles, but it needs the target zone.
    chooseCalculation(2);
    EXPECT_FALSE(control<QComboBox>("ComboKakudo")->isEnabled());
    EXPECT_TRUE(control<QComboBox>("ComboHenkanKei")->isEnabled());
}

// Shift_JIS names and texts show as characters; a SIMA file written shows its records.
TEST_F(BatchWindow, PreviewOfShiftJisAndSima)
{
    programValues().ZahyoKei = 9;
    reopen();
    // A blank-separated line with CR LF and no header, so the preview row has blanks between its
    // fields.
    open(write("sjis.txt", "\x8A\xEE\x8F\x80 36 139.50 12.5\r\n"));
    EXPECT_EQ(preview(), QStringList{"基準 36 139.50 12.5 0.0000 0.0000 0.0000000 0.99990000"});
    choose(control<QComboBox>("ComboKeisiki"), "SIMA");
    EXPECT_EQ(preview(),
              QStringList({"G00,01,DAVURedav 一括計算,", "Z00,座標ﾃﾞｰﾀ,", "A00,", "A01,1,基準,0.0000,0.0000,12.5,", "A99,"}));
}

TEST_F(BatchWindow, RunSavesAndShowsTheSummaryWithTheFailedLines)
{
    programValues().ZahyoKei = 9;
    reopen();
    open(write("点.csv", points));
    const QString output = tempDir.filePath("結果.csv");
    // The header counts as a line read: 4 read, 2 computed, 1 failed.
    runInto(output);
    EXPECT_EQ(files.asked, QStringList({"計算する点のファイル", "計算結果の保存先"}));
    EXPECT_EQ(read(output), "点名,緯度,経度,X,Y,真北方向角,縮尺係数\n"
                            "K1,36,139.50,0.0000,0.0000,0.0000000,0.99990000\n"
                            "K2,35,141,-110316.7328,106494.7533,-0.4009247,1.00003973\n"
                            "K3,35.3960,139,エラー 4行目: 緯度の分または秒が 60 以上です\n");
    EXPECT_EQ(summary(), "読込 4 行、計算 2 点、エラー 1 行。保存しました。");
    EXPECT_EQ(failures(), QStringList{"4行目: 緯度の分または秒が 60 以上です"});
    // The progress bar ends at 1000 once the run is complete.
    EXPECT_EQ(control<QProgressBar>("ProgressBar1")->value(), 1000);
    EXPECT_TRUE(control<QPushButton>("cmdJikkou")->isEnabled());
    // A successful run shows no message box.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(BatchWindow, NeverWritesTheInputFile)
{
    const QString input = write("点.csv", points);
    open(input);
    files.saveAnswers.push_back(input);
    click(screen, "cmdJikkou");
    // Choosing the input file as the output is refused with one critical box before anything is
    // written, and since no run starts, Stop stays disabled.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "一括計算");
    EXPECT_EQ(boxes.shown[0].text, "入力ファイルには書き込めません。別のファイルを選んでください。");
    EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(read(input), points);
    EXPECT_FALSE(control<QPushButton>("cmdTyusi")->isEnabled());
}

TEST_F(BatchWindow, ReplacesAFileOnlyWhenTold)
{
    open(write("点.csv", points));
    const QString output = write("結果.csv", "old");
    // With the answer No, nothing is written and the old contents remain.
    boxes.answers.push_back(QMessageBox::No);
    files.saveAnswers.push_back(output);
    click(screen, "cmdJikkou");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "「結果.csv」はすでにあります。置き換えますか ？");
    EXPECT_EQ(boxes.shown[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(read(output), "old");

    // On the second try the answer is Yes, so the run goes ahead and replaces the file.
    boxes.answers.push_back(QMessageBox::Yes);
    runInto(output);
    EXPECT_TRUE(read(output).startsWith("点名,緯度,経度,X,Y"));
}

// A cancelled run, and one whose file cannot be written, leave no file.
TEST_F(BatchWindow, CancelledOrFailedRunLeavesNoFile)
{
    open(writeMany());
    const QString output = tempDir.filePath("中止.csv");
    files.saveAnswers.push_back(output);
    click(screen, "cmdJikkou");
    // While a run goes on, Stop is enabled and Open is disabled.
    EXPECT_TRUE(control<QPushButton>("cmdTyusi")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("cmdHiraku")->isEnabled());
    click(screen, "cmdTyusi");
    QTRY_VERIFY_WITH_TIMEOUT(!control<QPushButton>("cmdTyusi")->isEnabled(), 20000);
    // The summary names the point where the run stopped and says that no file was written.
    EXPECT_TRUE(summary().endsWith("で中止しました。ファイルは書いていません。")) << summary().toStdString();
    EXPECT_FALSE(QFile::exists(output));

    // A folder that does not exist: the summary says the save failed, and the single box begins
    // with its first line followed by CR LF.
    runInto(tempDir.filePath("no/such/folder/結果.csv"));
    EXPECT_EQ(summary(), "保存できませんでした。");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("ファイルを書けませんでした。\r\n")) << boxes.shown[0].text.toStdString();
}

TEST_F(BatchWindow, AFileThatCannotBeOpened)
{
    open(tempDir.filePath("ない.csv"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    // The box names the file that could not be opened; the input box stays empty and Run stays
    // disabled.
    EXPECT_EQ(boxes.shown[0].text, "ファイルを開けません。\r\nない.csv");
    EXPECT_EQ(textOf(screen, "txtNyuryoku"), "");
    EXPECT_FALSE(control<QPushButton>("cmdJikkou")->isEnabled());
}

// Closing the window while a run goes on stops the run; no file is left.
TEST_F(BatchWindow, ClosingStopsTheRun)
{
    open(writeMany());
    const QString output = tempDir.filePath("閉じる.csv");
    files.saveAnswers.push_back(output);
    click(screen, "cmdJikkou");
    screen->close();
    // Delivers pending deferred deletions, so a window removed with deleteLater on close is gone,
    // and its run with it, before the file is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(QFile::exists(output));
}

using BatchWindowLayout = ScreenLayoutTest;

// At the size the main window gives it, with a preview and a run's summary.
TEST_F(BatchWindowLayout, FitsWithAPreviewAndASummary)
{
    // place sets the window to the size the main window gives it.
    auto* screen = place<frmIkkatuKeisan>();
    const QString input = tempDir.filePath("基準点.csv");
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("点名,緯度,経度\nK1,35.3915,139.4445\nK2,35.3960,139.4445\n");
    file.close();
    files.openAnswers.push_back(input);
    click(screen, "cmdHiraku");
    files.saveAnswers.push_back(tempDir.filePath("結果.csv"));
    click(screen, "cmdJikkou");
    QTRY_VERIFY_WITH_TIMEOUT(!child<QPushButton>(screen, "cmdTyusi")->isEnabled(), 20000);
    // 3 lines read, counting the header; K2's "3960" has 60 seconds and fails.
    EXPECT_EQ(child<QLabel>(screen, "lblKekka")->text(), "読込 3 行、計算 1 点、エラー 1 行。保存しました。");
    // Run after the preview and the summary are filled, so their texts count in the clipping
    // check.
    expectNothingClipped(screen);
}

} // namespace
