/*
 * Finds routes to windows by trial. explore replays a list of choices in a fresh Session, compares
 * the windows open before and after the last choice, and records a Route for each window that
 * appeared. A new window that is itself a catalogue (a list or a kind sub-menu) is explored again
 * once per entry, each time in a new Session, up to kDeepest choices deep. settle runs after every
 * choice, so the windows a choice opens exist before they are read.
 */
#include "tests/monkey/routes.h"

#include "core/screens/kind_sub_menu.h"
#include "core/screens/list_catalogue.h"
#include "core/screens/window_registry.h"
#include "shell/MDIDAVURedav.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

// Second-level catalogues inside second-level catalogues would be explored
// this deep at most.
constexpr std::size_t kDeepest = 4;

// The number of choices a second-level catalogue offers: the entries of its
// list, or the kinds of a kind sub-menu; 0 for any other window.
int choicesOf(const QWidget* window)
{
    // A kind sub-menu always offers kKinds choices; a null window fails both casts and gives 0.
    if (qobject_cast<const KindSubMenu*>(window))
        return KindSubMenu::kKinds;
    auto* catalogue = qobject_cast<const ListCatalogue*>(window);
    auto* list = catalogue ? catalogue->findChild<QListWidget*>("List1") : nullptr;
    return list ? list->count() : 0;
}

QStringList newWindows(const QStringList& before, const QStringList& after)
{
    QStringList opened;
    for (const QString& name : after)
        if (!before.contains(name))
            opened << name;
    return opened;
}

void explore(const QString& settingsFolder, const std::vector<Choice>& choices, std::vector<Route>& routes)
{
    Session session(settingsFolder);
    // Every choice but the last is replayed; if any can no longer be made, the branch is dropped
    // without a route.
    for (std::size_t i = 0; i + 1 < choices.size(); ++i)
        if (!session.choose(choices[i]))
            return;
    const QStringList before = session.openWindows();
    if (!session.choose(choices.back()))
        return;
    // Only windows opened by the last choice count, so a catalogue left open by earlier choices is
    // not recorded again.
    for (const QString& name : newWindows(before, session.openWindows())) {
        routes.push_back({choices, name});
        const int entries = choicesOf(session.window(name));
        // The route is recorded even at the deepest level and only its entries go unexplored, so
        // no route has more than kDeepest choices.
        if (choices.size() >= kDeepest)
            continue;
        for (int entry = 1; entry <= entries; ++entry) {
            std::vector<Choice> deeper = choices;
            deeper.push_back({name, entry, {}});
            explore(settingsFolder, deeper, routes);
        }
    }
}

} // namespace

QString Route::name() const
{
    QStringList steps;
    for (const Choice& choice : choices)
        steps << (choice.catalogue.isEmpty() ? choice.menuItem : QString::number(choice.entry));
    return steps.join('.') + '/' + window;
}

Session::Session(const QString& settingsFolder) : main_(new MDIDAVURedav(settingsFolder))
{
    main_->show();
    main_->activateWindow();
    if (!QTest::qWaitForWindowActive(main_))
        qWarning("the main window did not become active");
    settle();
}

Session::~Session()
{
    // Deleting rather than closing sends the main window no close event; main_ is a QPointer, so a
    // main window already destroyed leaves it null and the delete does nothing.
    delete main_;
    settle();
}

QMdiArea* Session::area() const { return main_->area(); }

QStringList Session::openWindows() const
{
    QStringList names;
    for (QMdiSubWindow* sub : area()->subWindowList())
        if (sub->widget())
            names << sub->widget()->objectName();
    return names;
}

QWidget* Session::window(const QString& name) const
{
    QMdiSubWindow* sub = findWindow(area(), name);
    return sub ? sub->widget() : nullptr;
}

bool Session::choose(const Choice& choice)
{
    if (choice.catalogue.isEmpty()) {
        auto* item = main_->findChild<QAction*>(choice.menuItem);
        if (!item)
            return false;
        item->trigger();
        settle();
        return true;
    }
    QWidget* catalogue = window(choice.catalogue);
    // A catalogue that is not open gives choicesOf a null window and so 0 choices, which puts
    // every entry out of range.
    if (choice.entry < 1 || choice.entry > choicesOf(catalogue))
        return false;
    if (auto* menu = qobject_cast<KindSubMenu*>(catalogue)) {
        QAbstractButton* kind = menu->kindButton(choice.entry);
        QTest::mouseClick(kind, Qt::LeftButton, {}, kind->rect().center());
        settle();
        return true;
    }
    auto* list = catalogue->findChild<QListWidget*>("List1");
    QListWidgetItem* item = list->item(choice.entry - 1);
    // Scrolling first keeps the entry's rectangle inside the viewport, so the click lands on it.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    settle();
    return true;
}

bool Session::follow(const Route& route)
{
    for (const Choice& choice : route.choices)
        if (!choose(choice))
            return false;
    return true;
}

void settle()
{
    QApplication::processEvents();
    // Deferred deletions are sent explicitly, and the second pass handles events that they posted.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

std::vector<Route> routesFromCatalogue(const QString& settingsFolder, int n)
{
    std::vector<Route> routes;
    explore(settingsFolder, {{"frmDAVURedavMenu", n, {}}}, routes);
    return routes;
}

std::vector<Route> routesFromMenu(const QString& settingsFolder, const QString& menuItem)
{
    std::vector<Route> routes;
    explore(settingsFolder, {{{}, 0, menuItem}}, routes);
    return routes;
}
