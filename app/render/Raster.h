#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "app/render/RgbaImage.h"
#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"

namespace tessera {

// A picture being painted: premultiplied float pixels addressed in design units, centred,
// y down. Shapes are signed distance fields (see Shapes.h); a fill covers each pixel by how
// far inside the shape it lies, which anti-aliases edges and, with softness, makes blurred
// shadows and glows from the same shapes.
class Raster {
public:
    // designWidth design units span the picture's width; the height keeps the pixel aspect.
    Raster(int widthPixels, int heightPixels, float designWidth);

    int width() const { return width_; }
    int height() const { return height_; }
    float designWidth() const { return static_cast<float>(width_) / pixelsPerUnit_; }
    float designHeight() const { return static_cast<float>(height_) / pixelsPerUnit_; }

    // Paints the shape with a colour or with a colour per point (gradients). Softness
    // widens the edge to that many design units either side.
    template <class Field, class Paint>
    void Fill(const Field& shape, const Paint& paint, float softness = 0.0f, float opacity = 1.0f) {
        const float edge = std::max(softness * pixelsPerUnit_, 0.5f);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const Vector2 point = DesignPoint(x, y);
                const float inside = -shape(point) * pixelsPerUnit_;
                const float coverage = std::clamp((inside + edge) / (2.0f * edge), 0.0f, 1.0f);
                if (coverage <= 0.0f) continue;
                Color colour;
                if constexpr (std::is_same_v<Paint, Color>) {
                    colour = paint;
                } else {
                    colour = paint(point);
                }
                Blend(x, y, colour, coverage * opacity);
            }
        }
    }

    // The picture in bytes, straight alpha, clear pixels bled (see Raster.cpp).
    RgbaImage ToImage() const;

private:
    Vector2 DesignPoint(int x, int y) const {
        return {(static_cast<float>(x) + 0.5f - static_cast<float>(width_) * 0.5f) / pixelsPerUnit_,
                (static_cast<float>(y) + 0.5f - static_cast<float>(height_) * 0.5f) / pixelsPerUnit_};
    }
    void Blend(int x, int y, Color colour, float amount);

    int width_;
    int height_;
    float pixelsPerUnit_;
    std::vector<float> premultiplied_;
};

}  // namespace tessera
