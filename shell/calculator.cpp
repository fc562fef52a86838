/*
 * Starts the desktop's calculator as a separate process: each program name for the platform is
 * looked up on the search path in turn, and the first one that is found and starts ends the
 * search.
 */
#include "shell/calculator.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace {
QStringList calculatorPrograms()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("calc.exe")};
#elif defined(Q_OS_MACOS)
    return {QStringLiteral("/System/Applications/Calculator.app/Contents/MacOS/Calculator")};
#else
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("galculator"),
            QStringLiteral("mate-calc"), QStringLiteral("xcalc")};
#endif
}
} // namespace

bool startCalculator()
{
    // On systems other than Windows and macOS the names are tried in list order, so
    // gnome-calculator is preferred over kcalc, and xcalc comes last.
    for (const QString& program : calculatorPrograms()) {
        const QString path = QStandardPaths::findExecutable(program);
        if (!path.isEmpty() && QProcess::startDetached(path, {}))
            return true;
    }
    // False when no name is found, or when every one found fails to start.
    return false;
}
