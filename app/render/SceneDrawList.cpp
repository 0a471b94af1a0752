/*
 * Flattens the tree of active objects into a sorted list of things to draw. Collect resets the
 * previous frame's results, walks each root depth first through Visit, then sorts. Visit takes its
 * inherited state by value, so what an object changes reaches its descendants but not its
 * siblings. The items hold plain pointers and the backdrop is a view, so the results are usable
 * only while the scene's objects live.
 */
#include "app/render/SceneDrawList.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/Animator.h"
#include "platform/engine/FillBar.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

bool SceneDrawList::IsCanvas(const GameObject& object) {
    // This test comes first because a world canvas may also have a name starting with "Canvas".
    if (object.CompareTag(kWorldCanvasTag)) return false;
    return object.name().starts_with("Canvas") || object.CompareTag("Canvas");
}

void SceneDrawList::Collect(const World& world) {
    items_.clear();
    boards_.clear();
    backdrop_ = {};
    sequence_ = 0;
    for (GameObject* root : world.rootObjects()) Visit(world, *root, Inherited{});
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        const bool aInterface = a.canvas != nullptr;
        const bool bInterface = b.canvas != nullptr;
        // Farther (larger depth) first in the world; the interface has no depth.
        const float aDepth = aInterface ? 0.0f : -a.depth;
        // Negated so that an ascending sort puts the farther first: depths 5 and 2 become -5 and
        // -2. Interface items tie at zero and fall through to the sequence.
        const float bDepth = bInterface ? 0.0f : -b.depth;
        return std::tie(aInterface, a.layer, a.order, aDepth, a.sequence) <
               std::tie(bInterface, b.layer, b.order, bDepth, b.sequence);
    });
}

void SceneDrawList::Visit(const World& world, GameObject& object, Inherited inherited) {
    // Returning here drops the whole subtree, as it does for a backdrop below; of several
    // backdrops naming a picture, the last visited wins.
    if (!object.activeInHierarchy()) return;
    if (object.CompareTag(kBackdropTag)) {
        const auto* picture = object.GetComponent<SpriteRenderer>();
        if (picture != nullptr && !picture->sprite.empty()) backdrop_ = picture->sprite;
        return;
    }
    // The outermost canvas is kept: one nested inside it does not replace it.
    if (inherited.canvas == nullptr && IsCanvas(object)) inherited.canvas = &object;
    const auto* sprite = object.GetComponent<SpriteRenderer>();
    if (sprite != nullptr) {
        // Layer and order are taken even from a disabled sprite, so its label and children still
        // sort by them.
        inherited.layer = world.SortingLayerRank(sprite->sortingLayer);
        inherited.order = sprite->sortingOrder;
    }
    if (const auto* animator = object.GetComponent<Animator>()) {
        const AnimatedPose pose = animator->pose();
        if (!pose.neutral()) inherited.warp = inherited.warp.After(DrawWarp::Of(object, pose));
    }
    // The board comes from an ancestor, since this object's own cells are looked up only further
    // down; the piece's descendants inherit the cut.
    if (inherited.canvas == nullptr && inherited.boardArea >= 0 && object.CompareTag("Item"))
        inherited.board = inherited.boardArea;
    const float depth = object.transform().position().z;
    auto add = [&](DrawKind kind) {
        items_.push_back(DrawItem{&object, kind, inherited.canvas, inherited.layer, inherited.order, depth,
                                  sequence_++, inherited.warp, inherited.board});
    };
    const auto* bar = object.GetComponent<FillBar>();
    // An enabled bar is drawn in place of the sprite. Text is added after either, so its higher
    // sequence puts it on top.
    if (bar != nullptr && bar->enabled()) {
        add(DrawKind::Bar);
    } else if (sprite != nullptr && sprite->enabled()) {
        add(DrawKind::Sprite);
    }
    const auto* label = object.GetComponent<TextLabel>();
    if (label != nullptr && label->enabled()) add(DrawKind::Text);
    if (inherited.canvas == nullptr) {
        const int board = AddBoard(object);
        if (board >= 0) inherited.boardArea = board;
    }
    for (GameObject* child : object.children()) Visit(world, *child, inherited);
}

int SceneDrawList::AddBoard(const GameObject& object) {
    BoardArea area;
    for (const GameObject* child : object.children()) {
        if (child->name() != "Square" || !child->activeInHierarchy()) continue;
        const Vector2 centre = child->transform().position().xy();
        if (area.cell == nullptr) {
            // The first cell seeds both corners, so the bounds never take in the origin by
            // accident: centres (2, 3) and (4, 1) give min (2, 1) and max (4, 3).
            area = {centre, centre, child};
            continue;
        }
        area.min = {std::min(area.min.x, centre.x), std::min(area.min.y, centre.y)};
        area.max = {std::max(area.max.x, centre.x), std::max(area.max.y, centre.y)};
    }
    if (area.cell == nullptr) return -1;
    boards_.push_back(area);
    return static_cast<int>(boards_.size()) - 1;
}

}  // namespace tessera
