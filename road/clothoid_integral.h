#pragma once

// The exact clothoid in units of its length: c + i·s = ∫₀¹ exp(i·tau·u²) du,
// so that a clothoid of length L and tangent angle tau = L²/2A² ends at
// x = L·c, y = L·s (the Fresnel integrals, scaled). tau: radians, 0 or more
// and finite.
//
// Up to tau = 4 the power series Σ (i·tau)^k / (k!·(2k + 1)), 40 terms
// (converged below 10⁻²³; the alternating terms cost fewer than two digits).
// Beyond, the continued fraction of the complementary error function (modified
// Lentz, converged to 2 units of the last place within 50 steps, at most 100):
// c + i·s = (1 + i)·√(π/8tau) - exp(i·tau)·K(tau), with
// K = 1/(1 - 2i·tau - 1·2/(5 - 2i·tau - 3·4/(9 - 2i·tau - ...))).
// Both agree with the integral to 10⁻¹⁵; no allocation.
void clothoidIntegral(double tau, double& c, double& s);
