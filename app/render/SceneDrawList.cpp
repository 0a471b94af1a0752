#include "app/render/SceneDrawList.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/FillBar.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

bool SceneDrawList::IsCanvas(const GameObject& object) {
    if (object.CompareTag(kWorldCanvasTag)) return false;
    return object.name().starts_with("Canvas") || object.CompareTag("Canvas");
}

void SceneDrawList::Collect(const World& world) {
    items_.clear();
    sequence_ = 0;
    for (GameObject* root : world.rootObjects()) Visit(world, *root, Inherited{});
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        const bool aInterface = a.canvas != nullptr;
        const bool bInterface = b.canvas != nullptr;
        // Farther (larger depth) first in the world; the interface has no depth.
        const float aDepth = aInterface ? 0.0f : -a.depth;
        const float bDepth = bInterface ? 0.0f : -b.depth;
        return std::tie(aInterface, a.layer, a.order, aDepth, a.sequence) <
               std::tie(bInterface, b.layer, b.order, bDepth, b.sequence);
    });
}

void SceneDrawList::Visit(const World& world, GameObject& object, Inherited inherited) {
    if (!object.activeInHierarchy()) return;
    if (inherited.canvas == nullptr && IsCanvas(object)) inherited.canvas = &object;
    const auto* sprite = object.GetComponent<SpriteRenderer>();
    if (sprite != nullptr) {
        inherited.layer = world.SortingLayerRank(sprite->sortingLayer);
        inherited.order = sprite->sortingOrder;
    }
    const float depth = object.transform().position().z;
    auto add = [&](DrawKind kind) {
        items_.push_back(
            DrawItem{&object, kind, inherited.canvas, inherited.layer, inherited.order, depth, sequence_++});
    };
    const auto* bar = object.GetComponent<FillBar>();
    if (bar != nullptr && bar->enabled()) {
        add(DrawKind::Bar);
    } else if (sprite != nullptr && sprite->enabled()) {
        add(DrawKind::Sprite);
    }
    const auto* label = object.GetComponent<TextLabel>();
    if (label != nullptr && label->enabled()) add(DrawKind::Text);
    for (GameObject* child : object.children()) Visit(world, *child, inherited);
}

}  // namespace tessera
