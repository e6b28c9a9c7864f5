#pragma once

#include "platform/draw/Point.h"

#include <cstdint>

// a * b / c with a 64-bit intermediate, rounded to the nearest integer (halves away from
// zero); -1 when c is 0 or the result does not fit, as the desktop's own operation does.
int MulDiv(int a, int b, int c);

// A 2-D affine matrix in 16.16 fixed point (65536 = 1.0): a point (x, y) maps to
// (x*a + y*c + e, x*b + y*d + f); e and f are whole pixels. The animations build every
// figure's placement from these, so that all geometry stays integer.
struct AnimMatrix {
    static constexpr int kOne = 65536;

    int a = kOne;
    int b = 0;
    int c = 0;
    int d = kOne;
    int e = 0;
    int f = 0;

    static AnimMatrix Translate(int dx, int dy);
    // Scales by 16.16 factors about the point (px, py).
    static AnimMatrix Scale(int sx, int sy, int px, int py);
    // Turns by a 16.16 angle in degrees about (px, py); a positive angle turns clockwise on
    // the screen.
    static AnimMatrix Rotate(int angle16, int px, int py);
    // v = 0 gives m, v = 65536 the identity, and the entries move linearly between.
    static AnimMatrix Fade(int v, const AnimMatrix& m);

    // This matrix applied first, then `next`.
    AnimMatrix then(const AnimMatrix& next) const;
    platform::Point apply(platform::Point p) const;

    constexpr bool operator==(const AnimMatrix&) const = default;
};

// p * t + q * (1 - t) per coordinate, t in 16.16.
platform::Point Blend(platform::Point p, platform::Point q, int t);
