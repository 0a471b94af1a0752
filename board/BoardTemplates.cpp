#include "board/BoardTemplates.h"

#include <string>

#include "board/CageBadge.h"
#include "board/Square.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr float kBrickRotateLength = 1.5f;

// An obstacle picture that can fly off the board when it breaks.
GameObject* MakeObstacle(World& world, std::string name, std::string picture) {
    GameObject* obstacle = world.CreateGameObject(std::move(name));
    obstacle->AddComponent<SpriteRenderer>(std::move(picture));
    auto& animator = obstacle->AddComponent<Animator>();
    // A broken layer tumbles as it flies off and fades before it falls out of view.
    animator.AddClip(AnimationClip("BrickRotate", kBrickRotateLength)
                         .AddRotationKey(0.0f, 0.0f)
                         .AddRotationKey(kBrickRotateLength, 720.0f)
                         .AddAlphaKey(kBrickRotateLength * 0.4f, 1.0f)
                         .AddAlphaKey(kBrickRotateLength, 0.0f));
    return obstacle;
}

GameObject* MakeCell(World& world) {
    GameObject* cell = world.CreateGameObject("Square");
    cell->AddComponent<SpriteRenderer>("cell/0");
    cell->AddComponent<Square>();
    return cell;
}

// A wire cage counts its own hits in a Square record of its own, shown in a badge.
GameObject* MakeWireCage(World& world) {
    GameObject* cage = MakeObstacle(world, "WireBlock", "block/wire");
    auto& hits = cage->AddComponent<Square>();
    // CageBadge shows the default picture below 2 hits and the special one from 2 upwards.
    hits.defaultSprite = "block/wire";
    hits.specialSprite = "block/wire_multi";
    GameObject* badge = world.CreateGameObject("Count", cage);
    // The badge is a child of the cage, so this offset is relative to the cage and the number
    // moves along with it.
    badge->transform().localPosition = {0.35f, -0.35f, -0.01f};
    hits.stackUI = &badge->AddComponent<TextLabel>("1");
    // Hidden from the start; CageBadge turns it on once the cage sits on a wire block cell with
    // more than one hit left.
    badge->SetActive(false);
    // CageBadge keeps a reference to this Square, so the record has to be added first and must
    // outlive the badge's updates.
    cage->AddComponent<CageBadge>(hits);
    return cage;
}

GameObject* MakeExitArrow(World& world) {
    GameObject* arrow = world.CreateGameObject("arrow_ingredients");
    arrow->AddComponent<SpriteRenderer>("exit/arrow").sortingOrder = 1;
    return arrow;
}

}  // namespace

void RegisterBoardTemplates(World& world) {
    world.RegisterTemplate("Prefabs/Square", MakeCell);
    // The goal counter recognises a block layer by this name.
    world.RegisterTemplate("Prefabs/Block",
                           [](World& w) { return MakeObstacle(w, "Block(Clone)", "block/single"); });
    world.RegisterTemplate("Prefabs/WireBlock", MakeWireCage);
    world.RegisterTemplate("Prefabs/SolidBlock",
                           [](World& w) { return MakeObstacle(w, "SolidBlock", "block/solid"); });
    world.RegisterTemplate("Prefabs/UndestroyableBlock", [](World& w) {
        return MakeObstacle(w, "UndestroyableBlock", "block/undestroyable");
    });
    world.RegisterTemplate("Prefabs/ThrivingBlock",
                           [](World& w) { return MakeObstacle(w, "ThrivingBlock", "block/thriving"); });
    world.RegisterTemplate("Prefabs/arrow_ingredients", MakeExitArrow);
}

}  // namespace tessera
