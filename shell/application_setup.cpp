#include "shell/application_setup.h"

#include "core/screens/fixed_font.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>

namespace {

// The program speaks Japanese whatever the surveyor's locale, so Qt's texts do too.
void installQtTranslations(QApplication& app)
{
    auto* translator = new QTranslator(&app);
    // The program uses Qt Core, Gui and Widgets only, whose texts are all in
    // qtbase_ja.qm (qt_ja.qm merely loads it with the other modules' catalogues).
    if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void setUpApplication(QApplication& app)
{
    // Qt takes the locale from the environment; numbers are read and written
    // with a decimal point whatever the surveyor's locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("DAVURedav"));
    QApplication::setFont(fixedFont());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/davuredav.svg")));
    installQtTranslations(app);
}
