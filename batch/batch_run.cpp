/*
 * Streams a point file through one calculation: optionsProblem vets the options before a run,
 * inputEncoding picks the input's encoding from its first bytes, and runBatch reads lines with
 * LineReader, hands each whole line to PointLines and tallies the outcomes in a BatchSummary.
 * Output collects in one string that goes to the sink once it holds kOutputBlock bytes or more,
 * and once more at the end with the epilogue. A line that LineReader returns in pieces is copied
 * through piece by piece and closed with an error field. The observer, when given, hears each
 * failure and may stop the run between lines.
 */
#include "batch/batch_run.h"

#include "batch/batch_texts.h"
#include "batch/calculations.h"
#include "batch/fields.h"
#include "batch/line_reader.h"
#include "batch/point_lines.h"

namespace {

// Output is written in blocks of about this size.
constexpr std::size_t kOutputBlock = 1 << 18;
// The observer is asked whether to carry on after this many lines.
constexpr int64_t kLinesBetweenQuestions = 4096;

// The two ranges together take 1 to 60; 0, which xy2st uses for no projection, is refused here and
// let through separately by the OneOrNone case.
bool isPlaneZone(int16_t zone) { return (zone >= 1 && zone <= 19) || (zone >= 20 && zone <= 60); }

} // namespace

std::optional<std::string> optionsProblem(const BatchOptions& options, bool anglesChosen)
{
    const CalculationInfo& info = infoOf(options.calculation);
    const std::string name = info.command;
    switch (info.zones) {
    case Zones::None:
        if (options.zone != 0 || options.toZone != 0)
            return name + " は座標系を使いません";
        break;
    case Zones::One:
    case Zones::OneOrNone:
        if (!(isPlaneZone(options.zone) || (info.zones == Zones::OneOrNone && options.zone == 0)))
            return name + " には座標系（" + (info.zones == Zones::OneOrNone ? "0～60" : "1～60") + "）が必要です";
        if (options.toZone != 0)
            return name + " は変換先の座標系を使いません";
        break;
    case Zones::SourceTarget:
        if (!isPlaneZone(options.zone) || !isPlaneZone(options.toZone))
            return name + " には元の座標系と変換先の座標系（1～60）が必要です";
        break;
    }
    // anglesChosen comes from the caller because options.angles defaults to Dmmss, so the options
    // alone cannot tell an explicit dmmss from no choice.
    if (info.usesAngles() && !anglesChosen)
        return name + " には角度の書き方（dmmss、gsi、deg）の指定が必要です";
    if (options.format == FileFormat::Sima && info.simaReads != FileFormat::Sima && info.simaWrites != FileFormat::Sima)
        return name + " は SIMA 形式を扱いません（bl2xy、xy2bl、xy2xy が扱います）";
    if (options.decimals < 0 || options.decimals > 8)
        return "メートルの小数桁は 0～8 です";
    return std::nullopt;
}

FileEncoding inputEncoding(const BatchOptions& options, std::string_view head)
{
    const CalculationInfo& info = infoOf(options.calculation);
    // Shift_JIS is the fallback only when SIMA records are read: bl2xy with the SIMA format writes
    // SIMA but still reads its text input as UTF-8 by default.
    const bool simaIn = options.format == FileFormat::Sima && info.simaReads == FileFormat::Sima;
    return detectEncoding(head, options.encoding, simaIn ? TextEncoding::ShiftJis : TextEncoding::Utf8);
}

BatchSummary runBatch(const BatchOptions& options, ByteSource& in, ByteSink& out, BatchObserver* observer)
{
    LineReader reader(in);
    BatchSummary summary;
    summary.encoding = inputEncoding(options, reader.head());
    PointLines lines(options, summary.encoding.encoding);
    summary.outputEncoding = lines.outputEncoding();

    std::string buffer;
    buffer.reserve(kOutputBlock);
    const std::string prologue = lines.prologue();
    // The input's byte order mark is repeated only when lines keep their own endings; with a fixed
    // ending it is dropped.
    const bool markKept = summary.encoding.byteOrderMark && lines.fixedEnding().empty();
    if (markKept)
        buffer += kByteOrderMark;
    buffer += prologue;

    const auto fail = [&](int64_t number, const std::string& error) {
        ++summary.failed;
        if (summary.firstFailures.size() < BatchSummary::kKeptFailures)
            summary.firstFailures.push_back({number, error});
        if (observer)
            observer->failed(number, error);
    };

    LineReader::Line line;
    bool inLongLine = false;
    std::string error;
    while (reader.next(line)) {
        std::string_view text = line.text;
        // The mark is cut from the first line only; !inLongLine stops it being cut again from the
        // second piece of a long first line, while linesRead is still 0.
        if (summary.linesRead == 0 && !inLongLine && summary.encoding.byteOrderMark)
            text.remove_prefix(kByteOrderMark.size());
        // Every piece but the last has whole false and inLongLine carries across them; the piece
        // with whole set ends the line. For a line in three pieces, all three are copied, and only
        // the third is counted and followed by the error field and the line's ending.
        if (!line.whole || inLongLine) {
            // A line too long to read passes through in pieces, then its error;
            // a SIMA file written leaves it out.
            if (!lines.writesSima())
                buffer += text;
            inLongLine = !line.whole;
            if (line.whole) {
                ++summary.linesRead;
                error = batch_texts::lineTooLong();
                if (!lines.writesSima()) {
                    buffer += separatorCharacter(lines.separator());
                    buffer += inEncoding(batch_texts::errorField(summary.linesRead, error), lines.encoding());
                    buffer += line.ending;
                }
                fail(summary.linesRead, error);
            }
        } else {
            ++summary.linesRead;
            bool written = false;
            switch (lines.process(text, summary.linesRead, buffer, written, error)) {
            case PointLines::Kind::PassedThrough:
                break;
            case PointLines::Kind::Computed:
                ++summary.computed;
                break;
            case PointLines::Kind::Failed:
                fail(summary.linesRead, error);
                break;
            }
            if (written)
                buffer += lines.fixedEnding().empty() ? line.ending : lines.fixedEnding();
        }
        if (buffer.size() >= kOutputBlock) {
            out.write(buffer);
            buffer.clear();
        }
        // A cancelled run leaves the loop normally, so the epilogue is still appended and the
        // buffer written after the last line processed.
        if (observer && summary.linesRead % kLinesBetweenQuestions == 0 && !observer->carryOn(reader.bytesRead())) {
            summary.cancelled = true;
            break;
        }
    }
    buffer += lines.epilogue();
    out.write(buffer);
    // Read after the loop because with Auto the separator is known only once PointLines has seen a
    // data line.
    summary.separator = lines.separator();
    return summary;
}
