/*
 * Builds the guided-move overlay and two picture books in the game's world. The overlay is a dark
 * layer with a hand inside, handed to a manager that switches it on later. The books share one
 * builder, fed with a list of pages each, and are attached to menus looked up by name; these have
 * to exist before the build runs.
 */
#include "meta/tutorial/TutorialScene.h"

#include <string>
#include <string_view>
#include <vector>

#include "meta/menus/MenuLookup.h"
#include "meta/menus/OverlayParts.h"
#include "meta/shops/BoostWords.h"
#include "meta/tutorial/HandTutorial.h"
#include "meta/tutorial/Tutorial.h"
#include "meta/tutorial/TutorialManager.h"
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
// Black at 60 % opacity, so the board stays visible beneath.
constexpr Color kDark{0.0f, 0.0f, 0.0f, 0.6f};

// Offsets within the panel: the picture is 420 high around y = 40 and spans -170 to 250, which
// leaves the heading at 330 above it and the caption at -240 below it.
constexpr Vector2 kPageSize{420.0f, 420.0f};
constexpr float kPageY = 40.0f;
constexpr float kHeadingY = 330.0f;
constexpr float kCaptionY = -240.0f;
constexpr Vector2 kArrowSize{160.0f, 120.0f};
constexpr float kArrowX = 200.0f;
constexpr float kArrowY = -380.0f;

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
    // The manager's object owns the component; the hand only refers to it.
    hand->AddComponent<HandTutorial>().tutorialManager = &manager;
    // This handle is all the manager needs to show or hide both parts, because the hand is a child
    // of the dark layer.
    manager.tutorial = dark->handle();
    // Starts hidden; the manager turns it on once a move has been found.
    dark->SetActive(false);
}

// One page of a book: its picture, a heading over it and a line under it.
struct Page {
    std::string picture;
    std::string heading;
    std::string caption;
};

// The pages go on the menu's panel "Image": the picture, the heading over it, the line
// under it, and the two arrows.
void BuildBook(World& world, std::string_view menuName, const std::vector<Page>& pages) {
    GameObject* menu = MenuLookup::Find(world, menuName);
    GameObject* panel = menu ? menu->Find("Image") : nullptr;
    // A missing menu or panel means no book at all, without an error.
    if (!panel) return;
    // The component sits on the menu rather than on the panel, so enabling the menu shows the
    // current page.
    auto& book = menu->AddComponent<Tutorial>();
    for (const Page& page : pages) {
        // The three lists grow together, so one index picks the picture, heading and caption of
        // the same page.
        book.sprites.push_back(page.picture);
        book.headings.push_back(page.heading);
        book.captions.push_back(page.caption);
    }
    const OverlayParts parts(world, 0);
    // The picture and both labels start empty; the book fills them when it shows a page.
    book.image =
        parts.Picture(*panel, "Page", "", kPageSize, {0.0f, kPageY, 0.0f}).GetComponent<SpriteRenderer>();
    book.heading = &parts.Label(*panel, "Heading", "", {0.0f, kHeadingY, 0.0f});
    book.caption = &parts.Label(*panel, "Caption", "", {0.0f, kCaptionY, 0.0f});
    // The handler holds a reference to the book, which must stay alive as long as the button can
    // be pressed.
    parts.Label(parts.Action(*panel, "Next", "ui/button_primary", kArrowSize, {kArrowX, kArrowY, 0.0f}, &book,
                             [&book] { book.Next(); }),
                "Text", ">", Vector3::zero());
    // Mirrors the Next arrow: same height, opposite side, at x = -200.
    parts.Label(parts.Action(*panel, "Back", "ui/button_secondary", kArrowSize, {-kArrowX, kArrowY, 0.0f},
                             &book, [&book] { book.Back(); }),
                "Text", "<", Vector3::zero());
}

// The order here is the reading order, beginning with the page at index 0.
std::vector<Page> HowToPlay() {
    return {
        {"piece/0", "Match three", "Swap neighbours to line up three"},
        {"piece/4/h", "Striped piece", "Made from four in a line"},
        {"piece/1/package", "Package", "Made where two lines cross"},
        {"piece/colorbomb", "Colour bomb", "Made from five in a line"},
        {"block/single", "Glass", "Match on the glass to clear it"},
        {"piece/ingredient1", "Ingredients", "Bring them down to the bottom"},
    };
}

std::vector<Page> AboutBoosts() {
    std::vector<Page> pages;
    // ExtraTime gets no page of its own; its description is the same as that of ExtraMoves, which
    // has one. The list's order is the page order.
    for (const BoostType kind :
         {BoostType::ExtraMoves, BoostType::Bomb, BoostType::Random_color, BoostType::Hand,
          BoostType::Packages, BoostType::Stripes, BoostType::Colorful_bomb}) {
        // The picture the boost's buttons show.
        pages.push_back({"boost/" + std::string(ToString(kind)), std::string(BoostWords::Name(kind)),
                         std::string(BoostWords::Description(kind))});
    }
    return pages;
}

}  // namespace

void TutorialScene::Build(World& world) {
    BuildGuidedMove(world);
    BuildBook(world, "Tutorial", HowToPlay());
    BuildBook(world, "BoostInfo", AboutBoosts());
}

}  // namespace tessera
