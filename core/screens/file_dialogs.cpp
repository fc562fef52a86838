/*
 * Puts the real dialogs behind fileDialogs(): a file-scope RealDialogs object is the default, and
 * the pointer current is what setFileDialogs redirects to a test's dialogs and points back at the
 * real ones when given nullptr.
 */
#include "core/screens/file_dialogs.h"

#include <QFileDialog>

namespace {

class RealDialogs final : public FileDialogs {
public:
    QString openFileName(QWidget* parent, const QString& caption, const QString& filter) override
    {
        // An empty directory argument leaves the starting folder to QFileDialog.
        return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
    }
    QString saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                         const QString& filter) override
    {
        return QFileDialog::getSaveFileName(parent, caption, proposed, filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    }
};

RealDialogs real;
FileDialogs* current = &real;

} // namespace

FileDialogs& fileDialogs() { return *current; }

void setFileDialogs(FileDialogs* dialogs) { current = dialogs ? dialogs : &real; }
