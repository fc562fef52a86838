/*
 * Runs the program: application setup, then the main window from the start routine, then the event
 * loop, after which the window is deleted.
 */
#include "shell/MDIDAVURedav.h"
#include "shell/application_setup.h"
#include "shell/bas_DAVURedavStart.h"

#include <QApplication>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);
    const std::unique_ptr<MDIDAVURedav> mainWindow(bas_DAVURedavStart::Main());
    return QApplication::exec();
}
