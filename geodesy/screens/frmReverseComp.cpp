#include "geodesy/screens/frmReverseComp.h"
#include "ui_frmReverseComp.h"

#include "core/screens/message_boxes.h"
#include "geodesy/reverse_projection_checks.h"
#include "geodesy/reverse_projection_table.h"

#include <string>
#include <vector>

namespace {

// What the list shows until a table is computed.
const QStringList kInstructions{"",
                                " * 作業地域の基準標高",
                                " *     〃    ｼﾞｵｲﾄﾞ高",
                                " *     〃    縮尺係数",
                                "",
                                "         を入力してください。",
                                "",
                                " [ 計算開始 ]で計算結果を",
                                "                 表示します。"};

} // namespace

frmReverseComp::frmReverseComp(QWidget* parent) : CalcScreen(parent), ui(std::make_unique<Ui::frmReverseComp>())
{
    ui->setupUi(this);
    // No field is rewritten when it is left. The scale factor field selects
    // its text as the others do, so that typing replaces the 0.9999 it opens with.
    setBehaviour(
        {
            {ui->txtH, ui->txtHg, Leave::Nothing},
            {ui->txtHg, ui->txtM, Leave::Nothing},
            {ui->txtM, ui->cmdKeisan, Leave::Nothing},
        },
        {ui->List1});
    connect(ui->cmdKeisan, &QPushButton::clicked, this, &frmReverseComp::cmdKeisan_Click);
    connect(ui->cmdCan, &QPushButton::clicked, this, &frmReverseComp::DataClear);
    connect(ui->cmdEnd, &QPushButton::clicked, this, &CalcScreen::closeScreen);

    // Form_Load
    DataClear();
    ui->txtM->setText("0.9999");
    setFirstField(ui->txtH);
}

frmReverseComp::~frmReverseComp() = default;

void frmReverseComp::DataClear()
{
    CalcScreen::DataClear();
    ui->List1->addItems(kInstructions);
}

void frmReverseComp::cmdKeisan_Click()
{
    const ReverseProjectionCheck check = checkReverseProjectionFields(
        ui->txtH->text().toStdString(), ui->txtHg->text().toStdString(), ui->txtM->text().toStdString());
    const struct {
        ReverseProjectionCheck check;
        QLineEdit* field;
        const char* text;
    } missing[] = {
        {ReverseProjectionCheck::HeightMissing, ui->txtH, "作業地域の基準標高を入力してください。"},
        {ReverseProjectionCheck::GeoidHeightMissing, ui->txtHg, "作業地域のジオイド高を入力してください。"},
        {ReverseProjectionCheck::ScaleFactorMissing, ui->txtM, "作業地域の縮尺係数を入力してください。"},
    };
    for (const auto& m : missing) {
        if (m.check == check) {
            showMessage(this, QMessageBox::Warning, "入力データ", m.text);
            m.field->setFocus();
            return;
        }
    }
    // After an error the list is left empty: no table of other inputs stands
    // beside the error.
    compute(
        [this] {
            std::vector<std::string> lines;
            reverseProjectionTable(fieldValue(ui->txtH), fieldValue(ui->txtHg), fieldValue(ui->txtM), lines);
            ui->List1->clear();
            for (const std::string& line : lines)
                ui->List1->addItem(qstr(line));
            ui->txtH->setFocus();
        },
        {.clearResults = true});
}
