#pragma once
// Every window of the program, one row each: its name, caption, designed
// placement, catalogue entry, menu item and place in the closing order. The
// catalogue, the menu, the closing of all calculations and the placements read
// this one table. Windows that are built register how they are made
// (addWindow); the others are listed already so that they keep their place.

#include "core/screens/placement.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

struct WindowRow {
    // Where the catalogue opens the window of an entry.
    enum class Opens {
        Designed,       // at its designed placement
        UnderCatalogue, // second-level catalogues: left 50, just under the catalogue
        Left4500,       // its designed top and size, at left 4500
    };

    const char* name;              // the object name of the window
    const char* caption;           // its caption ("" where its kind sets it)
    std::optional<Twips> placement; // designed placement; width 0 keeps the window's own size
    int16_t catalogue = 0;         // catalogue number 1-22, 0 when it has none
    const char* catalogueText = nullptr;
    Opens opens = Opens::Designed;
    const char* menuItem = nullptr; // the control name of its menu item, if any
    const char* menuText = nullptr;
    int16_t closingOrder = 0;       // position in the closing order, 0 when not closed with the calculations
};

// The table, in the order of the catalogue and then the other windows.
const std::vector<WindowRow>& windowRegistry();

// The row of the window named name, or of catalogue entry n; nullptr when none.
const WindowRow* windowRow(const QString& name);
const WindowRow* catalogueRow(int n);

// The rows of the windows closed with every calculation, in their order.
std::vector<const WindowRow*> closingOrder();

// How a built window is made.
using WindowFactory = std::function<QWidget*()>;
void addWindow(const char* name, WindowFactory make);
template <typename Window>
void addWindow(const char* name)
{
    addWindow(name, [] { return new Window; });
}
// The maker of the window named name, if the window is built.
const WindowFactory* windowFactory(const QString& name);

// --- Windows inside the main window ---

// The main window's area that holds window (a window it holds, or the area).
QMdiArea* mainArea(const QWidget* window);

// The sub-window of area that holds the window named name, if open.
QMdiSubWindow* findWindow(QMdiArea* area, const QString& name);

// Brings the window named name forward; false when it is not open.
bool bringForward(QMdiArea* area, const QString& name);

// Puts window into a fixed-size sub-window of area at its place in twips (a
// zero width keeps the window's own size) and shows it.
QMdiSubWindow* showPlaced(QMdiArea* area, QWidget* window, const Twips& twips);

// Opens the built window named name at twips (its designed placement when not
// given), or brings it forward when it is open already. The window, or nullptr
// when it is not built.
QWidget* openWindow(QMdiArea* area, const QString& name, std::optional<Twips> twips = std::nullopt);

// Closes the window named name if it is open.
void closeWindow(QMdiArea* area, const QString& name);

// Closes window together with the sub-window of the main window that holds it.
void closeHostedWindow(QWidget* window);
