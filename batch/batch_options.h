#pragma once
// What a batch run computes and how its files are written.
#include <cstdint>

// The calculations of the batch files, each the operation of a calculation screen.
enum class Calculation {
    Bl2xy,    // latitude, longitude → X, Y, convergence, scale factor (sub_BL_XY)
    Xy2bl,    // X, Y → latitude, longitude, convergence, scale factor (sub_XY_BL)
    Xy2xy,    // X, Y of one zone → X, Y of another (sub_XY_BL, then sub_BL_XY)
    Blh2xyz,  // latitude, longitude, ellipsoidal height → geocentric X, Y, Z
    Xyz2blh,  // geocentric X, Y, Z → latitude, longitude, ellipsoidal height
    Geodesic, // two latitudes and longitudes → length, azimuths at both ends (sub_Hoikaku)
    Xy2st,    // two points → plane distance, direction angles at both ends, distance on the ellipsoid
    Mesh,     // latitude, longitude → first-, second- and third-level mesh codes
};

// How the angles of a file are written.
enum class AngleNotation {
    Dmmss,   // the program's d.mmss: 35.3915 is 35°39′15″
    Gsi,     // the survey site's ddmmss.sssss: 353915.00000
    Degrees, // decimal degrees
};

// How the fields of a line are separated.
enum class Separator { Auto, Comma, Tab, Blanks };

// The record format of the files.
enum class FileFormat {
    Text, // one point per line, the results after its fields
    Sima, // SIMA common format: A01 records of plane coordinates
};

enum class TextEncoding { Utf8, ShiftJis };
// The encoding of the input: detected from its first bytes, or as chosen.
enum class EncodingChoice { Auto, Utf8, ShiftJis };

struct BatchOptions {
    Calculation calculation = Calculation::Bl2xy;
    int16_t zone = 0;   // the plane zone: 1-19, or 20-60 for the six-degree zones; xy2st also 0 (no projection)
    int16_t toZone = 0; // the target zone of xy2xy
    AngleNotation angles = AngleNotation::Dmmss;
    Separator separator = Separator::Auto;
    FileFormat format = FileFormat::Text;
    int16_t decimals = 4; // of metres, 0-8
    EncodingChoice encoding = EncodingChoice::Auto;
};
