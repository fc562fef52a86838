/*
 * Converts between latitude/longitude and regional mesh codes in two panels. cmdBL_Mesh_Click and
 * cmdMesh_BL_Click swap the visible frame, highlight the matching panel and empty every field.
 * From latitude/longitude, Enter in txtL checks the point and writes all three code levels. In the
 * code direction, the level option decides how many code fields show. Enter in a code field moves
 * on, or at the chosen level runs MeshKeisan, which reads the digit groups level by level and
 * writes the cell's four corners.
 */
#include "geodesy/screens/frmBL_Mesh.h"
#include "ui_frmBL_Mesh.h"

#include "core/screens/message_boxes.h"
#include "core/screens/option_click.h"
#include "core/screens/panel_highlight.h"
#include "geodesy/mesh_checks.h"
#include "geodesy/mesh_code_part.h"
#include "geodesy/mesh_codes.h"

#include <array>

namespace {

const char* messageOf(MeshCheck check)
{
    switch (check) {
    case MeshCheck::LatitudeOutOfRange:
        return "緯度の入力値がおかしい ？";
    case MeshCheck::LongitudeOutOfRange:
        return "経度の入力値がおかしい ？";
    case MeshCheck::SecondLevelCodeMissing:
        return "２次メッシュコードが存在しません。（00～77）";
    case MeshCheck::Passed:
        break;
    }
    // Reached only for Passed; callers show a message only when a check fails, so this empty text
    // is never shown.
    return "";
}

} // namespace

frmBL_Mesh::frmBL_Mesh(QWidget* parent) : CalcScreen(parent), ui(std::make_unique<Ui::frmBL_Mesh>())
{
    ui->setupUi(this);
    // The fields keep what was typed when they are left: a code such as 0533
    // is text, not a number.
    setBehaviour(
        {
            {ui->txtB, ui->txtL, [this] { KekkaClear(); }},
            {ui->txtL, [this] { txtL_KeyPress(); }, Leave::Nothing},
            {ui->Text1, [this] { Text1_KeyPress(); }, Leave::Nothing},
            {ui->Text2, [this] { Text2_KeyPress(); }, Leave::Nothing},
            {ui->Text3, [this] { Text3_KeyPress(); }, Leave::Nothing},
        },
        {ui->txt1zi, ui->txt2zi, ui->txt3zi, ui->txtB1, ui->txtL1, ui->txtB2, ui->txtL2, ui->txtB3, ui->txtL3,
         ui->txtB4, ui->txtL4});
    connect(ui->cmdBL_Mesh, &QPushButton::clicked, this, &frmBL_Mesh::cmdBL_Mesh_Click);
    connect(ui->cmdMesh_BL, &QPushButton::clicked, this, &frmBL_Mesh::cmdMesh_BL_Click);
    onChosen(ui->Option1, this, &frmBL_Mesh::Option1_Click);
    onChosen(ui->Option2, this, &frmBL_Mesh::Option2_Click);
    onChosen(ui->Option3, this, &frmBL_Mesh::Option3_Click);
    connect(ui->cmdEnd1, &QPushButton::clicked, this, &CalcScreen::closeScreen);
    connect(ui->cmdEnd2, &QPushButton::clicked, this, &CalcScreen::closeScreen);

    // Form_Load
    showLatitudeLongitudeToCodes();
    setFirstField(ui->txtB);
}

frmBL_Mesh::~frmBL_Mesh() = default;

void frmBL_Mesh::showLatitudeLongitudeToCodes()
{
    highlightPanel(ui->SSPanel1, {ui->SSPanel1, ui->SSPanel2});
    ui->FrameMesh_BL->hide();
    ui->FrameBL_Mesh->show();
    DataClear();
}

void frmBL_Mesh::cmdBL_Mesh_Click()
{
    showLatitudeLongitudeToCodes();
    ui->txtB->setFocus();
}

void frmBL_Mesh::cmdMesh_BL_Click()
{
    highlightPanel(ui->SSPanel2, {ui->SSPanel1, ui->SSPanel2});
    ui->FrameBL_Mesh->hide();
    ui->FrameMesh_BL->show();
    // No level is chosen until the surveyor picks one.
    for (QRadioButton* option : {ui->Option1, ui->Option2, ui->Option3}) {
        // Qt does not uncheck an auto-exclusive radio button that is checked, so exclusivity is
        // turned off around setChecked(false).
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    // With no level chosen, every code field and separator is hidden.
    showCodeFields(0);
    DataClear();
}

void frmBL_Mesh::Option1_Click() { levelChosen(1); }

void frmBL_Mesh::Option2_Click() { levelChosen(2); }

void frmBL_Mesh::Option3_Click() { levelChosen(3); }

void frmBL_Mesh::levelChosen(int level)
{
    showCodeFields(level);
    DataClear();
    ui->Text1->setFocus();
}

void frmBL_Mesh::showCodeFields(int levels)
{
    // Each level adds its field and the separator before it: level 2 shows Text1, Label_Sen1 and
    // Text2.
    ui->Text1->setVisible(levels >= 1);
    ui->Label_Sen1->setVisible(levels >= 2);
    ui->Text2->setVisible(levels >= 2);
    ui->Label_Sen2->setVisible(levels >= 3);
    ui->Text3->setVisible(levels >= 3);
}

void frmBL_Mesh::txtL_KeyPress()
{
    // Any failure other than latitude sends focus to txtL.
    const MeshCheck check = checkMeshPoint(fieldValue(ui->txtB), fieldValue(ui->txtL));
    if (check != MeshCheck::Passed) {
        showMessage(this, QMessageBox::Critical, "エラー", messageOf(check));
        (check == MeshCheck::LatitudeOutOfRange ? ui->txtB : ui->txtL)->setFocus();
        return;
    }
    // Focus returns to latitude for the next point.
    KeisanBLMesh();
    ui->txtB->setFocus();
}

void frmBL_Mesh::Text1_KeyPress()
{
    // Level 1 needs only the four-digit group; at any other level Enter moves on to Text2.
    if (ui->Option1->isChecked())
        MeshKeisan(MeshLevel::First);
    else
        ui->Text2->setFocus();
}

void frmBL_Mesh::Text2_KeyPress()
{
    // The second-level code is checked before the level is looked at, so a bad code also blocks
    // moving on to Text3.
    const MeshCheck check = checkSecondLevelCode(fieldValue(ui->Text2));
    if (check != MeshCheck::Passed) {
        showMessage(this, QMessageBox::Critical, "エラー", messageOf(check));
        return;
    }
    if (!ui->Option2->isChecked())
        ui->Text3->setFocus();
    else if (MeshKeisan(MeshLevel::Second))
        ui->Text1->setFocus();
}

void frmBL_Mesh::Text3_KeyPress()
{
    // Enter in Text3 acts only at level 3; focus moves on only when the computation succeeds.
    if (ui->Option3->isChecked() && MeshKeisan(MeshLevel::Third))
        ui->Text1->setFocus();
}

void frmBL_Mesh::KeisanBLMesh()
{
    compute([this] {
        MeshCodes codes;
        meshCodes(fieldValue(ui->txtB), fieldValue(ui->txtL), codes);
        writeResult(ui->txt1zi, codes.first);
        writeResult(ui->txt2zi, codes.second);
        writeResult(ui->txt3zi, codes.third);
    });
}

bool frmBL_Mesh::MeshKeisan(MeshLevel level)
{
    struct CodeField {
        QLineEdit* field;
        int16_t length;
    };
    // The digit groups are 4, 2 and 2 digits long, for levels 1 to 3.
    const std::array<CodeField, 3> codes{{{ui->Text1, 4}, {ui->Text2, 2}, {ui->Text3, 2}}};
    // Each call reads the field's current text, so a blank group written back as zeros is read
    // with those zeros afterwards.
    const auto text = [&](std::size_t i) { return codes[i].field->text().toStdString(); };
    return compute([&] {
        MeshCorners corners{};
        // Mesh1Keisan, Mesh2Keisan, Mesh3Keisan in turn: a digit group that is
        // not a number stops before the fields of the levels below are touched.
        for (std::size_t i = 0; i < static_cast<std::size_t>(level); ++i) {
            std::string part;
            bool blank = false;
            // meshCodePart gives the group as it should stand and reports whether the field was
            // blank.
            meshCodePart(text(i), codes[i].length, part, blank);
            if (blank)
                writeResult(codes[i].field, part);
            // corners is overwritten at each level, so after the loop it holds the corners of the
            // chosen level.
            meshCorners(static_cast<MeshLevel>(i + 1), text(0), text(1), text(2), corners);
        }
        // compute's result is returned, so the callers move focus only after success.
        KadoHyoji(corners);
    });
}

void frmBL_Mesh::KadoHyoji(const MeshCorners& corners)
{
    const std::array<QLineEdit*, 4> latitudes{ui->txtB1, ui->txtB2, ui->txtB3, ui->txtB4};
    const std::array<QLineEdit*, 4> longitudes{ui->txtL1, ui->txtL2, ui->txtL3, ui->txtL4};
    // All four corners are written, in the same order for latitude and longitude.
    for (std::size_t i = 0; i < 4; ++i) {
        // The latitude has a blank before its degrees.
        writeResult(latitudes[i], corners.B[i], ResultFormat::angleWhole(4));
        writeResult(longitudes[i], corners.L[i], ResultFormat::angleWhole(3));
    }
}
