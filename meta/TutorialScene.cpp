/*
 * Builds two teaching aids in code: the guided move over the board and the picture book in the
 * menu. BuildGuidedMove nests manager, dark layer and hand, wires them to each other and leaves
 * the layer off until TutorialManager turns it on. BuildPictureBook hangs a page and two arrow
 * buttons in an existing menu panel, and the buttons turn the pages of a Tutorial component added
 * to the menu.
 */
#include "meta/TutorialScene.h"

#include <string>

#include "meta/HandTutorial.h"
#include "meta/OverlayParts.h"
#include "meta/Tutorial.h"
#include "meta/TutorialManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// Between the board's cells and pieces (orders 0 and 2) and the lifted ones (4 and 6).
constexpr int kDarkOrder = 3;
// Above the lifted pieces, which are drawn at 6.
constexpr int kHandOrder = 10;
// World units: wider and taller than any board.
constexpr float kDarkScale = 40.0f;
constexpr Color kDark{0.0f, 0.0f, 0.0f, 0.6f};

constexpr Vector2 kPageSize{640.0f, 640.0f};
constexpr Vector2 kArrowSize{160.0f, 120.0f};
constexpr float kArrowX = 300.0f;
constexpr float kArrowY = -420.0f;

void BuildGuidedMove(World& world) {
    GameObject* managerObject = world.CreateGameObject("TutorialManager");
    auto& manager = managerObject->AddComponent<TutorialManager>();
    GameObject* dark = world.CreateGameObject("Dark", managerObject);
    auto& shade = dark->AddComponent<SpriteRenderer>("ui/white");
    shade.color = kDark;
    shade.sortingOrder = kDarkOrder;
    dark->transform().localScale = {kDarkScale, kDarkScale, 1.0f};
    GameObject* hand = world.CreateGameObject("Hand", dark);
    hand->AddComponent<SpriteRenderer>("ui/hand").sortingOrder = kHandOrder;
    // The dark layer's scale must not blow the hand up with it.
    hand->transform().localScale = {1.0f / kDarkScale, 1.0f / kDarkScale, 1.0f};
    hand->AddComponent<HandTutorial>().tutorialManager = &manager;
    manager.tutorial = dark->handle();
    // The hand is a child of the layer, so this one switch hides both and ShowStarsTutorial brings
    // both back.
    dark->SetActive(false);
}

void BuildPictureBook(World& world) {
    GameObject* canvas = world.Find("CanvasGlobal");
    GameObject* menu = canvas ? canvas->Find("Tutorial") : nullptr;
    GameObject* panel = menu ? menu->Find("Image") : nullptr;
    // Without the panel there is nothing to hang the book on; the guided move does not depend on
    // it.
    if (!panel) return;
    auto& book = menu->AddComponent<Tutorial>();
    book.sprites = {"piece/0", "piece/colorbomb", "piece/ingredient1"};
    const OverlayParts parts(world, 0);
    book.image = parts.Picture(*panel, "Page", "", kPageSize, Vector3::zero()).GetComponent<SpriteRenderer>();
    // Both button handlers hold the book by reference, so the component must outlive every press.
    parts.Label(parts.Action(*panel, "Next", "ui/button_primary", kArrowSize, {kArrowX, kArrowY, 0.0f}, &book,
                             [&book] { book.Next(); }),
                "Text", ">", Vector3::zero());
    parts.Label(parts.Action(*panel, "Back", "ui/button_secondary", kArrowSize, {-kArrowX, kArrowY, 0.0f},
                             &book, [&book] { book.Back(); }),
                "Text", "<", Vector3::zero());
}

}  // namespace

void TutorialScene::Build(World& world) {
    BuildGuidedMove(world);
    BuildPictureBook(world);
}

}  // namespace tessera
