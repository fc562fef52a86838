#include "heights/level_book.h"

#include "core/checked_math.h"
#include "core/runtime_error.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

bool present(const std::optional<double>& sight) { return sight && std::fabs(*sight) > 0.0001; }

// T in whole millimetres: -w with the part of a millimetre beyond the last
// whole one dropped. Typed sights and heights have three decimals, so w is a
// whole number of millimetres up to the rounding of the sums; at heights of
// several thousand metres that rounding reaches 1e-8 mm, and the allowance of
// 1e-6 mm keeps it from losing a whole millimetre.
int32_t totalCorrection(double w)
{
    return checked::toInt32(-checked::sgn(w) * std::floor(std::fabs(w) * 1000.0 + 1e-6));
}

// The line of each row, carrying the instrument height down the book.
void reduceRows(const std::vector<LevelRow>& rows, LevelBook& book)
{
    const auto value = [](const std::optional<double>& v) { return v.value_or(0.0); };
    const std::size_t n = static_cast<std::size_t>(book.rows);
    book.lines.resize(n);
    // A Bs too small to count as one is 0 here too, as it is in the sums.
    double I = checked::finite(book.H0 + (present(rows[0].Bs) ? *rows[0].Bs : 0.0));
    book.lines[0] = {LevelRowKind::Start, I, 0, 0.0};
    std::size_t k = 0; // the set-up the next closing row closes
    for (std::size_t j = 1; j < n; ++j) {
        const LevelRow& row = rows[j];
        LevelLine& line = book.lines[j];
        if (j == n - 1 || present(row.Bs)) {
            // Intermediate sights before this row carried the corrections of
            // the earlier set-ups only; this row takes that of its own.
            const int32_t c = k < book.corrections.size() ? book.corrections[k] : 0;
            ++k;
            const double E = checked::finite(I - value(row.Fs) + c / 1000.0);
            line = {j == n - 1 ? LevelRowKind::Last : LevelRowKind::SetUpChange, 0.0, c, E};
            if (line.kind == LevelRowKind::SetUpChange)
                line.instrumentHeight = I = checked::finite(value(row.Bs) + E);
        } else if (present(row.Fs)) {
            line = {LevelRowKind::Intermediate, 0.0, 0, checked::finite(I - value(row.Fs))};
        } else {
            line = {LevelRowKind::NoSight, 0.0, 0, 0.0};
        }
    }
}

} // namespace

LevelBookFault reduceLevelBook(const std::vector<LevelRow>& rows, LevelBook& book)
{
    book = {};
    if (rows.empty() || !rows.front().height)
        return LevelBookFault::NoStartHeight;
    book.H0 = *rows.front().height;
    if (present(rows.front().Fs))
        return LevelBookFault::ForeSightOnFirstRow;

    const auto end = std::find_if(rows.begin(), rows.end(), [](const LevelRow& r) { return !r.Bs && !r.Fs; });
    book.rows = checked::toInt16(static_cast<double>(end - rows.begin()));
    for (auto row = rows.begin(); row != end; ++row) {
        if (present(row->Bs)) {
            book.sumBs += *row->Bs;
            // The first row's Fs, refused when present, is no sight at all.
            if (row != rows.begin())
                book.sumFs += row->Fs.value_or(0.0);
            ++book.setUps;
        }
    }
    if (book.setUps == 0)
        return LevelBookFault::NoSetUp;
    const LevelRow& last = *(end - 1);
    if (present(last.Bs))
        return LevelBookFault::BackSightOnLastRow;

    // With a Bs on some row and none on the last, the book has two rows at least.
    book.sumFs += last.Fs.value_or(0.0);
    book.sumBs = checked::finite(book.sumBs);
    book.sumFs = checked::finite(book.sumFs);
    book.closed = last.height.has_value();
    if (book.closed) {
        book.He = *last.height;
        book.misclosure = checked::finite((book.sumBs - book.sumFs) - (book.He - book.H0));
    } else {
        book.He = checked::finite(book.sumBs + book.H0 - book.sumFs);
    }
    book.totalCorrection = totalCorrection(book.misclosure);
    spreadCorrection(book.totalCorrection, book.setUps, book.corrections);
    reduceRows(rows, book);
    return LevelBookFault::None;
}

void spreadCorrection(int32_t total, int16_t count, std::vector<int32_t>& corrections)
{
    if (count < 1)
        throw RuntimeError(total == 0 ? RuntimeError::Overflow : RuntimeError::DivisionByZero);
    // floor(|total| x k / count + 1/2) in whole numbers: no rounding error can
    // move an exact half of a millimetre down.
    const int64_t magnitude = std::llabs(static_cast<int64_t>(total)), sign = checked::sgn(total);
    const auto running = [&](int64_t k) { return (2 * magnitude * k + count) / (2 * int64_t{count}); };
    corrections.resize(static_cast<std::size_t>(count));
    for (int64_t k = 1; k <= count; ++k)
        corrections[static_cast<std::size_t>(k - 1)] = static_cast<int32_t>(sign * (running(k) - running(k - 1)));
}
