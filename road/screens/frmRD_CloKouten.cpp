/*
 * Runs the clothoid intersection screen for the kind read once from KeisanSyurui when it is built.
 * That kind decides which second frame is shown, where Enter goes after the KA1 radius, which
 * fields are checked and how the table is read. cmdKeisan_Click checks the fields and runs Keisan
 * inside compute. It then either shows the lines in a frmKaniGosa window to the right of the
 * screen or, when compute did not finish, closes that window. cmdEND_Click sets the kind back to 0
 * and closes the result and diagram windows before the screen.
 */
#include "road/screens/frmRD_CloKouten.h"
#include "ui_frmRD_CloKouten.h"

#include "core/screens/message_boxes.h"
#include "core/screens/option_click.h"
#include "core/screens/program_values.h"
#include "core/screens/window_registry.h"
#include "road/screens/frmKaniGosa.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// How often the progress bar is painted while the search runs (milliseconds).
constexpr qint64 kPaintInterval = 40;

// 2 gives a circle and 3 a second clothoid; every other value, including the 0 that cmdEND_Click
// stores, gives a straight line.
CloKoutenKind kindOf(int16_t KeisanSyurui)
{
    switch (KeisanSyurui) {
    case 2:
        return CloKoutenKind::En;
    case 3:
        return CloKoutenKind::Kurosoido;
    default:
        return CloKoutenKind::Tyokusen;
    }
}

// A field of blanks only counts as empty, so "  " asks for its value just as "" does.
bool isBlank(const QLineEdit* field) { return field->text().trimmed().isEmpty(); }

} // namespace

frmRD_CloKouten::frmRD_CloKouten(QWidget* parent)
    : CalcScreen(parent), kind_(kindOf(programValues().KeisanSyurui)), ui(std::make_unique<Ui::frmRD_CloKouten>())
{
    ui->setupUi(this);
    // Each entry names where Enter moves from a field; the KA1 radius asks txtKA1R_Enter, so the
    // path runs on into the frame of the kind, and the last field of each second frame moves to
    // cmdKeisan.
    setBehaviour(
        {
            {ui->txtKA1A, ui->txtKA1X},
            {ui->txtKA1X, ui->txtKA1Y},
            {ui->txtKA1Y, ui->txtKA1T},
            {ui->txtKA1T, ui->txtKA1R},
            {ui->txtKA1R, [this] { return txtKA1R_Enter(); }},
            {ui->txtTyoX1, ui->txtTyoY1},
            {ui->txtTyoY1, ui->txtTyoX2},
            {ui->txtTyoX2, ui->txtTyoY2},
            {ui->txtTyoY2, ui->cmdKeisan},
            {ui->txtMX, ui->txtMY},
            {ui->txtMY, ui->txtMR},
            {ui->txtMR, ui->cmdKeisan},
            {ui->txtKA2A, ui->txtKA2X},
            {ui->txtKA2X, ui->txtKA2Y},
            {ui->txtKA2Y, ui->txtKA2T},
            {ui->txtKA2T, ui->txtKA2R},
            {ui->txtKA2R, ui->cmdKeisan},
        },
        {});
    onChosen(ui->Option3, this, &frmRD_CloKouten::Option3_Click);
    onChosen(ui->Option6, this, &frmRD_CloKouten::Option6_Click);
    connect(ui->cmdKA1Clear, &QPushButton::clicked, this,
            [this] { clearFrame({ui->txtKA1A, ui->txtKA1X, ui->txtKA1Y, ui->txtKA1T, ui->txtKA1R}); });
    connect(ui->cmdTyokuClear, &QPushButton::clicked, this,
            [this] { clearFrame({ui->txtTyoX1, ui->txtTyoY1, ui->txtTyoX2, ui->txtTyoY2}); });
    connect(ui->cmdEnClear, &QPushButton::clicked, this, [this] { clearFrame({ui->txtMX, ui->txtMY, ui->txtMR}); });
    connect(ui->cmdKA2Clear, &QPushButton::clicked, this,
            [this] { clearFrame({ui->txtKA2A, ui->txtKA2X, ui->txtKA2Y, ui->txtKA2T, ui->txtKA2R}); });
    connect(ui->cmdKeisan, &QPushButton::clicked, this, &frmRD_CloKouten::cmdKeisan_Click);
    connect(ui->cmdEND, &QPushButton::clicked, this, &frmRD_CloKouten::cmdEND_Click);
    Form_Load();
    setFirstField(ui->txtKA1A);
}

frmRD_CloKouten::~frmRD_CloKouten() = default;

void frmRD_CloKouten::Form_Load()
{
    // KeisanKeta is written directly as well as checking Option3, so every opening starts at 3
    // decimals whatever the option's signal does.
    ui->Option3->setChecked(true);
    programValues().KeisanKeta = 3;
    ui->ProgressBar1->hide();
    // Only the second frame of the kind is visible; the KA1 frame always shows.
    ui->fraTyoku->setVisible(kind_ == CloKoutenKind::Tyokusen);
    ui->fraEn->setVisible(kind_ == CloKoutenKind::En);
    ui->fraKA2->setVisible(kind_ == CloKoutenKind::Kurosoido);
    switch (kind_) {
    case CloKoutenKind::Tyokusen:
        setWindowTitle("ｸﾛｿｲﾄﾞ曲線と直線の交点計算");
        ui->fraKA1->setTitle("ｸﾛｿｲﾄﾞ曲線KAの要素");
        break;
    case CloKoutenKind::En:
        setWindowTitle("ｸﾛｿｲﾄﾞ曲線と円の交点計算");
        ui->fraKA1->setTitle("ｸﾛｿｲﾄﾞ曲線KAの要素");
        break;
    case CloKoutenKind::Kurosoido:
        setWindowTitle("ｸﾛｿｲﾄﾞ曲線とｸﾛｿｲﾄﾞ曲線の交点計算");
        // With a second clothoid the first frame's labels carry the suffix 1 so they pair with the
        // KA2 frame.
        ui->fraKA1->setTitle("ｸﾛｿｲﾄﾞ曲線１の要素");
        ui->lblA1->setText("パラメータ（Ａ1）：");
        ui->lblX1->setText("KA座標（Ｘ1）：");
        ui->lblY1->setText("KA座標（Ｙ1）：");
        ui->lblT1->setText("接線方向角（Ｔ1）：");
        ui->lblR1->setText("KE半径（±Ｒ1）：");
        break;
    }
}

void frmRD_CloKouten::Option3_Click() { programValues().KeisanKeta = 3; }

void frmRD_CloKouten::Option6_Click()
{
    programValues().KeisanKeta = 6;
    ui->txtKA1X->setFocus();
}

// Enter on the KA1 radius goes on to the first field of the frame visible for the kind.
QWidget* frmRD_CloKouten::txtKA1R_Enter() const
{
    switch (kind_) {
    case CloKoutenKind::En:
        return ui->txtMX;
    case CloKoutenKind::Kurosoido:
        return ui->txtKA2A;
    case CloKoutenKind::Tyokusen:
        break;
    }
    return ui->txtTyoX1;
}

void frmRD_CloKouten::clearFrame(std::initializer_list<QLineEdit*> fields)
{
    // fields must not be empty, as the first is dereferenced for the focus; every caller passes at
    // least three.
    for (QLineEdit* field : fields)
        field->clear();
    (*fields.begin())->setFocus();
}

bool frmRD_CloKouten::checkFields()
{
    struct Check {
        QLineEdit* field;
        const char* message;
    };
    // The KA1 checks come first, then those of the kind, so the message names the first empty
    // field in screen order.
    std::vector<Check> checks = {
        {ui->txtKA1A, "ＫＡ１のパラメータ（Ａ）を入力してください。"},
        {ui->txtKA1X, "ＫＡ１の座標（Ｘ）を入力してください。"},
        {ui->txtKA1Y, "ＫＡ１の座標（Ｙ）を入力してください。"},
        {ui->txtKA1T, "ＫＡ１の接線方向角（Ｔ）を入力してください。"},
        {ui->txtKA1R, "ＫＡ１の半径（±Ｒ）を入力してください。"},
    };
    switch (kind_) {
    case CloKoutenKind::Tyokusen:
        checks.insert(checks.end(), {{ui->txtTyoX1, "１点目の座標（Ｘ1）を入力してください。"},
                                     {ui->txtTyoY1, "１点目の座標（Ｙ1）を入力してください。"},
                                     {ui->txtTyoX2, "２点目の座標（Ｘ2）を入力してください。"},
                                     {ui->txtTyoY2, "２点目の座標（Ｙ2）を入力してください。"}});
        break;
    case CloKoutenKind::En:
        checks.insert(checks.end(), {{ui->txtMX, "円の中心座標（Ｘ）を入力してください。"},
                                     {ui->txtMY, "円の中心座標（Ｙ）を入力してください。"},
                                     {ui->txtMR, "円の半径（Ｒ）を入力してください。"}});
        break;
    case CloKoutenKind::Kurosoido:
        checks.insert(checks.end(), {{ui->txtKA2A, "ＫＡ２のパラメータ（Ａ）を入力してください。"},
                                     {ui->txtKA2X, "ＫＡ２の座標（Ｘ）を入力してください。"},
                                     {ui->txtKA2Y, "ＫＡ２の座標（Ｙ）を入力してください。"},
                                     {ui->txtKA2T, "ＫＡ２の接線方向角（Ｔ）を入力してください。"},
                                     {ui->txtKA2R, "ＫＡ２の半径（±Ｒ）を入力してください。"}});
        break;
    }
    for (const Check& check : checks) {
        // Only emptiness is checked here; whether the values define anything is left to
        // CloKoutenInputFault in Keisan.
        if (isBlank(check.field)) {
            showMessage(this, QMessageBox::Critical, "エラー", check.message);
            check.field->setFocus();
            return false;
        }
    }
    return true;
}

CloKoutenTable frmRD_CloKouten::readTable() const
{
    // second always takes five values: a straight line uses four (two points) and a circle three
    // (centre and radius), the rest being 0.
    CloKoutenTable table;
    table.clothoid = {fieldValue(ui->txtKA1A), fieldValue(ui->txtKA1X), fieldValue(ui->txtKA1Y),
                      fieldValue(ui->txtKA1T), fieldValue(ui->txtKA1R)};
    switch (kind_) {
    case CloKoutenKind::Tyokusen:
        table.second = {fieldValue(ui->txtTyoX1), fieldValue(ui->txtTyoY1), fieldValue(ui->txtTyoX2),
                        fieldValue(ui->txtTyoY2), 0.0};
        break;
    case CloKoutenKind::En:
        table.second = {fieldValue(ui->txtMX), fieldValue(ui->txtMY), fieldValue(ui->txtMR), 0.0, 0.0};
        break;
    case CloKoutenKind::Kurosoido:
        table.second = {fieldValue(ui->txtKA2A), fieldValue(ui->txtKA2X), fieldValue(ui->txtKA2Y),
                        fieldValue(ui->txtKA2T), fieldValue(ui->txtKA2R)};
        break;
    }
    return table;
}

QLineEdit* frmRD_CloKouten::fieldOf(CloKoutenFault fault) const
{
    // Two equal points send the focus to the second point's X; None and Parameter1 fall through to
    // the KA1 parameter.
    switch (fault) {
    case CloKoutenFault::SamePoints:
        return ui->txtTyoX2;
    case CloKoutenFault::Radius:
        return ui->txtMR;
    case CloKoutenFault::Parameter2:
        return ui->txtKA2A;
    case CloKoutenFault::None:
    case CloKoutenFault::Parameter1:
        break;
    }
    return ui->txtKA1A;
}

void frmRD_CloKouten::cmdKeisan_Click()
{
    if (!checkFields())
        return;
    std::vector<std::string> lines;
    bool calculated = false;
    // calculated is true only when Keisan passed the input check and ran the calculation; done is
    // compute's own result, and only when it is false is the result window closed, so refused
    // values leave an earlier list standing.
    const bool done = compute([&] { calculated = Keisan(lines); }, AfterError{.resetErrFlag = true});
    // The bar is hidden on every outcome, including a run that failed while showing it.
    ui->ProgressBar1->hide();
    if (calculated) {
        showResults(lines);
    } else if (QMdiArea* area = mainArea(this); area && !done) {
        // The list was emptied for this calculation: no result window stays.
        closeWindow(area, "frmKaniGosa");
    }
}

bool frmRD_CloKouten::Keisan(std::vector<std::string>& lines)
{
    const CloKoutenTable table = readTable();
    if (const CloKoutenFault fault = CloKoutenInputFault(kind_, table); fault != CloKoutenFault::None) {
        showMessage(this, QMessageBox::Critical, "入力データ", "入力データが正しくありません。");
        fieldOf(fault)->setFocus();
        return false;
    }
    CloKoutenProgress progress;
    // A straight line gets neither the bar nor a progress callback, so progress stays empty for
    // it.
    if (kind_ != CloKoutenKind::Tyokusen) {
        ui->ProgressBar1->reset();
        ui->ProgressBar1->show();
        // repaint paints at once, since the search that follows runs in this handler and keeps the
        // event loop from painting.
        ui->ProgressBar1->repaint();
        // The timer starts with the bar, so the first forced repaint in showProgress comes at
        // least 40 ms later.
        sincePaint_.start();
        progress = [this](int16_t W) { showProgress(W); };
    }
    // KeisanKeta is 3 or 6 from the options; the result rows go into lines.
    CloKoutenKeisan(kind_, table, programValues().KeisanKeta, lines, progress);
    return true;
}

void frmRD_CloKouten::showProgress(int16_t W)
{
    ui->ProgressBar1->setValue(W);
    // setValue alone is not painted while the search holds the thread, so a repaint is forced once
    // 40 ms have passed, not for each W.
    if (sincePaint_.elapsed() >= kPaintInterval) {
        ui->ProgressBar1->repaint();
        sincePaint_.restart();
    }
}

void frmRD_CloKouten::showResults(const std::vector<std::string>& lines)
{
    QMdiArea* area = mainArea(this);
    // Nothing is shown without an MDI area or when openWindow gives no frmKaniGosa.
    auto* results = area ? qobject_cast<frmKaniGosa*>(openWindow(area, "frmKaniGosa")) : nullptr;
    if (!results)
        return;
    results->setLines(lines);
    // When the screen sits in an MDI sub-window, the result window's frame goes one pixel right of
    // the screen's top-right corner.
    if (auto* screen = qobject_cast<QMdiSubWindow*>(parentWidget()))
        results->parentWidget()->move(screen->geometry().topRight() + QPoint(1, 0));
}

void frmRD_CloKouten::cmdEND_Click()
{
    programValues().KeisanSyurui = 0;
    // The result list and the diagram are closed before the screen itself.
    if (QMdiArea* area = mainArea(this)) {
        closeWindow(area, "frmKaniGosa");
        closeWindow(area, "frmRD_CloKoutenYouzu");
    }
    closeScreen();
}
