/*
 * Finds the foot of the perpendicular from a typed point to the element whose base is in the base
 * frame. Leaving the point's Y runs Keisan. Keisan checks the base frame's required fields and the
 * point's coordinates, then runs SuisenKeisan inside compute. It writes the five results, or
 * clears them with a message when no foot exists. The kind from the sub-menu picks the caption and
 * frame title from kKindTexts.
 */
#include "road/screens/frmRD_Suisen.h"
#include "ui_frmRD_Suisen.h"

#include "core/screens/message_boxes.h"
#include "core/screens/program_values.h"
#include "road/bas_RD_SuisenKeisan.h"
#include "road/screens/base_frame.h"

namespace {

// The caption and the title of the base frame of each kind: a straight, a
// circular curve, a clothoid.
struct KindTexts {
    const char* caption;
    const char* base;
};
// Indexed by kind() - 1, so the rows must follow the kind's values 1 to 3.
constexpr KindTexts kKindTexts[] = {
    {"任意点より中心線の直線に垂線を下ろす", "基点の要素"},
    {"任意点より中心線の単曲線に垂線を下ろす", "ＢＣの要素"},
    {"任意点より中心線のクロソイド曲線に垂線を下ろす", "ＫＡの要素"},
};

} // namespace

frmRD_Suisen::frmRD_Suisen(QWidget* parent) : CentrelineScreen(parent), ui(std::make_unique<Ui::frmRD_Suisen>())
{
    ui->setupUi(this);
    BaseFrame* base = ui->fraBC;
    // Enter on the point's Y goes back to its X and leaving Y calculates, so point after point
    // gives foot after foot; the second list names the result fields.
    setBehaviour(
        {
            {base->txtR(), base->txtBCTD()},
            {base->txtBCTD(), base->txtBCX()},
            {base->txtBCX(), base->txtBCY()},
            {base->txtBCY(), base->txtBCT()},
            {base->txtBCT(), ui->txtNiniX},
            {ui->txtNiniX, ui->txtNiniY},
            {ui->txtNiniY, ui->txtNiniX, [this] { txtNiniY_LostFocus(); }},
        },
        {ui->txtPTD, ui->txtPX, ui->txtPY, ui->txtPT, ui->txtPW});
    connect(base->cmdBCClear(), &QPushButton::clicked, this, &frmRD_Suisen::cmdBCClear_Click);
    connect(ui->cmdNiniClear, &QPushButton::clicked, this, &frmRD_Suisen::cmdNiniClear_Click);

    // Form_Load
    loadCommon(base, ui->Option3, ui->Option6, ui->cmdEND);
    const KindTexts& texts = kKindTexts[static_cast<int>(kind()) - 1];
    setWindowTitle(texts.caption);
    base->setTitle(texts.base);
    setFirstField(base->firstField());
}

frmRD_Suisen::~frmRD_Suisen() = default;

void frmRD_Suisen::txtNiniY_LostFocus()
{
    // The Y is rewritten as a number before Keisan reads it.
    rewriteAsNumber(ui->txtNiniY);
    Keisan();
}

void frmRD_Suisen::cmdBCClear_Click()
{
    // Clearing the base also empties the point, as a foot needs both.
    ui->fraBC->clearFields();
    ui->txtNiniX->clear();
    ui->txtNiniY->clear();
    KekkaClear();
    ui->fraBC->firstField()->setFocus();
}

void frmRD_Suisen::cmdNiniClear_Click()
{
    ui->txtNiniX->clear();
    ui->txtNiniY->clear();
    KekkaClear();
    ui->txtNiniX->setFocus();
}

void frmRD_Suisen::Keisan()
{
    // The base fields come first, so the first empty field in screen order is reported.
    std::vector<std::pair<QLineEdit*, QString>> fields = ui->fraBC->requiredFields();
    fields.emplace_back(ui->txtNiniX, "任意点のＸ座標を入力してください。");
    fields.emplace_back(ui->txtNiniY, "任意点のＹ座標を入力してください。");
    if (!requireFilled(fields))
        return;
    bool found = false;
    const bool computed = compute([this, &found] {
        double TD = 0.0, X = 0.0, Y = 0.0, Tp = 0.0, w = 0.0;
        // found tells whether a foot exists; the results are written only then, still inside
        // compute.
        SuisenKeisan(ui->fraBC->kitenYouso(), fieldValue(ui->txtNiniX), fieldValue(ui->txtNiniY), found, TD, X, Y,
                     Tp, w);
        if (found)
            SuisenKekka(TD, X, Y, Tp, w);
    });
    // The message follows only a run that finished without a foot; any run without one clears the
    // results.
    if (computed && !found)
        showMessage(this, QMessageBox::Critical, "エラー", "垂線の足が求まりませんでした。");
    if (!found)
        KekkaClear();
    // After any run the focus returns to the point's X for the next point.
    ui->txtNiniX->setFocus();
}

void frmRD_Suisen::SuisenKekka(double TD, double X, double Y, double Tp, double w)
{
    const int16_t decimals = programValues().KeisanKeta;
    // Chainage and coordinates take 15 columns with the chosen decimals and three trailing blanks;
    // the offset uses sideOffset for its side.
    const ResultFormat metres = ResultFormat::metres(15, decimals, "   ");
    writeResult(ui->txtPTD, TD, metres);
    writeResult(ui->txtPX, X, metres);
    writeResult(ui->txtPY, Y, metres);
    writeResult(ui->txtPT, Tp, ResultFormat::angleSeconds(decimals, 4));
    writeResult(ui->txtPW, w, ResultFormat::sideOffset(decimals));
}
