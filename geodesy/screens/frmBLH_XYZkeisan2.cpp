/*
 * Converts a point between geodetic latitude, longitude and height and geocentric X, Y, Z, one
 * direction at a time. Option1 and Option2 choose the direction. showDirection enables only that
 * side's fields and hemisphere options, and each switch first clears the hemispheres and every
 * field. Starting input on one side empties the other. Leaving the last field (txt_H or txt_Z)
 * runs the conversion and sends focus back to the first. Going from X, Y, Z, the hemisphere
 * options become outputs, set from the signs of Z and Y.
 */
#include "geodesy/screens/frmBLH_XYZkeisan2.h"
#include "ui_frmBLH_XYZkeisan2.h"

#include "core/screens/controls.h"
#include "core/screens/message_boxes.h"
#include "core/screens/option_click.h"
#include "geodesy/geocentric_from_geodetic.h"
#include "geodesy/geodetic_from_geocentric.h"

#include <initializer_list>

frmBLH_XYZkeisan2::frmBLH_XYZkeisan2(QWidget* parent)
    : CalcScreen(parent), ui(std::make_unique<Ui::frmBLH_XYZkeisan2>())
{
    ui->setupUi(this);
    setBehaviour(
        {
            {ui->txt_B, [this] { txt_B_Enter(); }, [this] { txt_B_LostFocus(); }},
            {ui->txt_L, ui->txt_H},
            {ui->txt_H, ui->txt_B, [this] { txt_H_LostFocus(); }},
            {ui->txt_X, [this] { txt_X_Enter(); }, [this] { txt_X_LostFocus(); }},
            {ui->txt_Y, ui->txt_Z},
            {ui->txt_Z, ui->txt_X, [this] { txt_Z_LostFocus(); }},
        },
        {});
    onChosen(ui->Option1, this, &frmBLH_XYZkeisan2::Option1_Click);
    onChosen(ui->Option2, this, &frmBLH_XYZkeisan2::Option2_Click);
    connect(ui->cmdDataClear, &QPushButton::clicked, this, &frmBLH_XYZkeisan2::cmdDataClear_Click);
    connect(ui->cmdEnd, &QPushButton::clicked, this, &CalcScreen::closeScreen);

    // Form_Load: Option1_Click clears the hemispheres and the fields and then
    // chooses north and east.
    ui->Option1->setChecked(true);
    setFirstField(ui->txt_B);
}

frmBLH_XYZkeisan2::~frmBLH_XYZkeisan2() = default;

void frmBLH_XYZkeisan2::showDirection()
{
    const bool toGeocentric = ui->Option1->isChecked();
    // The list mixes QLineEdit and QRadioButton pointers, so it names its element type; a plain
    // braced list could not deduce one.
    for (QWidget* geodetic : std::initializer_list<QWidget*>{ui->txt_B, ui->txt_L, ui->txt_H, ui->opt_N, ui->opt_S,
                                                             ui->opt_E, ui->opt_W})
        geodetic->setEnabled(toGeocentric);
    for (QWidget* geocentric : {ui->txt_X, ui->txt_Y, ui->txt_Z})
        geocentric->setEnabled(!toGeocentric);
    // The arrow points from the enabled input side to the result side.
    ui->lbl_Yazirusi->setText(toGeocentric ? "→" : "←");
}

void frmBLH_XYZkeisan2::clearHemispheres()
{
    controls::clearChoice(ui->latitudeSide);
    controls::clearChoice(ui->longitudeSide);
}

void frmBLH_XYZkeisan2::emptyGeodetic()
{
    for (QLineEdit* field : {ui->txt_B, ui->txt_L, ui->txt_H})
        field->clear();
}

void frmBLH_XYZkeisan2::emptyGeocentric()
{
    for (QLineEdit* field : {ui->txt_X, ui->txt_Y, ui->txt_Z})
        field->clear();
}

void frmBLH_XYZkeisan2::Option1_Click()
{
    clearHemispheres();
    DataClear();
    // showDirection re-enables all four hemisphere options in this direction, undoing the
    // disabling done by KeisanXYZBLH.
    showDirection();
    // North and east are the default input hemispheres, so typed values start out positive.
    ui->opt_N->setChecked(true);
    ui->opt_E->setChecked(true);
}

void frmBLH_XYZkeisan2::Option2_Click()
{
    clearHemispheres();
    DataClear();
    // In this direction the hemisphere options stay disabled and unchecked until a result sets
    // them.
    showDirection();
    ui->txt_X->setFocus();
}

void frmBLH_XYZkeisan2::txt_B_Enter()
{
    // Starting new geodetic input empties the old X, Y, Z, so no earlier result stands beside it.
    emptyGeocentric();
    ui->txt_L->setFocus();
}

void frmBLH_XYZkeisan2::txt_B_LostFocus()
{
    rewriteAsNumber(ui->txt_B);
    emptyGeocentric();
}

void frmBLH_XYZkeisan2::txt_H_LostFocus()
{
    rewriteAsNumber(ui->txt_H);
    KeisanBLHXYZ();
    // Focus returns to latitude, ready for the next point.
    ui->txt_B->setFocus();
}

void frmBLH_XYZkeisan2::txt_X_Enter()
{
    emptyGeodetic();
    ui->txt_Y->setFocus();
}

void frmBLH_XYZkeisan2::txt_X_LostFocus()
{
    rewriteAsNumber(ui->txt_X);
    emptyGeodetic();
}

void frmBLH_XYZkeisan2::txt_Z_LostFocus()
{
    rewriteAsNumber(ui->txt_Z);
    KeisanXYZBLH();
    ui->txt_X->setFocus();
}

void frmBLH_XYZkeisan2::cmdDataClear_Click()
{
    DataClear();
    if (ui->Option1->isChecked()) {
        ui->txt_B->setFocus();
    } else {
        // Here the hemispheres are results, so they are emptied with the fields; in the geodetic
        // direction they are inputs and are kept.
        clearHemispheres();
        ui->txt_X->setFocus();
    }
}

void frmBLH_XYZkeisan2::KeisanBLHXYZ()
{
    compute([this] {
        // The hemisphere options give the signs; a typed minus sign is kept, so
        // a negative latitude with 南緯 lies in the north.
        const double B = fieldDegrees(ui->txt_B);
        const double L = fieldDegrees(ui->txt_L);
        double X = 0.0, Y = 0.0, Z = 0.0;
        // The height is passed as typed; only latitude and longitude take a sign from the options.
        geocentricFromGeodetic(ui->opt_S->isChecked() ? -B : B, ui->opt_W->isChecked() ? -L : L,
                               fieldValue(ui->txt_H), X, Y, Z);
        const ResultFormat metres = ResultFormat::metres(15, 3, "m");
        writeResult(ui->txt_X, X, metres);
        writeResult(ui->txt_Y, Y, metres);
        writeResult(ui->txt_Z, Z, metres);
    });
}

void frmBLH_XYZkeisan2::KeisanXYZBLH()
{
    compute([this] {
        const double X = fieldValue(ui->txt_X);
        const double Y = fieldValue(ui->txt_Y);
        const double Z = fieldValue(ui->txt_Z);
        double B = 0.0, L = 0.0, H = 0.0;
        // When no latitude is found, the geodetic fields and hemispheres are emptied, so no half
        // result remains.
        if (geodeticFromGeocentric(X, Y, Z, B, L, H) == GeodeticLatitude::NotFound) {
            emptyGeodetic();
            clearHemispheres();
            showMessage(this, QMessageBox::Critical, "入力データ", "地心直交座標から緯度が求まりませんでした。");
            return;
        }
        writeResult(ui->txt_B, B, ResultFormat::hemisphereAngle(4));
        writeResult(ui->txt_L, L, ResultFormat::hemisphereAngle(4));
        writeResult(ui->txt_H, H, ResultFormat::metres(15, 3, "m"));
        // Each side is shown by its option alone, enabled; the other is disabled.
        const bool north = Z >= 0.0;
        // Like Z = 0 for north, Y = 0 counts as east.
        const bool east = Y >= 0.0;
        // Disabling the other side stops the user from flipping a computed hemisphere;
        // showDirection enables them again.
        ui->opt_N->setEnabled(north);
        ui->opt_S->setEnabled(!north);
        (north ? ui->opt_N : ui->opt_S)->setChecked(true);
        ui->opt_E->setEnabled(east);
        ui->opt_W->setEnabled(!east);
        (east ? ui->opt_E : ui->opt_W)->setChecked(true);
    });
}
