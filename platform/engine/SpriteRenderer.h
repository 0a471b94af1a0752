#pragma once

#include <string>
#include <utility>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

namespace tessera {

// A picture drawn at its object's transform. Drawing order: sorting layer (see
// World::SetSortingLayers), then sorting order, then depth.
class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string spriteName) : sprite(std::move(spriteName)) {}

    std::string sprite;
    Color color = Color::white();
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
};

}  // namespace tessera
