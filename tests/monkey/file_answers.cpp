/*
 * Answers the file dialogs of the monkey's sequences with a random pick among fixed paths in one
 * folder, and notes each pick in the sequence log. The constructor writes the three point files
 * into that folder first. openFileName remembers its last pick that was not a cancel, so
 * saveFileName can offer it back. Both pickers draw from the shared random engine, so the answers
 * follow the seed.
 */
#include "tests/monkey/file_answers.h"

#include "tests/monkey/sequence_watch.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace {

// Point files for every calculation's taste: d.mmss latitudes and longitudes,
// plane coordinates, geocentric ones, a comment, a header and a line in error.
const char* const kPoints = "# 基準点\n点名,緯度,経度,高さ\nK1,35.3915,139.4445,12.5\nK2,36,139.50,3\n"
                            "K3,-10000.5,20000.25,-3947515.0672\nK4,35.3960,x\n";
// Written as raw bytes with no conversion, so the file keeps its own encoding.
const char* const kShiftJis = "\x8A\xEE\x8F\x80\t353915.00000\t1394445.00000\t10\r\n\x93\x5F\x32\t36\t140\t-5\r\n";
const char* const kSima = "G00,01,T,\r\nZ00,\x8D\xC0\x95\x57\xC3\xDE\xB0\xC0,\r\nA00,\r\nA01,1,T1,-1000.000,2000.000,10.0,\r\n"
                          "A01,2,T2,y,0,,\r\nA99,\r\n";

} // namespace

MonkeyFileDialogs::MonkeyFileDialogs(const QString& folder, std::mt19937_64& random) : folder_(folder), random_(random)
{
    // A file that cannot be opened is skipped without any report. missing.csv is never written, so
    // it stays absent.
    for (const auto& [name, text] : {std::pair{"points.csv", kPoints}, {"sjis.txt", kShiftJis}, {"records.sim", kSima}}) {
        QFile file(QDir(folder_).filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }
}

QString MonkeyFileDialogs::answer(const QString& caption, const QStringList& choices)
{
    // One draw modulo the count picks the choice; both callers pass five choices, so the count is
    // never zero.
    const QString chosen = choices[static_cast<int>(random_() % static_cast<uint64_t>(choices.size()))];
    sequence_watch::note("  file dialog \"" + caption.toStdString() + "\", answered "
                         + (chosen.isEmpty() ? std::string("Cancel") : '"' + chosen.toStdString() + '"'));
    return chosen;
}

QString MonkeyFileDialogs::openFileName(QWidget*, const QString& caption, const QString&)
{
    const QDir dir(folder_);
    const QString chosen = answer(caption, {dir.filePath("points.csv"), dir.filePath("sjis.txt"),
                                            dir.filePath("records.sim"), dir.filePath("missing.csv"), QString()});
    // Until an open returns a path, opened_ stays empty, so saveFileName's second choice is one
    // more cancel.
    if (!chosen.isEmpty())
        opened_ = chosen;
    return chosen;
}

QString MonkeyFileDialogs::saveFileName(QWidget*, const QString& caption, const QString&, const QString&)
{
    const QDir dir(folder_);
    // The missing folder is never created, so a save there cannot succeed.
    return answer(caption, {dir.filePath("out.csv"), opened_, dir.filePath("points.csv"),
                            dir.filePath("missing/out.csv"), QString()});
}
