/*
 * Maps points between two fixed views and the screen, with one scale per view and the world's
 * origin at the screen's centre. Screen pixels are the common ground between the views.
 */
#include "engine/Camera.h"

#include "engine/Screen.h"

namespace nestvale {

const Camera& Camera::Main() {
    static constexpr Camera MAIN(3);
    return MAIN;
}

const Camera& Camera::Ui() {
    static constexpr Camera UI(1);
    return UI;
}

const Camera& Camera::Of(Layer layer) {
    return layer == Layer::UI ? Ui() : Main();
}

float Camera::GetPixelsPerUnit() const {
    // The orthographic size is half the visible height.
    return Screen::HEIGHT / (2 * orthographicSize);
}

Rect Camera::GetBounds() const {
    return Rect::FromCenter({0, 0}, Screen::BOUNDS.Size() / GetPixelsPerUnit());
}

Affine Camera::GetView() const {
    return Affine::From(Screen::BOUNDS.Center(), 0, Vec2(GetPixelsPerUnit()));
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return point * GetPixelsPerUnit() + Screen::BOUNDS.Center();
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    return (point - Screen::BOUNDS.Center()) / GetPixelsPerUnit();
}

// From Main to Ui, x = 3 becomes 1, as their scales are a sixth and a half of the screen's height.
Vec2 Camera::WorldTo(const Camera& other, Vec2 point) const {
    return other.ScreenToWorld(WorldToScreen(point));
}

}  // namespace nestvale
