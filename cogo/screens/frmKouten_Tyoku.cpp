/*
 * One screen for four kinds of line intersection. The constructor turns KeisanSyurui into kind_
 * and hands it to applyLayout, which sets the caption, the row labels, the visible Y fields and
 * row 4, the angle note and one of four diagram frames from a KindLayout. The Enter handlers and
 * the leave handlers also branch on kind_, so each kind has its own field order and its own last
 * field. Leaving that last field runs Keisan, which calls the routine for the kind and shows one
 * intersection point or a no-meeting result. nextLine lets Check1 keep the first line for a series
 * of second lines.
 */
#include "cogo/screens/frmKouten_Tyoku.h"
#include "ui_frmKouten_Tyoku.h"

#include "cogo/sub_3Ten_1Hou.h"
#include "cogo/sub_3Ten_Tyoku.h"
#include "core/screens/option_click.h"
#include "core/screens/program_values.h"
#include "core/sub_Kouten_2.h"
#include "core/sub_Kouten_4.h"

namespace {

// The layout of a kind: caption, the labels of rows 2-4 (row 4 hidden when
// it has none), whether rows 2 and 4 take a Y, the angle note.
struct KindLayout {
    // Window caption for the kind.
    const char* caption;
    // Label for row 2; the row 3 and row 4 labels follow. A null row4 hides the whole row.
    const char* row2;
    const char* row3;
    const char* row4;
    // row2Y and row4Y say whether the Y field of that row is shown. angleNote shows lblKaku.
    bool row2Y, row4Y, angleNote;
};

// Kinds 1 and 2 type direction angles into the X fields of their angle rows.
KindLayout layoutOf(int kind)
{
    // Kind 4 has no case, so it and any other number fall to the four-point layout.
    switch (kind) {
    case 1:
        return {"２点２方向角の交点", "方向角１", "２点目", "方向角２", false, false, true};
    case 2:
        return {"３点１方向角の交点", "２点目", "３点目", "方向角２", true, false, true};
    case 3:
        // The perpendicular kind has no row 4: row 3 holds the apex.
        return {"３点直交の交点", "２点目", "頂　点", nullptr, true, false, false};
    default:
        return {"４点交点", "２点目", "３点目", "４点目", true, true, false};
    }
}

} // namespace

frmKouten_Tyoku::frmKouten_Tyoku(QWidget* parent)
    : IntersectionScreen(parent), ui(std::make_unique<Ui::frmKouten_Tyoku>())
{
    ui->setupUi(this);
    // The kind chosen in the catalogue; any other number is taken as four points.
    switch (programValues().KeisanSyurui) {
    case 1:
        kind_ = Kind::TwoDirections;
        break;
    case 2:
        kind_ = Kind::LineAndDirection;
        break;
    case 3:
        kind_ = Kind::Perpendicular;
        break;
    default:
        kind_ = Kind::FourPoints;
        break;
    }
    setBehaviour(
        {
            {ui->txtX1, ui->txtY1, [this] { txtX1_LostFocus(); }},
            {ui->txtY1, ui->txtX2},
            {ui->txtX2, [this] { return txtX2_Enter(); }},
            {ui->txtY2, ui->txtX3},
            {ui->txtX3, ui->txtY3, [this] { txtX3_LostFocus(); }},
            {ui->txtY3, [this] { return txtY3_Enter(); }, [this] { txtY3_LostFocus(); }},
            {ui->txtX4, [this] { return txtX4_Enter(); }, [this] { txtX4_LostFocus(); }},
            {ui->txtY4, [this] { return txtY4_Enter(); }, [this] { txtY4_LostFocus(); }},
        },
        {ui->txtPX, ui->txtPY});
    onChosen(ui->Option3, this, &frmKouten_Tyoku::Option3_Click);
    onChosen(ui->Option6, this, &frmKouten_Tyoku::Option6_Click);
    connect(ui->Check1, &QCheckBox::toggled, this, &frmKouten_Tyoku::Check1_Click);
    connect(ui->cmdEnd, &QPushButton::clicked, this, &CalcScreen::closeScreen);

    // Form_Load: the kind's layout and diagram, the decimals in force,
    // "Data1 固定" off.
    applyLayout();
    (programValues().KeisanKeta == 3 ? ui->Option3 : ui->Option6)->setChecked(true);
    setFirstField(ui->txtX1);
}

frmKouten_Tyoku::~frmKouten_Tyoku() = default;

void frmKouten_Tyoku::applyLayout()
{
    // kind is 1, 2, 3 or 5, the values of Kind, and layoutOf picks the layout by that number.
    const int kind = static_cast<int>(kind_);
    const KindLayout layout = layoutOf(kind);
    setWindowTitle(QString::fromUtf8(layout.caption));
    ui->lbl_2->setText(QString::fromUtf8(layout.row2));
    ui->lbl_3->setText(QString::fromUtf8(layout.row3));
    // With no row-4 label the old label text is left, since the row is hidden just below.
    if (layout.row4)
        ui->lbl_4->setText(QString::fromUtf8(layout.row4));
    // The label and txtX4 are shown and hidden together. txtY4 is handled by row4Y.
    for (QWidget* row4 : {static_cast<QWidget*>(ui->lbl_4), static_cast<QWidget*>(ui->txtX4)})
        row4->setVisible(layout.row4 != nullptr);
    ui->txtY2->setVisible(layout.row2Y);
    ui->txtY4->setVisible(layout.row4Y);
    ui->lblKaku->setVisible(layout.angleNote);
    // Exactly one diagram frame is shown, the one for kind_.
    ui->fra2Ten_2Hou->setVisible(kind_ == Kind::TwoDirections);
    ui->fra3Ten_1Hou->setVisible(kind_ == Kind::LineAndDirection);
    ui->fra3Ten_Tyoku->setVisible(kind_ == Kind::Perpendicular);
    ui->fra4Ten->setVisible(kind_ == Kind::FourPoints);
}

void frmKouten_Tyoku::Option3_Click() { programValues().KeisanKeta = 3; }

void frmKouten_Tyoku::Option6_Click()
{
    programValues().KeisanKeta = 6;
    ui->txtX1->setFocus();
}

void frmKouten_Tyoku::Check1_Click() { ui->txtX1->setFocus(); }

// Example for two directions: X1, Y1, X2 (angle), X3, Y3, X4 (angle), then nextLine. Y2 and Y4 are
// hidden, so Enter skips them.
QWidget* frmKouten_Tyoku::txtX2_Enter() const { return kind_ == Kind::TwoDirections ? ui->txtX3 : ui->txtY2; }

// The perpendicular kind ends at the apex in row 3. The other kinds go on to row 4.
QWidget* frmKouten_Tyoku::txtY3_Enter() const { return kind_ == Kind::Perpendicular ? nextLine() : ui->txtX4; }

QWidget* frmKouten_Tyoku::txtX4_Enter() const
{
    // The two direction kinds end at the angle in X4.
    return kind_ == Kind::TwoDirections || kind_ == Kind::LineAndDirection ? nextLine() : ui->txtY4;
}

QWidget* frmKouten_Tyoku::txtY4_Enter() const
{
    // The four-point kind ends at Y4. The other branch sends the focus to X1.
    return kind_ == Kind::Perpendicular || kind_ == Kind::FourPoints ? nextLine() : ui->txtX1;
}

void frmKouten_Tyoku::txtX1_LostFocus()
{
    rewriteAsNumber(ui->txtX1);
    KekkaClear();
}

// A new start for the second line makes the old result stale.
void frmKouten_Tyoku::txtX3_LostFocus()
{
    rewriteAsNumber(ui->txtX3);
    KekkaClear();
}

void frmKouten_Tyoku::txtY3_LostFocus()
{
    rewriteAsNumber(ui->txtY3);
    // Each kind calculates when its own last field is left: Y3 for the perpendicular kind, X4 for
    // the two direction kinds, Y4 otherwise.
    if (kind_ == Kind::Perpendicular)
        Keisan();
}

void frmKouten_Tyoku::txtX4_LostFocus()
{
    rewriteAsNumber(ui->txtX4);
    if (kind_ == Kind::TwoDirections || kind_ == Kind::LineAndDirection)
        Keisan();
}

void frmKouten_Tyoku::txtY4_LostFocus()
{
    rewriteAsNumber(ui->txtY4);
    Keisan();
}

// Row 3 starts the second line, so with Check1 the first line stays and only rows 3-4 are typed
// again.
QWidget* frmKouten_Tyoku::nextLine() const { return ui->Check1->isChecked() ? ui->txtX3 : ui->txtX1; }

void frmKouten_Tyoku::Keisan()
{
    compute([this] {
        double X = 0.0, Y = 0.0;
        bool meet = false;
        switch (kind_) {
        case Kind::TwoDirections:
            // The direction angles come from the X fields of rows 2 and 4, read as degrees.
            sub_Kouten_2(fieldValue(ui->txtX1), fieldValue(ui->txtY1), fieldDegrees(ui->txtX2), fieldValue(ui->txtX3),
                         fieldValue(ui->txtY3), fieldDegrees(ui->txtX4), X, Y, meet);
            break;
        case Kind::LineAndDirection:
            sub_3Ten_1Hou(fieldValue(ui->txtX1), fieldValue(ui->txtY1), fieldValue(ui->txtX2), fieldValue(ui->txtY2),
                          fieldValue(ui->txtX3), fieldValue(ui->txtY3), fieldDegrees(ui->txtX4), X, Y, meet);
            break;
        case Kind::Perpendicular:
            sub_3Ten_Tyoku(fieldValue(ui->txtX1), fieldValue(ui->txtY1), fieldValue(ui->txtX2), fieldValue(ui->txtY2),
                           fieldValue(ui->txtX3), fieldValue(ui->txtY3), X, Y, meet);
            break;
        case Kind::FourPoints:
            sub_Kouten_4(fieldValue(ui->txtX1), fieldValue(ui->txtY1), fieldValue(ui->txtX2), fieldValue(ui->txtY2),
                         fieldValue(ui->txtX3), fieldValue(ui->txtY3), fieldValue(ui->txtX4), fieldValue(ui->txtY4), X,
                         Y, meet);
            break;
        }
        // A single point, and meet false when the lines do not cross.
        showMeeting(ui->txtPX, ui->txtPY, X, Y, meet);
    });
}
