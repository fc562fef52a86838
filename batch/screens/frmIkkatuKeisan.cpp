/*
 * Window for the batch calculation. Its combo boxes build a BatchOptions. Opening a file, or
 * changing any option, reruns a preview: the file's first lines go through runBatch in memory. Run
 * starts a BatchThread whose signals drive the progress bar and, at the end, runEnded. run_ is the
 * shared state: while it is set, a second start is blocked. stopRun cancels the thread, waits for
 * it and deletes it, both when a run ends and when the window is destroyed.
 */
#include "batch/screens/frmIkkatuKeisan.h"
#include "ui_frmIkkatuKeisan.h"

#include "batch/batch_run.h"
#include "batch/calculations.h"
#include "batch/line_reader.h"
#include "batch/memory_stream.h"
#include "batch/screens/batch_thread.h"
#include "core/screens/controls.h"
#include "core/screens/file_dialogs.h"
#include "core/screens/fixed_font.h"
#include "core/screens/message_boxes.h"
#include "core/screens/program_values.h"
#include "core/screens/window_registry.h"
#include "geodesy/screens/zone_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kTitle = QStringLiteral("一括計算");
// The number of input lines the preview runs through the calculation.
constexpr int kPreviewLines = 20;
// Rows the preview and the list of failed lines show without scrolling.
constexpr int kPreviewRows = 12;
constexpr int kFailureRows = 5;
// An index of ComboKeta, which options() reads as the number of decimals.
constexpr int kDefaultDecimals = 4;
const QString kFilter = QStringLiteral("点のファイル (*.csv *.txt *.sim *.dat);;すべてのファイル (*)");

QString qstr(const std::string& text) { return QString::fromStdString(text); }

// The first lines of head, up to kPreviewLines of them.
std::string_view firstLines(std::string_view head)
{
    std::size_t end = 0;
    // Each pass moves end past one more '\n', and a last line without one ends at head's end.
    // Example: with 2 lines, "a\nb\nc" gives "a\nb\n".
    for (int line = 0; line < kPreviewLines && end < head.size(); ++line) {
        const std::size_t feed = head.find('\n', end);
        end = feed == std::string_view::npos ? head.size() : feed + 1;
    }
    return head.substr(0, end);
}

} // namespace

frmIkkatuKeisan::frmIkkatuKeisan(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmIkkatuKeisan>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // options() casts the combo's index back to a Calculation, so the entries must stay in
    // calculationInfos() order.
    for (const CalculationInfo& info : calculationInfos())
        ui->ComboKeisan->addItem(QString::fromUtf8(info.title) + "（" + info.command + "）");
    fillZoneList(ui->ComboHenkanKei);
    ui->ComboKeta->setCurrentIndex(kDefaultDecimals);
    ui->txtNyuryoku->setReadOnly(true);
    ui->txtMihon->setReadOnly(true);
    ui->txtMihon->setLineWrapMode(QPlainTextEdit::NoWrap);
    ui->txtMihon->setFont(fixedFont());
    controls::makeList(ui->List1);
    // The height of n text rows plus the frame. Example: 12 rows with line spacing 16 and descent
    // 4 give 12×16 + 8 + 8 = 208 pixels.
    const auto rows = [](const QWidget* w, int n) { return n * w->fontMetrics().lineSpacing() + 2 * w->fontMetrics().descent() + 8; };
    ui->txtMihon->setMinimumHeight(rows(ui->txtMihon, kPreviewRows));
    ui->List1->setMaximumHeight(rows(ui->List1, kFailureRows));
    // Per-mille, matching the values BatchThread::progressed sends.
    ui->ProgressBar1->setRange(0, 1000);
    ui->ProgressBar1->setValue(0);
    controls::applyFormConventions(this);

    connect(ui->ComboKeisan, &QComboBox::currentIndexChanged, this, &frmIkkatuKeisan::ComboKeisan_Click);
    for (QComboBox* option : {ui->ComboZahyoKei, ui->ComboHenkanKei, ui->ComboKakudo, ui->ComboKugiri,
                              ui->ComboKeisiki, ui->ComboMoji, ui->ComboKeta})
        connect(option, &QComboBox::currentIndexChanged, this, &frmIkkatuKeisan::MihonHyoji);
    connect(ui->cmdHiraku, &QPushButton::clicked, this, &frmIkkatuKeisan::cmdHiraku_Click);
    connect(ui->cmdJikkou, &QPushButton::clicked, this, &frmIkkatuKeisan::cmdJikkou_Click);
    connect(ui->cmdTyusi, &QPushButton::clicked, this, &frmIkkatuKeisan::cmdTyusi_Click);
    connect(ui->cmdEND, &QPushButton::clicked, this, [this] { closeHostedWindow(this); });

    // Called once by hand so the zone lists and enabled states match the first calculation before
    // any signal fires.
    ComboKeisan_Click();
    showRunning(false);
    ui->cmdHiraku->setFocus();
}

frmIkkatuKeisan::~frmIkkatuKeisan() { stopRun(); }

void frmIkkatuKeisan::stopRun()
{
    // run_ is a QPointer, so the delete below clears it, and a later call returns here.
    if (!run_)
        return;
    run_->cancel();
    // wait blocks until run returns, so the thread object is never deleted while it is running.
    run_->wait();
    delete run_;
}

BatchOptions frmIkkatuKeisan::options() const
{
    BatchOptions o;
    o.calculation = static_cast<Calculation>(ui->ComboKeisan->currentIndex());
    const CalculationInfo& info = infoOf(o.calculation);
    // Zones are read only for calculations that use them; otherwise they keep BatchOptions'
    // defaults.
    if (info.zones != Zones::None)
        o.zone = zoneOf(ui->ComboZahyoKei->currentText());
    if (info.zones == Zones::SourceTarget)
        o.toZone = zoneOf(ui->ComboHenkanKei->currentText());
    o.angles = static_cast<AngleNotation>(ui->ComboKakudo->currentIndex());
    o.separator = static_cast<Separator>(ui->ComboKugiri->currentIndex());
    // While the format combo is disabled, Text is used, whatever index the combo still shows.
    o.format = ui->ComboKeisiki->isEnabled() ? static_cast<FileFormat>(ui->ComboKeisiki->currentIndex())
                                             : FileFormat::Text;
    o.encoding = static_cast<EncodingChoice>(ui->ComboMoji->currentIndex());
    // The index is the number of decimals: index 4 means 4 decimals.
    o.decimals = static_cast<int16_t>(ui->ComboKeta->currentIndex());
    return o;
}

// A calculation chosen: its zone lists, the notation and SIMA where it has them.
void frmIkkatuKeisan::ComboKeisan_Click()
{
    const CalculationInfo& info = infoOf(static_cast<Calculation>(ui->ComboKeisan->currentIndex()));
    // Keeps the chosen zone across the list's rebuild. On the first call the list is still empty,
    // so the program's stored zone is used.
    const int16_t zone = ui->ComboZahyoKei->count() > 0 ? zoneOf(ui->ComboZahyoKei->currentText())
                                                         : programValues().ZahyoKei;
    {
        // Signals are blocked so clearing and refilling the list does not rerun the preview for
        // each intermediate index; MihonHyoji runs once at the end.
        const QSignalBlocker quiet(ui->ComboZahyoKei);
        ui->ComboZahyoKei->clear();
        fillZoneList(ui->ComboZahyoKei,
                     info.zones == Zones::OneOrNone ? ArbitraryZone::AtBothEnds : ArbitraryZone::Omitted);
        // A zone of 0 is kept only with the OneOrNone list; for other calculations zone 1 is shown
        // in its place.
        showZone(ui->ComboZahyoKei, zone == 0 && info.zones != Zones::OneOrNone ? 1 : zone);
    }
    ui->ComboZahyoKei->setEnabled(info.zones != Zones::None);
    ui->ComboHenkanKei->setEnabled(info.zones == Zones::SourceTarget);
    ui->ComboKakudo->setEnabled(info.usesAngles());
    // Enabled when the calculation reads or writes SIMA; otherwise options() takes Text.
    const bool sima = info.simaReads == FileFormat::Sima || info.simaWrites == FileFormat::Sima;
    ui->ComboKeisiki->setEnabled(sima);
    MihonHyoji();
}

void frmIkkatuKeisan::cmdHiraku_Click()
{
    const QString path = fileDialogs().openFileName(this, "計算する点のファイル", kFilter);
    if (path.isEmpty())
        return;
    // Opened only to check that it can be read; MihonHyoji opens the file again.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showMessage(this, QMessageBox::Critical, kTitle, "ファイルを開けません。\r\n" + QFileInfo(path).fileName());
        return;
    }
    // Set only after the check, so a file that fails to open leaves the earlier choice in place.
    input_ = path;
    ui->txtNyuryoku->setText(QFileInfo(path).fileName());
    ui->txtNyuryoku->setToolTip(QDir::toNativeSeparators(path));
    ui->lblKekka->clear();
    ui->List1->clear();
    ui->ProgressBar1->setValue(0);
    // Re-enables Run now that input_ is set.
    showRunning(false);
    MihonHyoji();
}

void frmIkkatuKeisan::MihonHyoji()
{
    ui->txtMihon->clear();
    if (input_.isEmpty())
        return;
    QFile file(input_);
    if (!file.open(QIODevice::ReadOnly)) {
        ui->txtMihon->setPlainText("ファイルを読めません。");
        return;
    }
    // The encoding as the run finds it from the file's first block, for the
    // first lines run alone.
    const QByteArray head = file.read(static_cast<qint64>(LineReader::kBlock));
    BatchOptions preview = options();
    const FileEncoding encoding = inputEncoding(preview, std::string_view(head.constData(), head.size()));
    // The encoding is pinned because the first lines alone may be plain ASCII while later bytes of
    // the block are not. Under Auto, the preview would then guess differently from the real run.
    preview.encoding = encoding.encoding == TextEncoding::Utf8 ? EncodingChoice::Utf8 : EncodingChoice::ShiftJis;
    MemorySource in(firstLines(std::string_view(head.constData(), head.size())));
    MemorySink out;
    // Runs synchronously on the window's thread, with no observer; the input is at most one block.
    const BatchSummary summary = runBatch(preview, in, out);
    QStringList lines;
    for (const QByteArray& line : QByteArray::fromStdString(out.text).split('\n'))
        if (lines.size() < kPreviewLines + 4) // a SIMA file's header lines too
            lines << qstr(lineAsUtf8(std::string_view(line.constData(), line.size()), summary.outputEncoding))
                         .remove('\r');
    // split leaves an empty last element after the final '\n'.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    ui->txtMihon->setPlainText(lines.join('\n'));
}

void frmIkkatuKeisan::cmdJikkou_Click()
{
    // A non-null run_ means a run is still going, so a second click does nothing.
    if (input_.isEmpty() || run_)
        return;
    const BatchOptions o = options();
    const CalculationInfo& info = infoOf(o.calculation);
    const QFileInfo input(input_);
    // SIMA is written only when it is chosen and the calculation writes it. The proposal then ends
    // in .sim; otherwise it keeps the suffix: "pts.csv" gives "pts_結果.csv".
    const bool simaOut = o.format == FileFormat::Sima && info.simaWrites == FileFormat::Sima;
    const QString proposed = input.dir().filePath(input.completeBaseName() + "_結果."
                                                  + (simaOut ? QStringLiteral("sim") : input.suffix()));
    const QString output = fileDialogs().saveFileName(this, "計算結果の保存先", proposed, kFilter);
    if (output.isEmpty())
        return;
    const QFileInfo target(output);
    // Canonical paths catch the same file reached by another path or link. A file that does not
    // exist has an empty canonical path, hence the exists check first.
    if (target.exists() && target.canonicalFilePath() == input.canonicalFilePath()) {
        showMessage(this, QMessageBox::Critical, kTitle, "入力ファイルには書き込めません。別のファイルを選んでください。");
        return;
    }
    if (target.exists()
        && messageBoxes().show(this, QMessageBox::Question, kTitle,
                               "「" + target.fileName() + "」はすでにあります。置き換えますか ？",
                               QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return;

    ui->lblKekka->setText("計算しています…");
    ui->List1->clear();
    ui->ProgressBar1->setValue(0);
    // Both signals are connected before start, so none are lost.
    run_ = new BatchThread(o, input_, output, this);
    connect(run_, &BatchThread::progressed, ui->ProgressBar1, &QProgressBar::setValue);
    connect(run_, &BatchThread::ended, this, &frmIkkatuKeisan::runEnded);
    showRunning(true);
    run_->start();
}

void frmIkkatuKeisan::cmdTyusi_Click()
{
    // Only sets the flag. The window still learns of the end through runEnded, which the thread
    // emits after stopping.
    if (run_)
        run_->cancel();
}

void frmIkkatuKeisan::runEnded(const BatchOutcome& outcome)
{
    // By the time ended arrives, run is finishing. stopRun waits for it and deletes the thread,
    // which clears run_ for the next run.
    stopRun();
    showRunning(false);
    const BatchSummary& s = outcome.summary;
    const QString counts = QStringLiteral("読込 %1 行、計算 %2 点、エラー %3 行")
                               .arg(s.linesRead)
                               .arg(s.computed)
                               .arg(s.failed);
    switch (outcome.end) {
    case BatchOutcome::End::Saved:
        // The bar is shown full after a save, whatever value the last progress signal gave.
        ui->ProgressBar1->setValue(1000);
        ui->lblKekka->setText(counts + "。保存しました。");
        break;
    case BatchOutcome::End::Cancelled:
        ui->lblKekka->setText(counts + "で中止しました。ファイルは書いていません。");
        break;
    case BatchOutcome::End::Failed:
        ui->lblKekka->setText("保存できませんでした。");
        showMessage(this, QMessageBox::Critical, kTitle, "ファイルを書けませんでした。\r\n" + outcome.problem);
        // Returns before the failure list, so a failed save shows only its problem.
        return;
    }
    for (const FailedLine& failure : s.firstFailures)
        ui->List1->addItem(QStringLiteral("%1行目: %2").arg(failure.line).arg(qstr(failure.error)));
    // Lines beyond firstFailures are counted in one entry. Example: 12 failed with 10 listed adds
    // "ほか 2 行".
    if (s.failed > static_cast<int64_t>(s.firstFailures.size()))
        ui->List1->addItem(QStringLiteral("ほか %1 行").arg(s.failed - static_cast<int64_t>(s.firstFailures.size())));
}

void frmIkkatuKeisan::showRunning(bool running)
{
    // Options stay locked during a run because the thread works from the copy it took at start.
    ui->fraJouken->setEnabled(!running);
    ui->cmdHiraku->setEnabled(!running);
    // Run also needs an input file.
    ui->cmdJikkou->setEnabled(!running && !input_.isEmpty());
    ui->cmdTyusi->setEnabled(running);
}
