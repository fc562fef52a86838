/*
 * Computes the point at a typed distance along one centreline element from its base. The base
 * frame and the distance field feed Keisan, which both Enter and leaving the distance field start,
 * with calculating_ stopping one run from starting another. A new radius, or a new base chainage
 * on a straight, clears the results. The kind sets the caption, the distance label, a clothoid's
 * frame title and whether the radius result shows. This screen's KekkaClear also empties the
 * distance, while a failed Keisan clears only the results.
 */
#include "road/screens/frmRD_Tyukan.h"
#include "ui_frmRD_Tyukan.h"

#include "core/screens/controls.h"
#include "core/screens/program_values.h"
#include "road/bas_RD_TyukanKeisan.h"
#include "road/screens/base_frame.h"

#include <QScopedValueRollback>

namespace {

// The caption and the label of the distance of each kind: a straight, a
// circular curve, a clothoid.
struct KindTexts {
    const char* caption;
    const char* distance;
};
// Indexed by kind() - 1 like the perpendicular screen's table, so the rows follow the kind's
// values 1 to 3.
constexpr KindTexts kKindTexts[] = {
    {"中心線 直線の中間点計算", "直線長（±Ｌ）："},
    {"中心線 単曲線の中間点計算", "曲線長（±Ｌ）："},
    {"中心線 クロソイド曲線の中間点計算", "緩和曲線長（±Ｌ）："},
};

} // namespace

frmRD_Tyukan::frmRD_Tyukan(QWidget* parent) : CentrelineScreen(parent), ui(std::make_unique<Ui::frmRD_Tyukan>())
{
    ui->setupUi(this);
    BaseFrame* base = ui->fraBC;
    setBehaviour(
        {
            {base->txtR(), base->txtBCTD(), [this] { txtR_LostFocus(); }},
            {base->txtBCTD(), base->txtBCX(), [this] { txtBCTD_LostFocus(); }},
            {base->txtBCX(), base->txtBCY()},
            {base->txtBCY(), base->txtBCT()},
            {base->txtBCT(), ui->txtPTD},
            {ui->txtPTD, [this] { Keisan(); }, [this] { txtPTD_LostFocus(); }},
        },
        {ui->txtPL, ui->txtPX, ui->txtPY, ui->txtPT, ui->txtPR});
    connect(base->cmdBCClear(), &QPushButton::clicked, this, &frmRD_Tyukan::cmdBCClear_Click);
    connect(ui->cmdPTDClear, &QPushButton::clicked, this, &frmRD_Tyukan::cmdPTDClear_Click);

    // Form_Load
    loadCommon(base, ui->Option3, ui->Option6, ui->cmdEND);
    const KindTexts& texts = kKindTexts[static_cast<int>(kind()) - 1];
    setWindowTitle(texts.caption);
    ui->lblPL->setText(texts.distance);
    if (kind() == Youso::Kurosoido)
        base->setTitle("ＫＡの要素");
    // The radius at the point exists only on a clothoid, so its label and field are hidden for the
    // other kinds.
    for (QWidget* radius : {static_cast<QWidget*>(ui->lblPR), static_cast<QWidget*>(ui->txtPR)})
        radius->setVisible(kind() == Youso::Kurosoido);
    setFirstField(base->firstField());
}

frmRD_Tyukan::~frmRD_Tyukan() = default;

void frmRD_Tyukan::txtR_LostFocus()
{
    rewriteAsNumber(ui->fraBC->txtR());
    // A new radius invalidates the point shown, and KekkaClear also empties the distance typed.
    KekkaClear();
}

void frmRD_Tyukan::txtBCTD_LostFocus()
{
    rewriteAsNumber(ui->fraBC->txtBCTD());
    if (kind() == Youso::Tyokusen)
        KekkaClear();
}

void frmRD_Tyukan::txtPTD_LostFocus()
{
    rewriteAsNumber(ui->txtPTD);
    // Leaving the distance field calculates as well, so tabbing away gives the point without
    // Enter.
    Keisan();
}

void frmRD_Tyukan::cmdBCClear_Click()
{
    ui->fraBC->clearFields();
    // This screen's KekkaClear runs, so the distance empties along with the base.
    KekkaClear();
    ui->fraBC->firstField()->setFocus();
}

void frmRD_Tyukan::cmdPTDClear_Click()
{
    ui->txtPTD->clear();
    KekkaClear();
    ui->txtPTD->setFocus();
}

void frmRD_Tyukan::Keisan()
{
    // A check that fails moves the focus to its field, which leaves txtPTD
    // when Enter started the calculation there: that runs no second one.
    if (calculating_)
        return;
    // calculating_ stays true for the whole call and is restored on every return, the early ones
    // included.
    const QScopedValueRollback running(calculating_, true);
    std::vector<std::pair<QLineEdit*, QString>> fields = ui->fraBC->requiredFields();
    fields.emplace_back(ui->txtPTD, "中間点の追加距離を入力してください。");
    if (!requireFilled(fields))
        return;
    // dL from TyukanKeisan is shown in txtPL; on failure only the base class clears, so the typed
    // distance stays for correction.
    const bool computed = compute([this] {
        double dL = 0.0, X = 0.0, Y = 0.0, Tp = 0.0, Rp = 0.0;
        TyukanKeisan(ui->fraBC->kitenYouso(), fieldValue(ui->txtPTD), dL, X, Y, Tp, Rp);
        TyukanKekka(dL, X, Y, Tp, Rp);
    });
    // No result of an earlier chainage stays beside the one typed.
    if (!computed)
        CalcScreen::KekkaClear();
}

void frmRD_Tyukan::TyukanKekka(double dL, double X, double Y, double Tp, double Rp)
{
    const int16_t decimals = programValues().KeisanKeta;
    // 15 columns with the chosen decimals and three trailing blanks; Rp is written only for a
    // clothoid, whose radius field alone is shown.
    const ResultFormat metres = ResultFormat::metres(15, decimals, "   ");
    writeResult(ui->txtPL, dL, metres);
    writeResult(ui->txtPX, X, metres);
    writeResult(ui->txtPY, Y, metres);
    writeResult(ui->txtPT, Tp, ResultFormat::angleSeconds(decimals, 4));
    if (kind() == Youso::Kurosoido)
        writeResult(ui->txtPR, Rp, metres);
}

void frmRD_Tyukan::KekkaClear()
{
    // Clears the results through the base class, then the distance typed.
    CalcScreen::KekkaClear();
    ui->txtPTD->clear();
}
