#pragma once
// The checks of the mesh code screen, each telling which one failed so that the
// screen can show its message and put the focus where it belongs.

enum class MeshCheck {
    Passed,
    LatitudeOutOfRange,     // "緯度の入力値がおかしい ？"
    LongitudeOutOfRange,    // "経度の入力値がおかしい ？"
    SecondLevelCodeMissing, // "２次メッシュコードが存在しません。（00～77）"
};

// A point for the latitude/longitude-to-code direction: the typed d.mmss values themselves (not their degrees)
// must lie in 0..90 (latitude, tested first) and 100..180 (longitude), ends included.
MeshCheck checkMeshPoint(double Bdmmss, double Ldmmss);

// A second-level code as the number its field reads as: rounded to an integer, halves to even, it must be
// below 78 (so 77.5 is refused). Only the value is tested: 18 passes.
MeshCheck checkSecondLevelCode(double value);
