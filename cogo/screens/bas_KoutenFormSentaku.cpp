#include "cogo/screens/bas_KoutenFormSentaku.h"

#include "core/screens/window_registry.h"

#include <array>

namespace bas_KoutenFormSentaku {
namespace {

struct Entry {
    const char* text;
    const char* screen;
};

// The four straight-line kinds share one screen, which adapts to the kind.
constexpr std::array<Entry, 9> kEntries{{
    {"２点２方向角の交点", "frmKouten_Tyoku"},
    {"３点１方向角の交点", "frmKouten_Tyoku"},
    {"３点直交の交点", "frmKouten_Tyoku"},
    {"３点に平行の交点", "frm3Ten_Hei"},
    {"４点交点", "frmKouten_Tyoku"},
    {"円と直線の交点", "frmEn_Tyoku"},
    {"円と直線の接線", "frmEn_Sessen"},
    {"円と円の交点", "frmEn_En"},
    {"２円に共通する接線", "frm2En_Sessen"},
}};

// The name of the screen of kind n (1-9); nullptr for any other number.
const char* screenOf(int16_t n)
{
    return n >= 1 && n <= 9 ? kEntries[static_cast<std::size_t>(n - 1)].screen : nullptr;
}

} // namespace

QStringList entryTexts()
{
    QStringList texts;
    for (const Entry& entry : kEntries)
        texts << QString::fromUtf8(entry.text);
    return texts;
}

void FormSentaku(QMdiArea* area, int16_t n)
{
    if (const char* screen = screenOf(n))
        openWindow(area, screen);
}

void CloseAll(QMdiArea* area)
{
    // A screen of several kinds is closed at its first kind and skipped after.
    for (const Entry& entry : kEntries)
        closeWindow(area, entry.screen);
}

} // namespace bas_KoutenFormSentaku
