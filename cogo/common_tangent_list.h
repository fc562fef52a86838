#pragma once
// The lines of the result list of the common tangents of two circles.

#include <cstdint>
#include <string>
#include <vector>

// The lines that list the points of contact of the common tangents of circles
// 1 and 2 (commonTangents), with decimals decimals, appended to lines. Without
// a common tangent: an empty line and "計算点が存在しませんでした。". Otherwise
// the count right-aligned in 3 followed by "点計算されました。", an empty line,
// and for each point its number right-aligned in 3, then X and Y each as the
// number text of 16 columns, one blank between them:
// "  1           0.200           -1.990".
void commonTangentList(double X1, double Y1, double R1, double X2, double Y2, double R2, int16_t decimals,
                       std::vector<std::string>& lines);
