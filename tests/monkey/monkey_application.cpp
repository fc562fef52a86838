/*
 * Catches every exception thrown while an event is delivered, instead of letting it leave notify.
 * It stores the exception's text, with the event type and the receiver, in one static list shared
 * by all callers. takeEscaped returns that list and empties it.
 */
#include "tests/monkey/monkey_application.h"

#include <exception>
#include <utility>

namespace {
QStringList& escaped()
{
    static QStringList list;
    return list;
}
} // namespace

MonkeyApplication::MonkeyApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool MonkeyApplication::notify(QObject* receiver, QEvent* event)
{
    const auto where = [&] {
        return QStringLiteral(" (event %1 to %2 %3)")
            .arg(static_cast<int>(event->type()))
            .arg(QString::fromLatin1(receiver->metaObject()->className()), receiver->objectName());
    };
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        escaped() << QString::fromLocal8Bit(e.what()) + where();
    } catch (...) {
        escaped() << QStringLiteral("an exception of unknown type") + where();
    }
    // Once its handler has thrown, the event is reported as not handled.
    return false;
}

QStringList MonkeyApplication::takeEscaped() { return std::exchange(escaped(), {}); }
