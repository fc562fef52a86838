#pragma once
// The monkey's answers to file dialogs. To open: a point file of its own (a
// header, points, a comment and a bad line; also in Shift_JIS and as SIMA
// records), a file that is not there, or a cancel. To save: a new file, the
// file opened last (which must be refused), a file that exists (the question
// to replace it is answered like any other), a folder that is not there, or
// a cancel. Every answer is noted among the actions.

#include "core/screens/file_dialogs.h"

#include <QString>
#include <random>

class MonkeyFileDialogs final : public FileDialogs {
public:
    // Writes the monkey's point files into folder.
    MonkeyFileDialogs(const QString& folder, std::mt19937_64& random);

    QString openFileName(QWidget* parent, const QString& caption, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                         const QString& filter) override;

private:
    QString answer(const QString& caption, const QStringList& choices);

    QString folder_;
    std::mt19937_64& random_;
    QString opened_;
};
