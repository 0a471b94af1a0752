/*
 * Finds the interface element under a point by walking the draw list from its last item back, then
 * climbs from it to a button. ElementAt collects a new list on every call, so it sees the world as
 * it stands. ButtonAt builds on it: a front picture with no button above it hides the buttons
 * behind.
 */
#include "app/render/InterfaceHitTest.h"

#include <cmath>

#include "app/render/ViewMapping.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// A button catches the press even when its sprite is fully transparent; text lets it through to
// what lies behind.
bool Catches(const DrawItem& item) {
    if (item.canvas == nullptr || item.kind == DrawKind::Text) return false;
    if (item.object->GetComponent<Button>() != nullptr) return true;
    const auto* sprite = item.object->GetComponent<SpriteRenderer>();
    return sprite != nullptr && sprite->color.a > 0.0f;
}

bool Inside(const Placement& placement, Vector2 target) {
    return std::abs(target.x - placement.centre.x) <= placement.size.x * 0.5f &&
           std::abs(target.y - placement.centre.y) <= placement.size.y * 0.5f;
}

}  // namespace

GameObject* InterfaceHitTest::ElementAt(const World& world, const Letterbox& letterbox, Vector2 screen) {
    SceneDrawList list;
    list.Collect(world);
    const ViewMapping mapping(world, letterbox);
    const PixelRect& view = letterbox.view();
    // Turns y up into y down: with a view at x 656, y 0 and 1080 high, (100, 200) becomes (756,
    // 880).
    const Vector2 target{static_cast<float>(view.x) + screen.x,
                         static_cast<float>(view.y + view.h) - screen.y};
    const auto& items = list.items();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (Catches(*item) && Inside(mapping.Place(*item->object, item->canvas, {}), target))
            return item->object;
    }
    return nullptr;
}

Button* InterfaceHitTest::ButtonAt(const World& world, const Letterbox& letterbox, Vector2 screen) {
    for (GameObject* object = ElementAt(world, letterbox, screen); object != nullptr;
         object = object->parent()) {
        if (auto* button = object->GetComponent<Button>()) return button;
        // Checked after the button lookup, so a button on the canvas object itself still counts.
        if (SceneDrawList::IsCanvas(*object)) break;
    }
    return nullptr;
}

}  // namespace tessera
