#pragma once
// Every file dialog of the program goes through this interface, so that a test
// can answer it without a modal loop. The real one is QFileDialog.

#include <QString>

class QWidget;

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The file chosen to read, or an empty text when the dialog was cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& filter) = 0;
    // The file chosen to write (proposed: the name offered first), or an empty
    // text. The dialog does not ask about replacing a file: the caller does,
    // through the message boxes.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                 const QString& filter) = 0;
};

// The file dialogs in use: the real dialogs unless a test installed its own.
FileDialogs& fileDialogs();

// Installs dialogs (not owned), or the real dialogs again with nullptr.
void setFileDialogs(FileDialogs* dialogs);
