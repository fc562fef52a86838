/*
 * Runs the start window through exec, then creates, shows and returns the main window, which has
 * no parent.
 */
#include "shell/bas_DAVURedavStart.h"

#include "shell/MDIDAVURedav.h"
#include "shell/frmDAVURedavStart.h"

namespace bas_DAVURedavStart {

MDIDAVURedav* Main()
{
    frmDAVURedavStart splash;
    splash.exec();
    auto* main = new MDIDAVURedav;
    main->show();
    return main;
}

} // namespace bas_DAVURedavStart
