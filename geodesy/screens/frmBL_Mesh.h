#pragma once
// "ＢＬ←→ メッシュコード 変換": the first-, second- and third-level regional
// mesh codes of a latitude/longitude, and the four corners of the cell of a
// code at the level chosen.

#include "core/screens/calc_screen.h"
#include "geodesy/mesh_corners.h"

#include <memory>

namespace Ui {
class frmBL_Mesh;
}

class frmBL_Mesh : public CalcScreen {
    Q_OBJECT
public:
    explicit frmBL_Mesh(QWidget* parent = nullptr);
    ~frmBL_Mesh() override;

private:
    void cmdBL_Mesh_Click();
    void cmdMesh_BL_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void txtL_KeyPress();
    void Text1_KeyPress();
    void Text2_KeyPress();
    void Text3_KeyPress();

    // The latitude/longitude direction, as the screen opens in it.
    void showLatitudeLongitudeToCodes();
    // A level chosen: its code fields shown and every field emptied.
    void levelChosen(int level);
    // Shows the code fields of the first levels (none to all three) and the
    // separators between them.
    void showCodeFields(int levels);

    void KeisanBLMesh();
    // The corners of the code down to level; each code field that is blank is
    // first written back as its zeros, level by level as each is read. False
    // after an error.
    bool MeshKeisan(MeshLevel level);
    void KadoHyoji(const MeshCorners& corners);

    std::unique_ptr<Ui::frmBL_Mesh> ui;
};
