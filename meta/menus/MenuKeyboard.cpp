#include "meta/menus/MenuKeyboard.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "meta/menus/AnimationManager.h"
#include "meta/menus/MenuLookup.h"
#include "meta/menus/SameText.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// The ring stands a little outside the button it marks (interface units).
constexpr float kRingMargin = 24.0f;

// Asked of every menu every frame (the board asks too), and most are closed: the callers
// read the active flag first, in the loop, before this call looks closer.
bool IsOpenMenu(const GameObject& object) {
    return object.GetComponent<AnimationManager>() != nullptr && object.activeInHierarchy();
}

bool Usable(const Button& button) {
    return button.interactable && button.enabled() && button.gameObject().activeInHierarchy();
}

std::vector<Button*> UsableButtons(const GameObject& menu) {
    std::vector<Button*> buttons = menu.GetComponentsInChildren<Button>();
    std::erase_if(buttons, [](const Button* button) { return !Usable(*button); });
    return buttons;
}

bool Inside(const GameObject& object, const GameObject& menu) {
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (at == &menu) return true;
    }
    return false;
}

const GameObject* MenuCanvas(const World& world) {
    for (const GameObject* root : world.rootObjects()) {
        if (root->name() == MenuLookup::kMenuCanvas) return root;
    }
    return nullptr;
}

}  // namespace

bool MenuKeyboard::AnyMenuOpen(const World& world) {
    GameObjectHandle canvas;
    return AnyMenuOpen(world, canvas);
}

bool MenuKeyboard::AnyMenuOpen(const World& world, GameObjectHandle& canvasSeen) {
    const GameObject* canvas = canvasSeen.get();
    if (!canvas || &canvas->world() != &world || canvas->parent() ||
        !SameText(canvas->name(), MenuLookup::kMenuCanvas)) {
        canvas = MenuCanvas(world);
        canvasSeen = canvas ? canvas->handle() : GameObjectHandle{};
    }
    if (!canvas) return false;
    for (const GameObject* menu : canvas->children()) {
        if (menu->activeInHierarchy() && IsOpenMenu(*menu)) return true;
    }
    return false;
}

GameObject* MenuKeyboard::TopMenu() const { return openOrder_.empty() ? nullptr : openOrder_.back().get(); }

Button* MenuKeyboard::Focused() const {
    const GameObject* button = focused_.get();
    return button ? button->GetComponent<Button>() : nullptr;
}

void MenuKeyboard::Update() {
    TrackOpenMenus();
    DropStaleFocus();
    // Without a key edge this frame no key reads as pressed.
    if (!world().input().AnyKeyEdge()) return;
    if (Input::GetKeyDown(Key::Tab)) FocusNext();
    if (Input::GetKeyDown(Key::Enter)) {
        // The click may close the menu and destroy or move the ring; the focus is looked
        // at again next frame.
        if (Button* button = Focused()) button->Click();
    }
}

// Menus open and close by their objects' active flags, so the order they opened in is
// read off frame by frame; menus that opened in the same frame keep their scene order.
inline void MenuKeyboard::TrackOpenMenus() {
    // Mostly no menu is open: the list is then left alone.
    if (!openOrder_.empty()) {
        std::erase_if(openOrder_,
                      [](const GameObjectHandle& menu) { return !menu || !IsOpenMenu(*menu.get()); });
    }
    for (GameObject* menu : gameObject().children()) {
        if (!menu->activeInHierarchy() || !IsOpenMenu(*menu)) continue;
        const GameObjectHandle handle = menu->handle();
        if (std::find(openOrder_.begin(), openOrder_.end(), handle) == openOrder_.end())
            openOrder_.push_back(handle);
    }
}

inline void MenuKeyboard::DropStaleFocus() {
    if (!focused_ && !ring_) return;
    const Button* button = Focused();
    const GameObject* top = TopMenu();
    if (!button || !top || !Inside(button->gameObject(), *top) || !Usable(*button)) Focus(nullptr);
}

void MenuKeyboard::FocusNext() {
    const GameObject* top = TopMenu();
    if (!top) return;
    const std::vector<Button*> buttons = UsableButtons(*top);
    if (buttons.empty()) return;
    const auto current = std::find(buttons.begin(), buttons.end(), Focused());
    const bool wraps = current == buttons.end() || std::next(current) == buttons.end();
    Focus(wraps ? buttons.front() : *std::next(current));
}

void MenuKeyboard::Focus(Button* button) {
    if (GameObject* ring = ring_.get()) world().Destroy(ring);
    ring_ = {};
    focused_ = button ? button->gameObject().handle() : GameObjectHandle{};
    if (!button) return;
    GameObject& target = button->gameObject();
    GameObject* ring = world().CreateGameObject(std::string(kFocusName), &target);
    auto& picture = ring->AddComponent<SpriteRenderer>(std::string(kFocusPicture));
    // With its button's layer and order, and later in the scene, it lies over the button.
    const auto* buttonPicture = target.GetComponent<SpriteRenderer>();
    picture.sortingLayer = buttonPicture ? buttonPicture->sortingLayer : "UI";
    picture.sortingOrder = buttonPicture ? buttonPicture->sortingOrder : 0;
    ring->transform().sizeDelta = target.transform().sizeDelta + Vector2{kRingMargin, kRingMargin} * 2.0f;
    ring_ = ring->handle();
}

}  // namespace tessera
