#include "batch/point_lines.h"

#include "batch/angle_notation.h"
#include "batch/batch_texts.h"
#include "batch/fields.h"
#include "batch/shift_jis.h"
#include "core/number_text.h"
#include "core/runtime_error.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr std::string_view kSimaRecord = "A01";
constexpr std::string_view kCrLf = "\r\n";
// The fields of an A01 record: A01, point number, point name, X, Y, H.
constexpr std::size_t kSimaX = 3;

bool isBlank(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

bool isComment(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && line[first] == '#';
}

bool isNumber(std::string_view field)
{
    double value = 0.0;
    return readNumber(field, value) != NumberRead::NotANumber;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The characters of a UTF-8 text (of a Shift_JIS one, one or two for each).
std::size_t characters(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Whether a field of a first line holds a value written in a way that is not
// read, rather than a column's name: a digit beside a point (N35.3915), or a
// run of digits (35°39′15″, N35) other than the number of a name, which has two
// characters or more right before it (方位角12, JGD2011). X1 or 緯度2 hold none.
bool holdsValue(std::string_view field)
{
    std::size_t afterDigits = 0; // where the text since the last digit starts
    for (std::size_t i = 0; i < field.size();) {
        if (!isDigit(field[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < field.size() && isDigit(field[end]))
            ++end;
        const bool besidePoint = (i > 0 && field[i - 1] == '.') || (end < field.size() && field[end] == '.');
        const bool ofAName = characters(field.substr(afterDigits, i - afterDigits)) >= 2;
        if (besidePoint || (end - i >= 2 && !ofAName))
            return true;
        i = afterDigits = end;
    }
    return false;
}

// A first line with content is the header when it holds column names only.
bool isHeader(const std::vector<std::string_view>& fields)
{
    return std::none_of(fields.begin(), fields.end(), [](std::string_view f) { return isNumber(f) || holdsValue(f); });
}

// The digits of a mesh code part, two at least: "05".
std::string twoDigits(int64_t n)
{
    std::string text(n < 10 ? 1 : 0, '0');
    text += std::to_string(n);
    return text;
}

} // namespace

std::string columnNames(const CalculationInfo& info, char separator)
{
    std::string names;
    for (const Column& column : info.columns) {
        names += separator;
        names += column.name;
    }
    return names;
}

PointLines::PointLines(const BatchOptions& options, TextEncoding encoding)
    : options_(options), info_(infoOf(options.calculation)), calculation_(options), encoding_(encoding),
      separator_(options.separator), simaIn_(options.format == FileFormat::Sima && info_.simaReads == FileFormat::Sima),
      simaOut_(options.format == FileFormat::Sima && info_.simaWrites == FileFormat::Sima)
{
    if (simaIn_)
        separator_ = Separator::Comma;
}

std::string PointLines::prologue() const
{
    if (simaOut_ && !simaIn_)
        return inEncoding("G00,01,DAVURedav 一括計算,\r\nZ00,座標ﾃﾞｰﾀ,\r\nA00,\r\n", TextEncoding::ShiftJis);
    if (simaIn_ && !simaOut_)
        return inEncoding("点番号,点名,X,Y,H" + columnNames(info_, ',') + "\r\n", encoding_);
    return {};
}

std::string PointLines::epilogue() const { return simaOut_ && !simaIn_ ? "A99,\r\n" : ""; }

std::string_view PointLines::fixedEnding() const { return simaOut_ && !simaIn_ ? kCrLf : std::string_view(); }

PointLines::Kind PointLines::process(std::string_view line, int64_t number, std::string& out, bool& written,
                                     std::string& error)
{
    return simaIn_ ? processSima(line, number, out, written, error) : processText(line, number, out, written, error);
}

PointLines::Kind PointLines::processText(std::string_view line, int64_t number, std::string& out, bool& written,
                                         std::string& error)
{
    written = !simaOut_;
    if (isBlank(line) || isComment(line)) {
        if (written)
            out += line;
        return Kind::PassedThrough;
    }
    if (separator_ == Separator::Auto)
        separator_ = detectSeparator(line);
    splitFields(line, separator_, fields_);
    if (!std::exchange(contentSeen_, true) && isHeader(fields_)) {
        if (written) {
            out += line;
            appendColumnNames(out);
        }
        return Kind::PassedThrough;
    }
    const std::size_t first = isNumber(fields_[0]) ? 0 : 1; // a first field that is no number is the name
    PointResults results;
    if (!computePoint(first, results, error)) {
        if (written) {
            out += line;
            appendFailure(out, number, error);
        }
        return Kind::Failed;
    }
    const std::size_t mark = out.size();
    if (simaOut_) {
        // A01, the points' running number, the name, X, Y, and the field after
        // the inputs as the height when it is a number.
        std::string name;
        bool nameWritable = true;
        if (first == 1 && encoding_ == TextEncoding::ShiftJis)
            name = fields_[0];
        else if (first == 1)
            nameWritable = shift_jis::fromUtf8(fields_[0], name);
        if (!nameWritable || name.find(',') != std::string::npos) {
            error = batch_texts::notWritableInSima();
            return Kind::Failed;
        }
        out += kSimaRecord;
        out += ',' + std::to_string(pointsWritten_ + 1) + ',' + name + ',';
        bool ok = appendColumn(results, 0, out);
        out += ',';
        ok = appendColumn(results, 1, out) && ok;
        out += ',';
        const std::size_t height = first + info_.fields.size();
        if (height < fields_.size() && isNumber(fields_[height]))
            out += fields_[height];
        out += ',';
        if (!ok) {
            out.resize(mark);
            error = batch_texts::tooLargeToWrite();
            return Kind::Failed;
        }
        written = true;
        ++pointsWritten_;
        return Kind::Computed;
    }
    out += line;
    if (!appendResults(results, separatorCharacter(separator_), out)) {
        out.resize(mark + line.size());
        error = batch_texts::tooLargeToWrite();
        appendFailure(out, number, error);
        return Kind::Failed;
    }
    return Kind::Computed;
}

PointLines::Kind PointLines::processSima(std::string_view line, int64_t number, std::string& out, bool& written,
                                         std::string& error)
{
    written = true;
    splitFields(line, Separator::Comma, fields_);
    if (fields_.empty() || fields_[0] != kSimaRecord) {
        // Other records pass as they are into a SIMA file, as comments into a text.
        if (!simaOut_)
            out += "# ";
        out += line;
        return Kind::PassedThrough;
    }
    PointResults results;
    const std::size_t mark = out.size();
    if (simaOut_) {
        // The record with its X and Y replaced, every other byte kept. A point
        // that fails is left out: a SIMA file would carry it unconverted.
        const std::string_view X = fields_.size() > kSimaX ? fields_[kSimaX] : line;
        const std::string_view Y = fields_.size() > kSimaX + 1 ? fields_[kSimaX + 1] : line;
        if (computePoint(kSimaX, results, error)) {
            out.append(line.data(), X.data());
            bool ok = appendColumn(results, 0, out);
            out.append(X.data() + X.size(), Y.data());
            ok = appendColumn(results, 1, out) && ok;
            out.append(Y.data() + Y.size(), line.data() + line.size());
            if (ok)
                return Kind::Computed;
            out.resize(mark);
            error = batch_texts::tooLargeToWrite();
        }
        written = false;
        return Kind::Failed;
    }
    // Point number, name, X, Y, H, then the results or the error text.
    for (std::size_t i = 1; i <= kSimaX + 2; ++i) {
        if (i > 1)
            out += ',';
        if (i < fields_.size())
            out += fields_[i];
    }
    if (computePoint(kSimaX, results, error)) {
        const std::size_t row = out.size();
        if (appendResults(results, ',', out))
            return Kind::Computed;
        out.resize(row);
        error = batch_texts::tooLargeToWrite();
    }
    appendFailure(out, number, error);
    return Kind::Failed;
}

bool PointLines::computePoint(std::size_t first, PointResults& results, std::string& error) const
{
    PointInputs in;
    for (std::size_t i = 0; i < info_.fields.size(); ++i) {
        const Field& field = info_.fields[i];
        const std::size_t at = first + i;
        if (at >= fields_.size() || fields_[at].empty()) {
            error = batch_texts::missing(field);
            return false;
        }
        if (field.kind == FieldKind::Metres) {
            const NumberRead read = readNumber(fields_[at], in.values[i]);
            if (read != NumberRead::Number) {
                error = read == NumberRead::OutOfRange ? batch_texts::outOfRange(field) : batch_texts::notANumber(field);
                return false;
            }
            continue;
        }
        switch (readAngle(fields_[at], options_.angles, in.angles[i])) {
        case AngleRead::Read:
            break;
        case AngleRead::NotANumber:
            error = batch_texts::notANumber(field);
            return false;
        case AngleRead::NotPlainDigits:
            error = batch_texts::notPlainDigits(field);
            return false;
        case AngleRead::MinutesOrSecondsOver59:
            error = batch_texts::over59(field);
            return false;
        case AngleRead::Beyond16Bits:
            error = batch_texts::outOfRange(field);
            return false;
        }
        // The limit holds for the angle as typed: d.mmss 180 comes out a rounding
        // above 180° once converted, and is taken as 180°.
        const double limit = field.kind == FieldKind::Latitude ? 90.0 : 180.0;
        const double typed = options_.angles == AngleNotation::Degrees ? in.angles[i].degrees : in.angles[i].dmmss;
        if (!(std::fabs(typed) <= limit)) {
            error = batch_texts::outOfRange(field);
            return false;
        }
        in.values[i] = std::clamp(in.angles[i].degrees, -limit, limit);
    }
    try {
        switch (calculation_.compute(in, results)) {
        case PointOutcome::Computed:
            return true;
        case PointOutcome::NoLatitude:
            error = batch_texts::noLatitude();
            return false;
        case PointOutcome::OutsideMeshCodes:
            error = batch_texts::outsideMeshCodes();
            return false;
        case PointOutcome::BeyondGeodesicSpan:
            error = batch_texts::beyondGeodesicSpan();
            return false;
        }
    } catch (const RuntimeError& e) {
        error = batch_texts::runTimeError(e.description());
    }
    return false;
}

bool PointLines::appendColumn(const PointResults& results, std::size_t column, std::string& out) const
{
    const double value = results.values[column];
    switch (info_.columns[column].kind) {
    case ColumnKind::Metres:
        return number_text::appendPlain(out, value, options_.decimals);
    case ColumnKind::Position:
        return appendAngle(out, value, options_.angles, 5);
    case ColumnKind::Direction:
        return appendAngle(out, value, options_.angles, 3);
    case ColumnKind::Scale:
        return number_text::appendPlain(out, value, 8);
    case ColumnKind::MeshCode:
        // The whole code of each level: 5339, 533946, 53394611.
        out += twoDigits(results.mesh.latitudeRow) + twoDigits(results.mesh.longitudeColumn);
        if (column >= 1)
            out += results.mesh.second;
        if (column >= 2)
            out += results.mesh.third;
        return true;
    }
    return false;
}

bool PointLines::appendResults(const PointResults& results, char separator, std::string& out) const
{
    for (std::size_t column = 0; column < info_.columns.size(); ++column) {
        out += separator;
        if (!appendColumn(results, column, out))
            return false;
    }
    return true;
}

void PointLines::appendColumnNames(std::string& out) const
{
    out += inEncoding(columnNames(info_, separatorCharacter(separator_)), encoding_);
}

void PointLines::appendFailure(std::string& out, int64_t number, const std::string& error) const
{
    out += separatorCharacter(separator_);
    out += inEncoding(batch_texts::errorField(number, error), encoding_);
}
