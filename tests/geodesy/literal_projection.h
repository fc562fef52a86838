#pragma once
// The projection's series evaluated term by term as written, with a sine call
// for every multiple of the latitude and a general power for every power: the
// form of the operations before per-zone constants and the sine recurrence made
// them fast. The fast operations must keep its digits.
#include <cstdint>

namespace literal {

void meridianArc(double phi, double& S);
void footpoint(int16_t zone, double X, double& phi1);
void BL_XY(int16_t zone, double B, double L, double& X, double& Y, double& gamma, double& m);
void XY_BL(int16_t zone, double X, double Y, double& B, double& L, double& gamma, double& m);

} // namespace literal
