/*
 * Assembles the boost buttons and the shop menu from objects, pictures and labels, and connects
 * their taps. MakeButton serves both the play bar and the start menu, while BuildShop fills the
 * offers and hands its labels to BoostShop. BoostIcon and BoostShop later find many of the
 * children by path, so names and nesting here must agree with the paths used there.
 */
#include "meta/shops/BoostButtons.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "level/LevelManager.h"
#include "meta/menus/AnimationManager.h"
#include "meta/shops/BoostIcon.h"
#include "meta/shops/BoostShop.h"
#include "meta/shops/BoostWords.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// Interface units on a 1080 x 1920 canvas.
constexpr Vector2 kButtonSize{150.0f, 150.0f};
constexpr Vector2 kBadgeSize{64.0f, 64.0f};
constexpr Vector3 kBadgePosition{55.0f, -55.0f, 0.0f};
constexpr float kPlayBarY = -840.0f;
constexpr float kButtonSpacing = 200.0f;
constexpr Vector3 kShopPackPosition{-300.0f, -250.0f, 0.0f};
// Packs stand at x = -300, 0 and 300.
constexpr float kShopPackSpacing = 300.0f;

GameObject* Picture(World& world, std::string name, GameObject& parent, std::string picture, Vector2 size) {
    GameObject* object = world.CreateGameObject(std::move(name), &parent);
    object->AddComponent<SpriteRenderer>(std::move(picture)).sortingLayer = "UI";
    object->transform().sizeDelta = size;
    return object;
}

// Returns the object it was given, so a part can be created and hidden in one expression.
GameObject* Hidden(GameObject* object) {
    object->SetActive(false);
    return object;
}

TextLabel& Label(World& world, std::string name, GameObject& parent, std::string text) {
    return world.CreateGameObject(std::move(name), &parent)->AddComponent<TextLabel>(std::move(text));
}

// Pack sizes and gem prices, the same for every kind.
BoostProduct Offer(BoostType kind) {
    BoostProduct product;
    product.icon = "boost/" + std::string(ToString(kind));
    product.name = std::string(BoostWords::Name(kind));
    product.description = std::string(BoostWords::Description(kind));
    // Counts and prices pair up by index: the first pack is 3 boosts for 30 gems, the last 12 for
    // 90.
    product.count = {3, 6, 12};
    product.GemPrices = {30, 50, 90};
    return product;
}

}  // namespace

BoostIcon& BoostButtons::MakeButton(World& world, std::string name, GameObject& parent, BoostType kind,
                                    Vector2 at) {
    GameObject* object =
        Picture(world, std::move(name), parent, "boost/" + std::string(ToString(kind)), kButtonSize);
    object->transform().localPosition = {at.x, at.y, 0.0f};
    auto& icon = object->AddComponent<BoostIcon>();
    icon.type = kind;
    // Badge and plus mark hang under "Indicator", so BoostIcon hides both with one switch when it
    // locks the button. "Lock" is a sibling and can therefore show while "Indicator" is hidden.
    GameObject* indicator = world.CreateGameObject("Indicator", object);
    indicator->transform().localPosition = kBadgePosition;
    GameObject* badge = Picture(world, "Image", *indicator, "ui/white", kBadgeSize);
    // The starting "0" equals the digits BoostIcon holds at first, so a stock of zero needs no
    // rewrite.
    icon.boostCount = &Label(world, "Count", *badge, "0");
    Hidden(Picture(world, "Check", *badge, "ui/star", kBadgeSize));
    // BoostIcon::Update shows this mark while the stock is below 1 and the button is not checked.
    Hidden(Picture(world, "Plus", *indicator, "ui/plus", kBadgeSize));
    Hidden(Picture(world, "Lock", *object, "ui/padlock", kButtonSize));
    // The handler holds a reference to the icon, which must last as long as the button can be
    // tapped; both sit on the same object.
    object->AddComponent<Button>().onClick.Subscribe(&icon, [&icon] { icon.ActivateBoost(); });
    return icon;
}

void BoostButtons::BuildPlayScreen(World& world, GameObject& canvas, LevelManager& controller) {
    GameObject* bar = world.CreateGameObject("Boosts", &canvas);
    constexpr std::array<BoostType, 5> kinds{BoostType::ExtraMoves, BoostType::ExtraTime, BoostType::Bomb,
                                             BoostType::Random_color, BoostType::Hand};
    // The two limit buttons share the first place: only the one that fits the level shows.
    constexpr std::array<float, 5> places{-1.5f, -1.5f, -0.5f, 0.5f, 1.5f};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // With a spacing of 200 the places give x = -300, -300, -100, 100 and 300. `kinds` and
        // `places` are matched by index, so they must be reordered together.
        BoostIcon& icon = MakeButton(world, std::string(ToString(kinds[i])), *bar, kinds[i],
                                     {places[i] * kButtonSpacing, kPlayBarY});
        controller.InGameBoostIcons.push_back(&icon);
        // The icon list grows with each button, but the controller's slots are filled only as far
        // as they reach; the order of `kinds` decides which slot a button gets.
        if (i < controller.InGameBoosts.size()) controller.InGameBoosts[i] = icon.gameObject().handle();
    }
}

void BoostButtons::BuildStartMenu(World& world, GameObject& menu) {
    GameObject* image = world.CreateGameObject("Image", &menu);
    constexpr std::array<BoostType, 3> kinds{BoostType::Packages, BoostType::Stripes,
                                             BoostType::Colorful_bomb};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // The three buttons are centred: x = -200, 0 and 200.
        const float x = (static_cast<float>(i) - 1.0f) * kButtonSpacing;
        MakeButton(world, "Boost" + std::to_string(i + 1), *image, kinds[i], {x, 0.0f});
    }
}

void BoostButtons::BuildShop(World& world, GameObject& canvas) {
    GameObject* menu = Hidden(world.CreateGameObject("BoostShop", &canvas));
    auto& manager = menu->AddComponent<AnimationManager>();
    auto& shop = menu->AddComponent<BoostShop>();
    // Offers are added in the order of the enum values because SetBoost uses the value as index.
    // This relies on the kinds running from 0 without gaps up to None, which gets no offer.
    for (int kind = 0; kind < static_cast<int>(BoostType::None); ++kind) {
        shop.boostProducts.push_back(Offer(static_cast<BoostType>(kind)));
    }
    GameObject* image = Picture(world, "Image", *menu, "ui/panel", {900.0f, 900.0f});
    // The shop keeps pointers to the icon, title and description, and SetBoost fills them for the
    // chosen kind.
    shop.icon = Picture(world, "Icon", *image, "", kButtonSize)->GetComponent<SpriteRenderer>();
    shop.title = &Label(world, "Name", *image, "");
    shop.description = &Label(world, "Description", *image, "");
    for (int pack = 0; pack < BoostProduct::kPacks; ++pack) {
        // Numbering starts at 1, as in the paths SetBoost builds.
        GameObject* button = Picture(world, "BuyBoost" + std::to_string(pack + 1), *image,
                                     "ui/button_primary", {250.0f, 200.0f});
        button->transform().localPosition = kShopPackPosition;
        button->transform().localPosition.x += static_cast<float>(pack) * kShopPackSpacing;
        Label(world, "Count", *button, "");
        Label(world, "Price", *button, "");
        // `button` is captured by value because the local pointer ends with each pass; BuyBoost
        // reads the pack from that button's labels.
        button->AddComponent<Button>().onClick.Subscribe(&shop, [&shop, button] { shop.BuyBoost(*button); });
    }
    GameObject* close = Picture(world, "Close", *image, "ui/close", {100.0f, 100.0f});
    close->transform().localPosition = {400.0f, 400.0f, 0.0f};
    close->AddComponent<Button>().onClick.Subscribe(&manager, [&manager] { manager.CloseMenu(); });
}

}  // namespace tessera
