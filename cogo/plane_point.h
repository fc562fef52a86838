#pragma once

// A point of the plane: X northward, Y eastward (metres).
struct PlanePoint {
    double X = 0.0, Y = 0.0;
};
