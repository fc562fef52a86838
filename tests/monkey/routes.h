#pragma once
// How a user reaches a window: through the main window's catalogue (and the
// second-level catalogues it opens), or through a menu item. A route is found
// by opening what the registry offers, so windows that join the registry, and
// the entries of second-level catalogues (lists of entries or the kind
// buttons of a kind sub-menu), are reached with no list kept here.

#include "shell/MDIDAVURedav.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

class QMdiArea;
class QWidget;

// One choice on the way to a window.
struct Choice {
    QString catalogue; // the catalogue window whose entry is chosen, or empty for a menu item
    int entry = 0;     // its entry counted from 1, or the kind of a kind sub-menu
    QString menuItem;  // the object name of the menu item chosen
};

struct Route {
    std::vector<Choice> choices;
    QString window; // the window monkeyed, opened by the last choice

    // "11.3/frmKouten_Tyoku" (catalogue entries) or "Version/frmDAVURedavVersion".
    QString name() const;
};

// A fresh main window, shown and active, with its settings in folder. Closing
// the session deletes the main window without asking the closing question.
class Session {
public:
    explicit Session(const QString& settingsFolder);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    MDIDAVURedav* main() const { return main_; }
    QMdiArea* area() const;
    // The object names of the windows open in the main window, in order.
    QStringList openWindows() const;
    // The window named name inside the main window, or nullptr.
    QWidget* window(const QString& name) const;

    // Makes one choice as a user would: a click on the catalogue's entry, or
    // the menu item. False when the catalogue or the entry is not there.
    bool choose(const Choice& choice);
    // Makes every choice of route in turn; false when one could not be made.
    bool follow(const Route& route);

private:
    QPointer<MDIDAVURedav> main_;
};

// Lets posted events run and deferred deletions happen.
void settle();

// Every window reachable from entry n of the catalogue: the window it opens,
// or, for a second-level catalogue, the catalogue itself and every window each
// of its entries opens.
std::vector<Route> routesFromCatalogue(const QString& settingsFolder, int n);

// The windows the menu item opens.
std::vector<Route> routesFromMenu(const QString& settingsFolder, const QString& menuItem);
