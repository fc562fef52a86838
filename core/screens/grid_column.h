#pragma once
// The cell type of a spreadsheet grid's column: text of a limited display
// width, a number in a range (with a fixed count of decimals, or any), or an
// integer in a range. The type decides which typed texts a cell takes and how
// a value the program writes is shown.

#include "core/result_format.h"

#include <QString>
#include <cstdint>
#include <optional>

class GridColumn {
public:
    enum class Kind { Text, Number, Integer };

    // Text of at most width display columns (a double-byte character takes
    // two), without tabs or line breaks: "測点名" of 8 single-byte characters.
    static GridColumn text(const QString& header, int width);
    // A number from min to max; with decimals, at most that many decimals
    // (trailing zeros aside), and values the program writes show exactly that
    // many.
    static GridColumn number(const QString& header, double min, double max, std::optional<int16_t> decimals = {});
    // A whole number from min to max.
    static GridColumn integer(const QString& header, double min, double max);

    const QString& header() const { return header_; }
    Kind kind() const { return kind_; }
    // The widest text the column shows, in single-byte columns.
    int characters() const;

    // The text a cell keeps when typed is entered, or nothing when the cell
    // refuses it (and keeps its previous text). Every cell may be emptied.
    // A number keeps what is typed, blanks around it trimmed; it must read as a
    // whole (readStrictNumber) and lie in range. A text keeps what is typed.
    std::optional<QString> accepted(const QString& typed) const;

    // The text of a value the program writes into the cell: the column's
    // decimals, no digit groups ("1505.925"); an integer column's whole number.
    QString written(double value) const;

private:
    GridColumn(const QString& header, Kind kind, double min, double max, std::optional<int16_t> decimals, int width);

    bool inRange(double value) const;

    QString header_;
    Kind kind_;
    double min_ = 0.0, max_ = 0.0;
    std::optional<int16_t> decimals_;
    int width_ = 0; // display columns of a text column
};
