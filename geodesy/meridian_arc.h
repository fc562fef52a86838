#pragma once
// The meridian arc of GRS80 and the footpoint latitude of an arc, with the
// nine coefficients of the arc's series worked out once instead of on every
// call. The series is that of sub_IdoSigo, summed in its order; its sines of
// 4φ to 16φ come from sin 2φ and cos 2φ by the recurrence
// sin(k+1)x = 2 cos x sin kx − sin(k−1)x, so one arc costs one sine and one
// cosine. Those terms are below 3e-6 of the arc, so what the recurrence rounds
// differently changes the arc's last bit now and then at most.

class MeridianArc {
public:
    // The arc of GRS80 (a, e² and e′² as sub_Bessel gives them).
    static const MeridianArc& grs80();

    double a() const { return a_; }
    double e2() const { return e2_; }
    double ep2() const { return ep2_; }

    // S (metres, negative south of the equator) from the equator to phi
    // (radians, any value); odd in phi. A result beyond the double range raises
    // overflow (6).
    double length(double phi) const;
    // The same with sin 2φ and cos 2φ known already.
    double length(double phi, double sin2phi, double cos2phi) const;

    // A latitude with its sine and cosine.
    struct Latitude {
        double phi, sinPhi, cosPhi;
    };

    // The latitude (radians) whose arc is target (metres): Halley steps on
    // S(φ) = target, each evaluating the arc from sin φ and cos φ, from the
    // latitude start until a step moves less than 0.000002″; the latitude after
    // that step, its sine and cosine carried over from the last latitude
    // evaluated (first order: the step is below 1e-11). An arc beyond 6e8 m (or
    // NaN), where the steps stop settling, raises overflow (6); a step that
    // divides by zero raises division by zero (11) or overflow.
    Latitude footpoint(double target, double start) const;

    // A first guess for the footpoint: the latitude (radians) of rectifying
    // latitude mu (S over the arc's linear coefficient), by Helmert's series in
    // the third flattening n to n⁴, within 1e-13 of the footpoint.
    double rectifyingToLatitude(double mu) const;
    // The rectifying latitude (radians) of an arc S (metres).
    double rectifying(double S) const { return S * perRectifying_; }

private:
    MeridianArc();

    double a_, e2_, ep2_;
    double factor_;       // a(1 − e²)
    double A_;            // the coefficient of φ
    double perRectifying_; // 1 / (a(1 − e²)·A)
    double sineTerms_[8]; // B/2, C/4, ..., I/16: the coefficients of sin 2φ to sin 16φ, signs aside
    double helmert_[4];   // the coefficients of sin 2μ to sin 8μ of the footpoint's guess
};
