#pragma once
// What a batch run writes for each line of a point file: blank lines, comments
// ("#") and the header pass through (the header with the result columns' names
// after it); a point line is followed by its results, or by an error text with
// its line number. In SIMA files the A01 records are the points and the other
// records pass through; a SIMA file written holds the points computed only.
#include "batch/batch_options.h"
#include "batch/calculations.h"
#include "batch/text_encoding.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PointLines {
public:
    // For a file of encoding; the separator is found from the first line with
    // data unless the options give it.
    PointLines(const BatchOptions& options, TextEncoding encoding);

    enum class Kind {
        PassedThrough, // blank, comment, header, a SIMA record other than A01
        Computed,
        Failed,
    };

    // Appends to out what the output holds for a line (its text without the
    // ending), and says whether out received a line at all (a SIMA file written
    // leaves out what is not a point computed). error receives the error text
    // (UTF-8) of a failed line.
    Kind process(std::string_view line, int64_t number, std::string& out, bool& written, std::string& error);

    // What a SIMA file written starts and ends with ("" otherwise), and a text
    // written from SIMA starts with (its header line).
    std::string prologue() const;
    std::string epilogue() const;
    // The line ending of a SIMA file written from a text, empty when the output keeps the input's endings.
    std::string_view fixedEnding() const;
    // Whether the output is a SIMA file, which holds no error texts.
    bool writesSima() const { return simaOut_; }

    Separator separator() const { return separator_; }
    TextEncoding encoding() const { return encoding_; }
    // The output's encoding: the input's, Shift_JIS for a SIMA file written from a text.
    TextEncoding outputEncoding() const { return simaOut_ && !simaIn_ ? TextEncoding::ShiftJis : encoding_; }

private:
    Kind processText(std::string_view line, int64_t number, std::string& out, bool& written, std::string& error);
    Kind processSima(std::string_view line, int64_t number, std::string& out, bool& written, std::string& error);
    // Reads the point of the fields from index first and computes it; false
    // with the error text otherwise.
    bool computePoint(std::size_t first, PointResults& results, std::string& error) const;
    // Appends a result column's value; false when it cannot be written.
    bool appendColumn(const PointResults& results, std::size_t column, std::string& out) const;
    // Appends every result column, each after separator.
    bool appendResults(const PointResults& results, char separator, std::string& out) const;
    // Appends the columns' names, each after the separator.
    void appendColumnNames(std::string& out) const;
    void appendFailure(std::string& out, int64_t number, const std::string& error) const;

    BatchOptions options_;
    const CalculationInfo& info_;
    PointCalculation calculation_;
    TextEncoding encoding_;
    Separator separator_;
    bool simaIn_, simaOut_;
    bool contentSeen_ = false; // a line with data (or the header) has come
    int64_t pointsWritten_ = 0;
    std::vector<std::string_view> fields_;
};

// The names of a calculation's result columns, each after separator, in UTF-8.
std::string columnNames(const CalculationInfo& info, char separator);
