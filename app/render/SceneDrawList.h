#pragma once

#include <vector>

namespace tessera {

class GameObject;
class World;

enum class DrawKind { Sprite, Text, Bar };

struct DrawItem {
    GameObject* object = nullptr;
    DrawKind kind = DrawKind::Sprite;
    // The interface canvas the object belongs to; nullptr for the world.
    const GameObject* canvas = nullptr;
    int layer = 0;
    int order = 0;
    float depth = 0.0f;
    int sequence = 0;
};

// What one frame draws, back to front. The world comes first: by sorting layer, sorting
// order, depth (farther first) and then scene order, which follows creation. The interface
// follows: every object under a canvas (an object named "Canvas..." or tagged "Canvas",
// unless tagged "WorldCanvas": such a canvas holds world objects, like floating scores),
// by sorting layer and order, then scene order, so children cover parents.
// Labels and bars without a picture of their own sort with their nearest pictured
// ancestor, just above it.
class SceneDrawList {
public:
    void Collect(const World& world);
    const std::vector<DrawItem>& items() const { return items_; }

    static constexpr const char* kWorldCanvasTag = "WorldCanvas";
    static bool IsCanvas(const GameObject& object);

private:
    struct Inherited {
        const GameObject* canvas = nullptr;
        int layer = 0;
        int order = 0;
    };
    void Visit(const World& world, GameObject& object, Inherited inherited);

    std::vector<DrawItem> items_;
    int sequence_ = 0;
};

}  // namespace tessera
