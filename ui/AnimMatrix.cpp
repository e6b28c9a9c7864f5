#include "ui/AnimMatrix.h"

#include <cmath>
#include <limits>

int MulDiv(int a, int b, int c) {
    if (c == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t magnitude =
        ((product < 0 ? -product : product) + (c < 0 ? -static_cast<std::int64_t>(c) : c) / 2) /
        (c < 0 ? -static_cast<std::int64_t>(c) : c);
    const std::int64_t result = (product < 0) != (c < 0) ? -magnitude : magnitude;
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min())
        return -1;
    return static_cast<int>(result);
}

namespace {

int times(int value, int fixed) {
    return MulDiv(value, fixed, AnimMatrix::kOne);
}

} // namespace

AnimMatrix AnimMatrix::Translate(int dx, int dy) {
    return {kOne, 0, 0, kOne, dx, dy};
}

AnimMatrix AnimMatrix::Scale(int sx, int sy, int px, int py) {
    return Translate(-px, -py).then({sx, 0, 0, sy, 0, 0}).then(Translate(px, py));
}

AnimMatrix AnimMatrix::Rotate(int angle16, int px, int py) {
    const double r = angle16 / 65536.0 * 3.141592654 / 180;
    const int k = static_cast<int>(std::cos(r) * kOne);
    const int s = static_cast<int>(std::sin(r) * kOne);
    return Translate(-px, -py).then({k, s, -s, k, 0, 0}).then(Translate(px, py));
}

AnimMatrix AnimMatrix::Fade(int v, const AnimMatrix& m) {
    const int w = kOne - v;
    const AnimMatrix identity;
    return {times(identity.a, v) + times(m.a, w), times(identity.b, v) + times(m.b, w),
            times(identity.c, v) + times(m.c, w), times(identity.d, v) + times(m.d, w),
            times(identity.e, v) + times(m.e, w), times(identity.f, v) + times(m.f, w)};
}

AnimMatrix AnimMatrix::then(const AnimMatrix& next) const {
    return {
        times(a, next.a) + times(b, next.c),          times(a, next.b) + times(b, next.d),
        times(c, next.a) + times(d, next.c),          times(c, next.b) + times(d, next.d),
        times(e, next.a) + times(f, next.c) + next.e, times(e, next.b) + times(f, next.d) + next.f};
}

platform::Point AnimMatrix::apply(platform::Point p) const {
    return {times(p.x, a) + times(p.y, c) + e, times(p.x, b) + times(p.y, d) + f};
}

platform::Point Blend(platform::Point p, platform::Point q, int t) {
    const int w = AnimMatrix::kOne - t;
    return {times(p.x, t) + times(q.x, w), times(p.y, t) + times(q.y, w)};
}
