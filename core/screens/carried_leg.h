#pragma once
// What "次へ" of a continuous calculation carries into the next leg: the leg
// whose results are on screen. A leg is held from its successful computation
// until its results are emptied or another computation starts; a computation
// that fails holds none. So "次へ" before the first leg, or after a failure,
// carries nothing and the known point typed stays as it is.

#include <optional>
#include <utility>

template <typename Leg>
class CarriedLeg {
public:
    // The leg just computed, now on screen.
    void hold(const Leg& leg) { leg_ = leg; }
    // Its results are emptied, or a computation starts.
    void drop() { leg_.reset(); }
    // The leg to carry, if one is on screen; it is no longer held.
    std::optional<Leg> take() { return std::exchange(leg_, std::nullopt); }

private:
    std::optional<Leg> leg_;
};
