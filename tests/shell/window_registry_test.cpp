// The window registry: every window once, every name the catalogue, the menu
// and the closing order use resolves, and every built window is made as its
// row says.

#include "core/screens/window_registry.h"
#include "shell/program_windows.h"
#include "tests/support/screen_fixture.h"

#include <QSet>
#include <memory>

namespace {

using WindowRegistry = ScreenTest;

TEST_F(WindowRegistry, EveryWindowIsListedOnce)
{
    QSet<QString> names;
    for (const WindowRow& row : windowRegistry()) {
        EXPECT_FALSE(names.contains(row.name)) << row.name << " listed twice";
        names.insert(row.name);
        // windowRow must return the address of this very row in the table, not a copy or another
        // row of the same name.
        EXPECT_EQ(windowRow(row.name), &row);
    }
}

TEST_F(WindowRegistry, TheCatalogueHasTwentyTwoEntriesInOrder)
{
    // Catalogue numbers run from 1 to 22 with no gap, each with a text; 0 and 23 fall outside the
    // range and give nullptr.
    for (int n = 1; n <= 22; ++n) {
        const WindowRow* row = catalogueRow(n);
        ASSERT_NE(row, nullptr) << n;
        EXPECT_EQ(row->catalogue, n);
        EXPECT_NE(row->catalogueText, nullptr) << row->name;
    }
    EXPECT_EQ(catalogueRow(0), nullptr);
    EXPECT_EQ(catalogueRow(23), nullptr);
    EXPECT_STREQ(catalogueRow(8)->menuItem, "OpenTrv");
    EXPECT_STREQ(catalogueRow(4)->catalogueText, "ＢＬ ←→ ＸＹ変換");
}

TEST_F(WindowRegistry, ClosingOrderStartsWithTheVersionWindowAndHasNoGaps)
{
    const auto order = closingOrder();
    // 32 rows take part in the closing order. The row at index i must carry closingOrder i + 1, so
    // the numbering starts at 1 and is contiguous.
    ASSERT_EQ(order.size(), 32u);
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i]->closingOrder, static_cast<int>(i + 1)) << order[i]->name;
    EXPECT_STREQ(order.front()->name, "frmDAVURedavVersion");
    EXPECT_STREQ(order[27]->name, "frmGyakuTrvST2");
    EXPECT_STREQ(order.back()->name, "frmRD_TyukanYouzu");
}

TEST_F(WindowRegistry, DesignedPlacementsInTwips)
{
    // Placements are kept in twips; the layout fixture turns them into pixels through toPixels.
    EXPECT_EQ(windowRow("frmOpenTrv2")->placement->width, 4710);
    EXPECT_EQ(windowRow("frmOpenTrv2")->placement->height, 6450);
    EXPECT_EQ(windowRow("frmBackTrv")->placement->top, 500);
    EXPECT_EQ(windowRow("frmNoSuchScreen"), nullptr);
}

// Every registered maker makes the window its row names, with its caption.
TEST_F(WindowRegistry, EveryBuiltWindowIsMadeAsItsRowSays)
{
    // Registers the window makers that windowFactory looks up; each of the seven names below must
    // have one.
    addProgramWindows();
    for (const char* name : {"frmGyakuTrvST2", "frmOpenTrv2", "frmST_Keisan2", "frmDAVURedavVersion", "frmKoutenMenu",
                             "frmKouten_Tyoku", "frm3Ten_Hei"})
        EXPECT_NE(windowFactory(name), nullptr) << name;
    for (const WindowRow& row : windowRegistry()) {
        const WindowFactory* make = windowFactory(row.name);
        // Rows with no registered maker are skipped; the seven names checked above make sure the
        // loop still builds some windows.
        if (!make)
            continue;
        // Each window is owned by the unique_ptr and deleted at the end of its iteration.
        const std::unique_ptr<QWidget> window((*make)());
        EXPECT_EQ(window->objectName(), row.name);
        // A caption whose first character is zero (an empty caption) skips the title check.
        if (*row.caption) {
            EXPECT_EQ(window->windowTitle(), QString::fromUtf8(row.caption)) << row.name;
        }
    }
}

} // namespace
