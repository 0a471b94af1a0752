#pragma once

#include "app/render/PixelRect.h"
#include "platform/engine/Vector2.h"

namespace tessera {

// The portrait game view inside a window of any shape: the largest rectangle of the
// reference aspect, centred, with bars on the long sides. The world's screen is this
// view, so its screen size, the camera and the pointer all agree on it.
class Letterbox {
public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    // For a target of that many pixels (the window's drawable size).
    Letterbox(int targetWidth, int targetHeight);

    const PixelRect& view() const { return view_; }
    // Interface units (1080 across the view) to pixels.
    float canvasScale() const { return static_cast<float>(view_.w) / kReferenceWidth; }

    // A pointer position in window coordinates, which are smaller than pixels on a
    // high-DPI screen, as world screen pixels: origin at the view's bottom left.
    Vector2 WindowToScreen(Vector2 windowPoint, Vector2 windowSize) const;
    bool Contains(Vector2 screen) const;

private:
    int targetWidth_;
    int targetHeight_;
    PixelRect view_;
};

}  // namespace tessera
