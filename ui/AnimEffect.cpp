#include "ui/AnimEffect.h"

#include "core/Random.h"
#include "platform/draw/Canvas.h"
#include "platform/window/Screen.h"
#include "platform/window/WindowSystem.h"

#include <algorithm>
#include <span>

using platform::Point;
using platform::Rect;

namespace {

constexpr int kOne = AnimMatrix::kOne;

int degrees(int whole) {
    return whole * kOne;
}

// Draws the corners as one closed outline, from the last corner through all of them, and
// notes the area it touched.
void drawClosed(AnimFrame& frame, std::span<const Point> corners) {
    frame.dc->moveTo(corners.back());
    frame.dc->polylineTo(corners);
    Rect bounds{corners[0].x, corners[0].y, corners[0].x + 1, corners[0].y + 1};
    for (const Point& p : corners) {
        bounds.left = std::min(bounds.left, p.x);
        bounds.top = std::min(bounds.top, p.y);
        bounds.right = std::max(bounds.right, p.x + 1);
        bounds.bottom = std::max(bounds.bottom, p.y + 1);
    }
    Rect& changed = frame.changed;
    changed =
        changed.isEmpty()
            ? bounds
            : Rect{std::min(changed.left, bounds.left), std::min(changed.top, bounds.top),
                   std::max(changed.right, bounds.right), std::max(changed.bottom, bounds.bottom)};
}

// The box of half size (a, b) centred on p.
void drawBox(AnimFrame& frame, Point p, int a, int b) {
    if (a == 0 && b == 0)
        return;
    const Point corners[] = {
        {p.x - a, p.y + b}, {p.x + a, p.y + b}, {p.x + a, p.y - b}, {p.x - a, p.y - b}};
    drawClosed(frame, corners);
}

bool drawsFrame(const AnimFrame& frame) {
    return frame.phase == AnimFrame::kDraw || frame.phase == AnimFrame::kErase;
}

// One rectangle that grows and turns a whole revolution.
void twirl(AnimFrame& frame) {
    if (!drawsFrame(frame))
        return;
    const int t = MulDiv(kOne, frame.step, frame.steps);
    const int angle16 = MulDiv(kOne, (frame.step - frame.steps) * frame.angle, frame.steps);
    const AnimMatrix m = AnimMatrix::Scale(t, t, 0, 0).then(AnimMatrix::Rotate(angle16, 0, 0));
    const Point p = m.apply({frame.hw, frame.hh});
    const Point q = m.apply({frame.hw, -frame.hh});
    const Point plusQ{frame.cx + q.x, frame.cy + q.y};
    const Point minusP{frame.cx - p.x, frame.cy - p.y};
    if (plusQ == minusP)
        return;
    const Point corners[] = {
        minusP, {frame.cx - q.x, frame.cy - q.y}, {frame.cx + p.x, frame.cy + p.y}, plusQ};
    drawClosed(frame, corners);
}

// Five boxes circling in towards the centre.
void orbit(AnimFrame& frame) {
    if (frame.phase == AnimFrame::kPrepare)
        frame.scratch.orbitTurn = AnimMatrix::Rotate(degrees(72), frame.cx, frame.cy);
    if (!drawsFrame(frame))
        return;
    const int a = frame.step * frame.hw / frame.steps;
    const int b = frame.step * frame.hh / frame.steps;
    const int k = MulDiv(kOne, 4 * (frame.steps - frame.step), 3 * frame.steps);
    const int angle16 = MulDiv(kOne, frame.angle * frame.step, frame.steps);
    const AnimMatrix m = AnimMatrix::Translate(frame.hw, frame.hh)
                             .then(AnimMatrix::Scale(k, k, frame.cx, frame.cy))
                             .then(AnimMatrix::Rotate(angle16, frame.cx, frame.cy));
    Point p = m.apply({frame.cx, frame.cy});
    for (int i = 0; i < 5; ++i) {
        drawBox(frame, p, a, b);
        p = frame.scratch.orbitTurn.apply(p);
    }
}

// A grid of n x n boxes closing together from three times their spread.
void converge(AnimFrame& frame) {
    if (!drawsFrame(frame))
        return;
    const int n = frame.angle;
    if (n <= 0)
        return;
    const int a = frame.hw * frame.step / (frame.steps * n);
    const int b = frame.hh * frame.step / (frame.steps * n);
    const int k = MulDiv(kOne, 3 * frame.steps - 2 * frame.step, frame.steps);
    const AnimMatrix m =
        AnimMatrix::Scale(k, k, 0, 0).then(AnimMatrix::Translate(frame.cx, frame.cy));
    for (int i = 1 - n; i <= n - 1; i += 2) {
        for (int j = 1 - n; j <= n - 1; j += 2)
            drawBox(frame, m.apply({frame.hw * i / n, frame.hh * j / n}), a, b);
    }
}

// The two edge points of shard k: four shards to each edge, going round from the bottom
// left.
std::array<Point, 2> shardEdge(const AnimFrame& frame, int k) {
    const int l = frame.left;
    const int t = frame.top;
    const int r = frame.right;
    const int b = frame.bottom;
    if (k < 4)
        return {{{((4 - k) * l + k * r) / 4, b}, {((3 - k) * l + (k + 1) * r) / 4, b}}};
    if (k < 8)
        return {{{r, ((k - 4) * t + (8 - k) * b) / 4}, {r, ((k - 3) * t + (7 - k) * b) / 4}}};
    if (k < 12)
        return {{{((k - 8) * l + (12 - k) * r) / 4, t}, {((k - 7) * l + (11 - k) * r) / 4, t}}};
    return {{{l, ((k - 12) * b + (16 - k) * t) / 4}, {l, ((k - 11) * b + (15 - k) * t) / 4}}};
}

// Sixteen triangles that turn in place far out, then fly in to form the rectangle.
void shards(AnimFrame& frame) {
    AnimFrame::Scratch& scratch = frame.scratch;
    if (frame.phase == AnimFrame::kPrepare) {
        const Point centre{frame.cx, frame.cy};
        const Point below{frame.cx, frame.cy + 4 * (frame.hw + frame.hh) / 5};
        for (int k = 0; k < 16; ++k) {
            const std::array<Point, 2> edge = shardEdge(frame, k);
            scratch.shards[k] = {centre, edge[0], edge[1]};
            const Point g{(centre.x + edge[0].x + edge[1].x) / 3,
                          (centre.y + edge[0].y + edge[1].y) / 3};
            scratch.centroids[k] = g;
            const Point s =
                AnimMatrix::Rotate(degrees(33 - 22 * k), frame.cx, frame.cy).apply(below);
            scratch.starts[k] = s;
            scratch.flights[k] = AnimMatrix::Translate(s.x - g.x, s.y - g.y);
        }
    }
    if (!drawsFrame(frame))
        return;
    const int t = MulDiv(kOne, frame.step, frame.steps);
    const bool turning = frame.step < frame.steps / 2;
    const int u = MulDiv(kOne, 2 * frame.step, frame.steps);
    const int angle16 = (kOne - u) * frame.angle;
    const int v = MulDiv(kOne, 2 * frame.step - frame.steps, frame.steps);
    for (int k = 0; k < 16; ++k) {
        const Point g = scratch.centroids[k];
        const AnimMatrix grow = AnimMatrix::Scale(t, t, g.x, g.y);
        const AnimMatrix m =
            turning ? grow.then(AnimMatrix::Rotate(angle16, g.x, g.y)).then(scratch.flights[k])
                    : grow.then(AnimMatrix::Fade(v, scratch.flights[k]));
        const Point c = m.apply(scratch.shards[k][0]);
        const Point e1 = m.apply(scratch.shards[k][1]);
        const Point e2 = m.apply(scratch.shards[k][2]);
        if (e2 == c)
            continue;
        const Point corners[] = {c, e1, e2};
        drawClosed(frame, corners);
    }
}

// Ten rectangles spiralling in from a ring around the centre.
void ring(AnimFrame& frame) {
    AnimFrame::Scratch& scratch = frame.scratch;
    if (frame.phase == AnimFrame::kPrepare) {
        const Point first{frame.cx, frame.cy + 5 * (frame.hw + frame.hh) / 3};
        for (int m = 0; m < 10; ++m)
            scratch.ring[m] = AnimMatrix::Rotate(degrees(36 * m), frame.cx, frame.cy).apply(first);
    }
    if (!drawsFrame(frame))
        return;
    const int t = MulDiv(kOne, frame.step, frame.steps);
    const Point k[] = {
        {-frame.hw, frame.hh}, {frame.hw, frame.hh}, {frame.hw, -frame.hh}, {-frame.hw, -frame.hh}};
    const AnimMatrix turn =
        AnimMatrix::Scale(t, t, 0, 0).then(AnimMatrix::Rotate(frame.angle * (kOne - t), 0, 0));
    for (int m = 0; m < 10; ++m) {
        const Point d = Blend({frame.cx, frame.cy}, scratch.ring[m], t);
        const AnimMatrix placed = turn.then(AnimMatrix::Translate(d.x, d.y));
        const Point corners[] = {placed.apply(k[0]), placed.apply(k[1]), placed.apply(k[2]),
                                 placed.apply(k[3])};
        if (corners[3] == corners[0])
            continue;
        drawClosed(frame, corners);
    }
}

constexpr void (*kEffects[])(AnimFrame&) = {twirl, orbit, converge, shards, ring};

} // namespace

void AnimEffect::Open(const Rect& rect) {
    animate(rect, 1);
}

void AnimEffect::Close(const Rect& rect) {
    animate(rect, 0);
}

void AnimEffect::SetEffect(int effect) {
    m_nEffect = effect;
    m_nAngle = effect == EFFECT_CONVERGE                           ? 4
               : effect == EFFECT_ORBIT || effect == EFFECT_SHARDS ? 180
                                                                   : 360;
}

void AnimEffect::animate(const Rect& rect, int direction) {
    if (!m_bEnabled || !platform::WindowSystem::exists())
        return;
    platform::WindowSystem& windows = platform::WindowSystem::instance();
    // The whole screen, drawn on directly. What the windows last changed is on the display
    // before the first figure goes over it.
    platform::Screen& screen = windows.screen();
    screen.composeAndPresent();
    platform::Canvas canvas = screen.canvas();
    canvas.setPen(m_hPen);
    canvas.setLineMode(platform::LineMode::Invert);

    int effect = m_nEffect;
    if (m_nEffect == -1) {
        effect = core::rand() % 5;
        SetEffect(effect);
        m_nEffect = -1;
    }
    if (effect < 0 || effect >= 5)
        return;
    m_pfnEffect = kEffects[effect];

    AnimFrame frame;
    frame.direction = direction;
    frame.left = rect.left;
    frame.top = rect.top;
    frame.right = rect.right;
    frame.bottom = rect.bottom;
    frame.angle = m_nAngle;
    frame.trail = m_nTrail;
    frame.steps = m_nSteps;
    frame.cx = (rect.left + rect.right) / 2;
    frame.cy = (rect.top + rect.bottom) / 2;
    frame.hw = rect.right - frame.cx;
    frame.hh = rect.top - frame.cy;
    frame.dc = &canvas;
    runDriver(windows, frame);
}

void AnimEffect::runDriver(platform::WindowSystem& windows, AnimFrame& frame) {
    platform::Screen& screen = windows.screen();
    const int trail = frame.trail;
    const int steps = frame.steps;
    if (steps <= 0)
        return;
    const int count = trail + steps;
    call(screen, frame, AnimFrame::kPrepare, 0);
    if (frame.direction == 1) {
        for (int i = 0; i < count; ++i) {
            if (i < steps)
                call(screen, frame, AnimFrame::kDraw, i);
            windows.sleep(m_nDelay);
            if (i >= trail)
                call(screen, frame, AnimFrame::kErase, i - trail);
        }
    } else {
        for (int i = count - 1; i >= 0; --i) {
            if (i >= trail)
                call(screen, frame, AnimFrame::kDraw, i - trail);
            windows.sleep(m_nDelay);
            if (i < steps)
                call(screen, frame, AnimFrame::kErase, i);
        }
    }
    call(screen, frame, AnimFrame::kFinish, 0);
}

void AnimEffect::call(platform::Screen& screen, AnimFrame& frame, int phase, int step) {
    frame.phase = phase;
    frame.step = step;
    m_pfnEffect(frame);
    // Every frame reaches the display at once, so that the pauses set the pace.
    if (!frame.changed.isEmpty()) {
        screen.present(frame.changed);
        frame.changed = {};
    }
}
