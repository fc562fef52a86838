#pragma once
// The application of the monkey's tests: it records every exception that
// escapes an event handler instead of letting it leave the event loop.

#include <QApplication>
#include <QStringList>

class MonkeyApplication final : public QApplication {
public:
    MonkeyApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // The exceptions caught since the last call, described; the list is emptied.
    static QStringList takeEscaped();
};
