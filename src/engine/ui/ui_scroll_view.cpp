/*
 * Scrolls by shifting the content's anchored position. Drags, the wheel, ScrollBy, placement by
 * code and the glide all end in MoveContent, which moves first, measures the result and pulls the
 * content back inside. During a drag LateUpdate derives a velocity from how far the content moved
 * since the last frame, and after the release that velocity drives the glide. The last content
 * position is therefore reset wherever a jump must not count as speed.
 */
#include "engine/ui/ui_scroll_view.h"

#include <cmath>

#include "engine/scene/game_object.h"

namespace engine {
namespace {

constexpr float kStopSpeed = 1.0f;  // canvas units per second

UiBounds BoundsThrough(const Affine2& m, const UiBounds& r) {
    // All four corners are mapped because under rotation any of them can become an extreme.
    const Vec2 c[4] = {m.Apply(r.min), m.Apply({r.max.x, r.min.y}), m.Apply(r.max), m.Apply({r.min.x, r.max.y})};
    UiBounds b{c[0], c[0]};
    for (const Vec2& p : c) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

// How far content must move on one axis to cover the viewport, or to sit at its start
// (`alignMax`: the top for y) when it is smaller.
float Correction(float vMin, float vMax, float cMin, float cMax, bool alignMax) {
    // Content that fits goes to its start: for y, content from 0 to 60 in a viewport from 0 to 100
    // moves up by 40.
    if (cMax - cMin <= vMax - vMin) return alignMax ? vMax - cMax : vMin - cMin;
    // Larger content may leave no gap: from 20 to 220 over a viewport from 0 to 100 it moves by
    // -20.
    if (cMin > vMin) return vMin - cMin;
    if (cMax < vMax) return vMax - cMax;
    return 0;
}

}  // namespace

void UiScrollView::Awake() {
    // Keeps a viewport that was set before this runs.
    if (!viewport_) SetViewport(gameObject().GetComponent<UiRect>());
}

UiRect* UiScrollView::Viewport() const { return viewport_.Get(); }

void UiScrollView::SetViewport(UiRect* viewport) {
    viewport_ = viewport;
    if (viewport) viewport->SetClipsChildren(true);
}

void UiScrollView::SetContent(UiRect* content) {
    StopMovement();
    content_ = content;
    if (content) lastContentPosition_ = content->AnchoredPosition();
}

bool UiScrollView::Measure(Geometry& g) const {
    UiRect* viewport = viewport_.Get();
    UiRect* content = content_.Get();
    if (!viewport || !content) return false;
    const auto vf = viewport->Frame();
    const auto cf = content->Frame();
    // A viewport scaled to nothing has no inverse, so it counts as not measurable.
    if (!vf || !cf || std::fabs(vf->toScreen.Determinant()) < 1e-8f) return false;
    g.viewport = vf->rect;
    g.viewportToScreen = vf->toScreen;
    // Goes from content space to the screen and back into viewport space, so the content's own
    // scale and rotation are included.
    g.content = BoundsThrough(vf->toScreen.Inverse() * cf->toScreen, cf->rect);
    return true;
}

Vec2 UiScrollView::MoveContent(Vec2 delta) {
    UiRect* content = content_.Get();
    if (!content) return {};
    if (!horizontal_) delta.x = 0;
    if (!vertical_) delta.y = 0;
    content->SetAnchoredPosition(content->AnchoredPosition() + delta);
    Geometry g;
    // Measured after the move, since the correction depends on where the content ended up. With no
    // layout the move stays as it is, unclamped.
    if (!Measure(g)) return {};
    Vec2 fix{};
    if (horizontal_) fix.x = Correction(g.viewport.min.x, g.viewport.max.x, g.content.min.x, g.content.max.x, false);
    if (vertical_) fix.y = Correction(g.viewport.min.y, g.viewport.max.y, g.content.min.y, g.content.max.y, true);
    if (fix.x != 0 || fix.y != 0) content->SetAnchoredPosition(content->AnchoredPosition() + fix);
    // The small tolerance keeps rounding errors from being reported as hitting an end, which would
    // stop a glide.
    return {std::fabs(fix.x) > 1e-4f ? 1.0f : 0.0f, std::fabs(fix.y) > 1e-4f ? 1.0f : 0.0f};
}

void UiScrollView::ScrollBy(Vec2 units) {
    StopMovement();
    // The content moves the other way from the view over it.
    MoveContent({-units.x, -units.y});
    if (UiRect* content = content_.Get()) lastContentPosition_ = content->AnchoredPosition();
}

void UiScrollView::OnScroll(Vec2 notches) {
    // Negated because turning away from the user is a positive y, while the start of a sideways
    // list lies towards negative x.
    if (horizontal_ && !vertical_ && notches.x == 0) notches = {-notches.y, 0};
    ScrollBy({notches.x * wheelStep_, notches.y * wheelStep_});
}

Vec2 UiScrollView::NormalizedPosition() const {
    Geometry g;
    if (!Measure(g)) return {0, 1};
    auto axis = [](float vMin, float vMax, float cMin, float cMax, float fits) {
        const float room = (cMax - cMin) - (vMax - vMin);
        // With a viewport from 0 to 100 and content from -50 to 250, the room is 200 and the
        // position 50 / 200 = 0.25. The test also avoids dividing by zero.
        return room > 1e-4f ? Clamp01((vMin - cMin) / room) : fits;
    };
    return {axis(g.viewport.min.x, g.viewport.max.x, g.content.min.x, g.content.max.x, 0),
            axis(g.viewport.min.y, g.viewport.max.y, g.content.min.y, g.content.max.y, 1)};
}

void UiScrollView::SetNormalizedPosition(Vec2 position) {
    Geometry g;
    UiRect* content = content_.Get();
    if (!content || !Measure(g)) return;
    Vec2 delta{};
    const Vec2 room = g.content.Size() - g.viewport.Size();
    // Inverts the calculation in NormalizedPosition: it finds where the content's minimum should
    // be and subtracts where it is now.
    if (room.x > 0) delta.x = (g.viewport.min.x - Clamp01(position.x) * room.x) - g.content.min.x;
    if (room.y > 0) delta.y = (g.viewport.min.y - Clamp01(position.y) * room.y) - g.content.min.y;
    StopMovement();
    const bool h = horizontal_, v = vertical_;
    // MoveContent drops movement on a disabled axis, so both are enabled for this one call and
    // restored straight after.
    horizontal_ = vertical_ = true;  // placing by code works on both axes
    MoveContent(delta);
    horizontal_ = h;
    vertical_ = v;
    lastContentPosition_ = content->AnchoredPosition();
}

void UiScrollView::OnInitializeDrag(const PointerEvent&) { StopMovement(); }

void UiScrollView::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    StopMovement();
    if (UiRect* content = content_.Get()) lastContentPosition_ = content->AnchoredPosition();
}

void UiScrollView::OnDrag(const PointerEvent& e) {
    Geometry g;
    if (!dragging_ || !Measure(g)) return;
    // The pointer's delta is mapped as a vector, without the translation. On a viewport drawn at
    // twice its size, 10 pixels move the content 5 units, so it stays under the finger.
    MoveContent(g.viewportToScreen.Inverse().ApplyVector(e.delta));
}

void UiScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
    if (!inertia_) StopMovement();
}

void UiScrollView::LateUpdate() {
    UiRect* content = content_.Get();
    if (!content) return;
    const float dt = engine().time().UnscaledDeltaTime();
    if (dragging_) {
        // Follow the finger's speed, smoothed, so a flick carries on after the release.
        if (dt > 0) {
            const Vec2 speed = (content->AnchoredPosition() - lastContentPosition_) / dt;
            // The blend depends on the frame time: a frame of 0.02 seconds takes 20% of the new
            // speed, and one of 0.1 or longer takes all of it.
            velocity_ = Lerp(velocity_, speed, std::min(1.0f, dt * 10));
        }
    } else if (velocity_.x != 0 || velocity_.y != 0) {
        // The power makes the slowdown independent of frame rate: at a rate of 0.135, a speed of
        // 1000 falls to 135 after one second, however many frames that took.
        velocity_ *= std::pow(deceleration_, dt);
        const Vec2 held = MoveContent(velocity_ * dt);
        // Each axis stops by itself, so reaching a side edge does not end a vertical glide.
        if (held.x != 0 || std::fabs(velocity_.x) < kStopSpeed) velocity_.x = 0;
        if (held.y != 0 || std::fabs(velocity_.y) < kStopSpeed) velocity_.y = 0;
    } else {
        MoveContent({});  // content that grew or shrank is brought back inside
    }
    lastContentPosition_ = content->AnchoredPosition();
}

}  // namespace engine
