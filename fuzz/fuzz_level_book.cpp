// The levelling book for any rows: a fault, a reduced book, or overflow (6).
// A reduced book reads its rows up to the first without sights, counts the
// rows with a Bs as its set-ups, shares out whole millimetres that add up to
// the total correction with every running total within half a millimetre of
// its exact share, and ends at the start height plus the sums plus that total
// (on the given end height, short of the dropped fraction, when closed).

#include "core/runtime_error.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "heights/level_book.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

bool present(const std::optional<double>& sight) { return sight && std::fabs(*sight) > 0.0001; }

// The magnitude of a typed value the book may have used (a NaN is never used).
double magnitude(const std::optional<double>& v) { return v && std::isfinite(*v) ? std::fabs(*v) : 0.0; }

void checkBook(const std::vector<LevelRow>& rows, const LevelBook& book)
{
    std::size_t n = 0;
    while (n < rows.size() && (rows[n].Bs || rows[n].Fs))
        ++n;
    FUZZ_CHECK(static_cast<std::size_t>(book.rows) == n && book.lines.size() == n && n >= 2, "%zu rows read of %zu",
               book.lines.size(), n);

    int setUps = 0, changes = 0;
    double scale = std::fabs(book.H0) + std::fabs(book.He) + std::abs(book.totalCorrection) / 1000.0 + 1;
    for (std::size_t j = 0; j < n; ++j) {
        setUps += present(rows[j].Bs);
        changes += book.lines[j].kind == LevelRowKind::SetUpChange;
        scale += magnitude(rows[j].Bs) + magnitude(rows[j].Fs);
        FUZZ_CHECK(std::isfinite(book.lines[j].height) && std::isfinite(book.lines[j].instrumentHeight), "row %zu",
                   j + 1);
    }
    FUZZ_CHECK(book.setUps == setUps && changes == setUps - present(rows[0].Bs), "%d set-ups, %d changes",
               book.setUps, changes);

    long long running = 0;
    for (int k = 1; k <= book.setUps; ++k) {
        running += book.corrections[static_cast<std::size_t>(k - 1)];
        const double share = static_cast<double>(book.totalCorrection) * k / book.setUps;
        FUZZ_CHECK(std::fabs(static_cast<double>(running) - share) <= 0.5 + 1e-9 * std::fabs(share),
                   "set-up %d: %lld of %d", k, running, book.totalCorrection);
    }
    FUZZ_CHECK(running == book.totalCorrection, "%lld of %d", running, book.totalCorrection);
    FUZZ_CHECK(book.closed || book.totalCorrection == 0, "an open book corrected by %d", book.totalCorrection);

    // Rounding grows with the magnitudes summed, one rounding per row.
    const double tolerance = 1e-15 * scale * static_cast<double>(n + 4);
    const double end = book.lines.back().height;
    const double reached = book.H0 + book.sumBs - book.sumFs + book.totalCorrection / 1000.0;
    FUZZ_CHECK(std::fabs(end - reached) <= tolerance, "end %.17g, reached %.17g", end, reached);
    if (book.closed)
        FUZZ_CHECK(std::fabs(end - book.He) < 0.001 + tolerance, "end %.17g, given %.17g", end, book.He);
}

} // namespace

// Byte 0: the number of rows. Each row: a byte whose bits 0, 1 and 2 say
// whether Bs, Fs and the height are typed, then those values
// (fuzz/fuzz_input.h); rows the bytes run out for are blank.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input in(data, size);
    std::vector<LevelRow> rows(in.byte());
    for (LevelRow& row : rows) {
        const uint8_t typed = in.byte();
        const struct {
            std::optional<double>& cell;
            uint8_t bit;
            double range;
        } cells[] = {{row.Bs, 1, 100}, {row.Fs, 2, 100}, {row.height, 4, 10000}};
        for (const auto& c : cells) {
            double x = 0;
            if (!(typed & c.bit))
                continue;
            if (!in.number(-c.range, c.range, x))
                return 0;
            c.cell = x;
        }
    }
    fuzz::withinTimeLimit([&] {
        LevelBook book;
        try {
            const LevelBookFault fault = reduceLevelBook(rows, book);
            const bool started = !rows.empty() && rows[0].height;
            FUZZ_CHECK(started == (fault != LevelBookFault::NoStartHeight), "fault %d", static_cast<int>(fault));
            if (fault == LevelBookFault::None)
                checkBook(rows, book);
        } catch (const RuntimeError& e) {
            FUZZ_CHECK(e.number() == RuntimeError::Overflow, "error %d", e.number());
        }
    });
    return 0;
}
