/*
 * Holds the table of every window, built once on first use, and a name-keyed map of window makers
 * filled by addWindow; lookups scan the table linearly by name, catalogue number or closing order.
 * Opening a window needs both a table row and a registered maker: openWindow first looks for an
 * open sub-window hosting a widget of that object name and activates it, otherwise makes the
 * window and places it through showPlaced. Placement comes from the caller's twips, then the row's
 * designed placement, then a fixed default. Closing goes through the hosting sub-window, which
 * deletes itself on close.
 */
#include "core/screens/window_registry.h"

#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace {

using O = WindowRow::Opens;

// The designed placement of a calculation screen that states only its size,
// and of windows that keep their designed size wherever they are opened.
constexpr Twips at(int left, int top, int width = 0, int height = 0) { return {left, top, width, height}; }
// The last fallback of openWindow's placement, for rows whose placement is nullopt
// (frmDAVURedavStart, frmKaniGosa): left 4500, top 1100, width 0 so the window keeps its own size.
const std::optional<Twips> kByCatalogue = at(4500, 1100);

// Rows give only the fields they need and the rest take WindowRow's defaults (catalogue 0,
// Opens::Designed, null texts, closingOrder 0), so a row such as frmEn_En is neither catalogued,
// on the menu, nor closed with the calculations.
std::vector<WindowRow> makeRegistry()
{
    // clang-format off
    return {
        // The catalogue, in its order. Closing order: the position in the list
        // of windows closed before another calculation opens.
        {"frmKoutei_Hosei", "高低角補正計算", at(4500, 1100, 6585, 6510), 1, "高低角補正計算", O::Designed, "KouteiHosei", "高低角補正計算", 2},
        {"frmST_Keisan2", "座標による距離・方向角の計算", at(4500, 1100, 6105, 3465), 2, "座標による距離・方向角の計算", O::Designed, "ST_Keisan", "座標による距離・方向角の計算", 3},
        {"frmSA_Keisan2", "経緯度による距離・方位角の計算", at(4500, 1100, 6105, 3270), 3, "経緯度による距離・方位角の計算", O::Designed, "SA_Keisan", "経緯度による距離・方位角の計算", 4},
        {"frmBL_XY_Keisan2", "BL ←→ XY 変換", at(4500, 1100, 6105, 4230), 4, "ＢＬ ←→ ＸＹ変換", O::Designed, "BL_XY", "ＢＬ ←→ ＸＹ変換", 5},
        {"frmBL_Mesh", "ＢＬ←→ メッシュコード 変換", at(4500, 1100, 5505, 5970), 5, "ＢＬ ←→ メッシュコード変換", O::Left4500, "BL_Mesh", "ＢＬ ←→ メッシュコード変換", 27},
        {"frmBLH_XYZkeisan2", "ＢＬＨ ←→ 地心直交座標 変換", at(4500, 1100, 6720, 5190), 6, "ＢＬＨ ←→ 地心直交座標変換", O::Designed, "BLH_XYZ", "ＢＬＨ ←→ 地心直交座標変換", 6},
        {"frmAreaCoordCnge_Keisan2", "座標系座標変換", at(4500, 1100, 6225, 3580), 7, "座標系座標変換(XY→XY)", O::Designed, nullptr, nullptr, 7},
        {"frmOpenTrv2", "オープントラバース座標計算", at(4500, 1100, 4710, 6450), 8, "オープントラバース座標計算", O::Designed, "OpenTrv", "オープントラバース座標計算", 8},
        {"frmVertical2", "高低計算", at(4500, 1100, 4720, 7350), 9, "高低計算", O::Designed, "Verticai", "高低計算", 9},
        {"frmGyakuTrvST2", "逆座標（Ｓ・Ｔ）計算", at(4500, 1100, 4720, 5190), 10, "逆座標（Ｓ・Ｔ）計算", O::Designed, nullptr, nullptr, 28},
        {"frmKoutenMenu", "交点計算", at(50, 5840, 3480, 3600), 11, "交点計算", O::UnderCatalogue, nullptr, nullptr, 29},
        {"frmRD_YousoData", "中心線の要素", at(3580, 1100, 5040, 5040), 12, "中心線の要素", O::Designed, "RD_Youso", "中心線の要素", 14},
        {"frmRD_TyukanMenu", "中心線　中間点の計算", at(50, 5840, 3480, 2850), 13, "中心線 中間点の計算", O::UnderCatalogue, "RD_Tyukan", "中心線 中間点の計算", 25},
        {"frmRD_SuisenMenu", "中心線に垂線を下ろす", at(50, 5840, 3480, 2850), 14, "中心線に垂線を下ろす", O::UnderCatalogue, "RD_Suisen", "中心線に垂線を下ろす", 18},
        {"frmRD_CloKoutenMenu", "ｸﾛｿｲﾄﾞ曲線の交点計算", at(50, 5840, 3480, 2850), 15, "クロソイド曲線の交点計算", O::UnderCatalogue, "RD_CloKouten", "クロソイド曲線の交点計算", 20},
        {"frmReverseComp", "逆投影補正量計算", at(4500, 1100, 6660, 3585), 16, "逆投影補正量計算", O::Left4500, nullptr, nullptr, 11},
        {"frmRD_JyudanPlan", "縦断測量 計画高の計算", at(4500, 1100, 4830, 6030), 17, "縦断測量 計画高の計算", O::Designed, "JyuudanPlan", "縦断測量 計画高の計算", 12},
        {"frmAreaKeisan2", "座標面積計算", at(4500, 1100, 5280, 5145), 18, "座標面積計算", O::Designed, "Area", "座標面積計算", 10},
        {"frmK_LevelKeisan2", "器高式レベル計算", at(4500, 1100, 8925, 5670), 19, "器高式レベル計算", O::Designed, "LevelKeisan", "器高式レベル計算", 17},
        {"frmSankaku", "三角形の解法", at(4500, 1100, 4290, 5430), 20, "三角形の解法", O::Designed, "Sankaku", "三角形の解法", 13},
        {"frmCompSlope", "合成勾配の計算", at(4500, 1100, 6825, 4890), 21, "合成勾配の計算", O::Designed, "CompSlope", "合成勾配の計算", 23},
        {"frmBackTrv", "後方交会法 座標計算", at(4500, 500, 6280, 8730), 22, "後方交会法 座標計算", O::Designed, "BackTrv", "後方交会法 座標計算", 24},

        // The windows of the main window itself.
        {"MDIDAVURedav", "測量計算ｿﾌﾄDAVURedav", at(4100, 2300, 7200, 3400)},
        {"frmDAVURedavStart", "", std::nullopt},
        {"frmDAVURedavMenu", "測量計算ｿﾌﾄDAVURedav", at(50, 0, 3480, 5790)},
        {"frmDAVURedavVersion", "DAVURedav バージョン情報", at(10300, 0, 4600, 2850), 0, nullptr, O::Designed, "Version", "バージョン情報", 1},

        // Beyond the catalogue: the batch calculation of point files, from the
        // menu bar; not closed with the calculations, so a run goes on.
        {"frmIkkatuKeisan", "一括計算", at(4500, 1100, 9600, 9600), 0, nullptr, O::Designed, "IkkatuKeisan", "一括計算"},

        // Screens opened by the intersection catalogue; its own closing closes them.
        {"frmKouten_Tyoku", "", at(4500, 1100, 4180, 6690)},
        {"frmEn_Tyoku", "円と直線の交点", at(4500, 1100, 4180, 7770)},
        {"frmEn_Sessen", "円と直線の接線", at(4500, 1100, 4180, 7770)},
        {"frmEn_En", "円と円の交点", at(4500, 1100, 4180, 7110)},
        {"frm2En_Sessen", "２円に共通する接線", at(4500, 1100, 4180, 6990)},
        {"frm3Ten_Hei", "３点に平行の交点", at(4500, 1100, 4180, 7530)},

        // Centreline screens, their diagrams and the result window.
        {"frmRD_YousoKuro", "中心線 クロソイド曲線要素", at(8720, 1100, 5805, 3285), 0, nullptr, O::Designed, nullptr, nullptr, 15},
        {"frmRD_YousoTan", "中心線 単曲線要素", at(8720, 1100, 3105, 2805), 0, nullptr, O::Designed, nullptr, nullptr, 16},
        {"frmRD_Suisen", "", at(3580, 1100, 4965, 7830), 0, nullptr, O::Designed, nullptr, nullptr, 19},
        {"frmRD_CloKouten", "", at(3580, 1100, 4965, 6690), 0, nullptr, O::Designed, nullptr, nullptr, 21},
        {"frmKaniGosa", "計　算　結　果", std::nullopt, 0, nullptr, O::Designed, nullptr, nullptr, 22},
        {"frmRD_Tyukan", "", at(3580, 1100, 4965, 7530), 0, nullptr, O::Designed, nullptr, nullptr, 26},
        {"frmRD_CloKoutenYouzu", "要図", at(8590, 1100, 7080, 3890), 0, nullptr, O::Designed, nullptr, nullptr, 30},
        {"frmRD_SuisenYouzu", "要図", at(6000, 1100), 0, nullptr, O::Designed, nullptr, nullptr, 31},
        {"frmRD_TyukanYouzu", "要図", at(6000, 1100), 0, nullptr, O::Designed, nullptr, nullptr, 32},
    };
    // clang-format on
}

// As a function-local static the map is constructed on first use, so addWindow works whatever
// order other files' static initialisers run in.
QHash<QString, WindowFactory>& factories()
{
    static QHash<QString, WindowFactory> makers;
    return makers;
}

} // namespace

const std::vector<WindowRow>& windowRegistry()
{
    // Built once on the first call and never changed afterwards, so every row pointer the lookups
    // return stays valid for the program's life.
    static const std::vector<WindowRow> rows = makeRegistry();
    return rows;
}

const WindowRow* windowRow(const QString& name)
{
    // A linear scan comparing with the row's Latin-1 name; the first matching row wins.
    for (const WindowRow& row : windowRegistry())
        if (name == QLatin1String(row.name))
            return &row;
    return nullptr;
}

const WindowRow* catalogueRow(int n)
{
    // An n of 0 matches nothing, so catalogueRow(0) gives nullptr rather than the first row
    // without a catalogue entry.
    for (const WindowRow& row : windowRegistry())
        if (n != 0 && row.catalogue == n)
            return &row;
    return nullptr;
}

std::vector<const WindowRow*> closingOrder()
{
    std::vector<const WindowRow*> rows;
    for (const WindowRow& row : windowRegistry())
        if (row.closingOrder > 0)
            rows.push_back(&row);
    // Ascending closingOrder; the table's values are all distinct, so the result is fully ordered:
    // frmDAVURedavVersion (1) first, then frmKoutei_Hosei (2), then frmST_Keisan2 (3).
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->closingOrder < b->closingOrder; });
    return rows;
}

// QHash::insert replaces any maker already registered under the same name.
void addWindow(const char* name, WindowFactory make) { factories().insert(QString::fromLatin1(name), std::move(make)); }

const WindowFactory* windowFactory(const QString& name)
{
    const auto it = factories().constFind(name);
    return it == factories().constEnd() ? nullptr : &*it;
}

QMdiArea* mainArea(const QWidget* window)
{
    // The walk starts with window itself, so passing the area returns the area; the const_cast
    // lets a non-const area be handed back from a const walk.
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (auto* area = qobject_cast<QMdiArea*>(const_cast<QWidget*>(w)))
            return area;
    return nullptr;
}

QMdiSubWindow* findWindow(QMdiArea* area, const QString& name)
{
    // Matches the object name of the hosted widget, not of the sub-window; a sub-window without a
    // widget is skipped and the first match is returned.
    for (QMdiSubWindow* sub : area->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == name)
            return sub;
    return nullptr;
}

bool bringForward(QMdiArea* area, const QString& name)
{
    QMdiSubWindow* open = findWindow(area, name);
    if (open)
        area->setActiveSubWindow(open);
    return open != nullptr;
}

QMdiSubWindow* showPlaced(QMdiArea* area, QWidget* window, const Twips& twips)
{
    // Calculation windows keep their designed size: no maximise button.
    QMdiSubWindow* sub = area->addSubWindow(window, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                                        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Closing the sub-window then deletes it together with the window it hosts.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    const QRect pixels = toPixels(twips, area);
    sub->move(pixels.topLeft());
    // A width of 0 leaves the size unfixed, so only the position of the twips applies:
    // frmRD_SuisenYouzu is placed at 6000, 1100 in its own size.
    if (twips.width > 0)
        sub->setFixedSize(pixels.size());
    sub->show();
    return sub;
}

QWidget* openWindow(QMdiArea* area, const QString& name, std::optional<Twips> twips)
{
    // An already open window is only activated; a twips argument is then ignored and no second
    // instance is made.
    if (QMdiSubWindow* open = findWindow(area, name)) {
        area->setActiveSubWindow(open);
        return open->widget();
    }
    const WindowFactory* make = windowFactory(name);
    const WindowRow* row = windowRow(name);
    // Both are needed: rows listed but never registered with addWindow, and makers registered
    // under names absent from the table, open nothing.
    if (!make || !row)
        return nullptr;
    QWidget* window = (*make)();
    // Placement precedence: the caller's twips, then the row's designed placement, then
    // kByCatalogue.
    showPlaced(area, window, twips.value_or(row->placement.value_or(*kByCatalogue)));
    return window;
}

void closeWindow(QMdiArea* area, const QString& name)
{
    if (QMdiSubWindow* sub = findWindow(area, name))
        sub->close();
}

void closeHostedWindow(QWidget* window)
{
    // A window placed by showPlaced is closed through its sub-window, which deletes both once the
    // close is accepted; a window shown on its own is closed directly.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        sub->close();
    else
        window->close();
}
