/*
 * Fits the portrait view into a target of any size and converts pointer positions to the view's
 * pixels. The constructor works out the view and the other methods just read it, so a resized
 * window needs a new Letterbox.
 */
#include "app/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace tessera {

Letterbox::Letterbox(int targetWidth, int targetHeight)
    : targetWidth_(std::max(targetWidth, 1)), targetHeight_(std::max(targetHeight, 1)), view_{} {
    // The smaller scale wins, so both sides fit: a 1920 x 1080 target gives 0.5625, a view of 608
    // x 1080 and x = 656.
    const float scale = std::min(static_cast<float>(targetWidth_) / kReferenceWidth,
                                 static_cast<float>(targetHeight_) / kReferenceHeight);
    view_.w = std::max(1, static_cast<int>(std::lround(kReferenceWidth * scale)));
    view_.h = std::max(1, static_cast<int>(std::lround(kReferenceHeight * scale)));
    view_.x = (targetWidth_ - view_.w) / 2;
    view_.y = (targetHeight_ - view_.h) / 2;
}

Vector2 Letterbox::WindowToScreen(Vector2 windowPoint, Vector2 windowSize) const {
    const float pixelsPerPointX =
        windowSize.x > 0.0f ? static_cast<float>(targetWidth_) / windowSize.x : 1.0f;
    const float pixelsPerPointY =
        windowSize.y > 0.0f ? static_cast<float>(targetHeight_) / windowSize.y : 1.0f;
    // Window points become target pixels before the bar is taken off, as view_ is in pixels.
    const float x = windowPoint.x * pixelsPerPointX - static_cast<float>(view_.x);
    const float y = windowPoint.y * pixelsPerPointY - static_cast<float>(view_.y);
    return {x, static_cast<float>(view_.h) - y};
}

bool Letterbox::Contains(Vector2 screen) const {
    return screen.x >= 0.0f && screen.y >= 0.0f && screen.x < static_cast<float>(view_.w) &&
           screen.y < static_cast<float>(view_.h);
}

}  // namespace tessera
