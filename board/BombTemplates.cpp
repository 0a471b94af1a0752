#include "board/BombTemplates.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {
// Behind the bomb, which is drawn on order 10 while it goes off.
constexpr int kSelectionSortingOrder = 9;
// Digits about a third of a cell tall, dark on the bomb's white disc.
constexpr int kCountdownFontSize = 100;
constexpr Color kCountdownInk = Color::FromBytes(0x3A, 0x2A, 0x4A);

GameObject* MakeBombSelection(World& world) {
    GameObject* selection = world.CreateGameObject("BombSelection");
    selection->AddComponent<SpriteRenderer>("effect/bomb_selection").sortingOrder = kSelectionSortingOrder;
    return selection;
}

GameObject* MakeBombCountdown(World& world) {
    GameObject* panel = world.CreateGameObject("BombCountdown");
    auto& label = world.CreateGameObject("Label", panel)->AddComponent<TextLabel>("0");
    label.color = kCountdownInk;
    label.outline = true;
    label.outlineColor = Color::white();
    label.fontSize = kCountdownFontSize;
    return panel;
}
}  // namespace

void RegisterBombTemplates(World& world) {
    world.RegisterTemplate(kBombSelectionPrefab, MakeBombSelection);
    world.RegisterTemplate(kBombCountdownPrefab, MakeBombCountdown);
}

}  // namespace tessera
