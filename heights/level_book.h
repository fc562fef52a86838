#pragma once
// The reduction of a levelling book by the height-of-instrument method. From a
// start benchmark of known height, back sights (Bs) and fore sights (Fs) read
// on a levelling staff give the instrument height of each set-up and the height
// of every point sighted. When the height of the end point is known too, the
// misclosure is worked out in whole millimetres and shared out over the
// set-ups. Heights and sights in metres, corrections in whole millimetres.

#include <cstdint>
#include <optional>
#include <vector>

// A row of the book as the surveyor typed it; a blank cell is nullopt. The
// height is read on the first row (the start benchmark) and on the last (the
// end benchmark, when one is given); a height the program wrote is no
// benchmark and is passed as nullopt.
struct LevelRow {
    std::optional<double> Bs, Fs, height;
};

// The kind of a row. A sight is present when its magnitude exceeds 0.0001.
enum class LevelRowKind {
    Start,        // row 1, the start benchmark: its Bs opens the first set-up (it has no Fs)
    SetUpChange,  // a later row with a Bs (a turning point): its Fs closes a set-up, its Bs opens the next
    Intermediate, // an Fs without a Bs, before the last row: a point sighted from the set-up
    Last,         // the last row: its Fs closes the last set-up
    NoSight,      // a later row with neither sight present (a typed value of at most 0.0001)
};

// What the book gives for a row.
struct LevelLine {
    LevelRowKind kind = LevelRowKind::NoSight;
    double instrumentHeight = 0.0; // Start and SetUpChange: the height of the line of sight after the row
    int32_t correction = 0;        // SetUpChange and Last: the correction of the set-up the row closes
    double height = 0.0;           // SetUpChange, Intermediate and Last
};

// Why a book cannot be reduced.
enum class LevelBookFault {
    None,
    NoStartHeight,       // the first row has no height
    ForeSightOnFirstRow, // the first row has an Fs: the sums would count a sight no height takes
    NoSetUp,             // no row of the book has a Bs
    BackSightOnLastRow,  // the last row has a Bs: it would open a set-up that no Fs closes
};

struct LevelBook {
    int16_t rows = 0;                 // n: the rows before the first whose Bs and Fs are both blank
    int16_t setUps = 0;               // the rows with a Bs
    double sumBs = 0.0, sumFs = 0.0;  // Bs and Fs of the rows with a Bs (no Fs on row 1), and the last row's Fs
    double H0 = 0.0;                  // the start height
    bool closed = false;              // the last row has a height: the book closes on it
    double He = 0.0;                  // the end height: given, or reached by an open book
    double misclosure = 0.0;          // w = (sumBs - sumFs) - (He - H0); 0 in an open book
    int32_t totalCorrection = 0;      // T: -w in whole millimetres, the fraction dropped
    std::vector<int32_t> corrections; // c(k) of set-up k = 1 ... setUps, adding up to T
    std::vector<LevelLine> lines;     // rows 1 ... n
};

// Reduces the book of rows (at most 32767). Returns the fault that stops it,
// checked in this order (book.rows is set for the last two); or None with the
// book filled. A first row without a Bs (a typed value of at most 0.0001)
// reads as a back sight of 0; the last row then closes a set-up that is not
// counted and takes no correction.
// Sums or heights beyond the double range, and a total correction beyond 32
// bits, raise overflow (6).
LevelBookFault reduceLevelBook(const std::vector<LevelRow>& rows, LevelBook& book);

// Shares total whole millimetres out over count set-ups (count >= 1): set-up k
// takes the running total rounded half up at k (exactly, as the fraction
// total x k / count) less that at k - 1, signed as total. So 2 over three
// set-ups is 1, 0, 1, and the corrections add up to total. A count below 1
// raises division by zero (11), or overflow (6) for a total of 0.
void spreadCorrection(int32_t total, int16_t count, std::vector<int32_t>& corrections);
