#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObjectHandle.h"

namespace tessera {

class Button;

// Menus without a pointer, on the pop-up canvas: Tab moves a focus ring over the usable
// buttons of the menu opened last (of those still open), in scene order and round again;
// Enter clicks the focused button. The ring is a child picture of the focused button, so
// the front end draws it over the button without knowing about keys.
class MenuKeyboard : public Behaviour {
public:
    static constexpr std::string_view kFocusName = "Focus";
    static constexpr std::string_view kFocusPicture = "ui/focus";

    // A pop-up menu of the scene is open: the keys belong to it, not to the board.
    static bool AnyMenuOpen(const World& world);
    // The same for an asker of every frame, who keeps the pop-up canvas found: it is
    // looked for again only once it is gone, renamed or no longer a root (the scene has
    // one canvas of its name).
    static bool AnyMenuOpen(const World& world, GameObjectHandle& canvasSeen);

    // The menu the keys act on; nullptr when none is open.
    GameObject* TopMenu() const;
    // The focused button; nullptr before the first Tab or once it left the top menu.
    Button* Focused() const;

protected:
    void Update() override;

private:
    void TrackOpenMenus();
    void DropStaleFocus();
    void FocusNext();
    void Focus(Button* button);

    // Open menus, the one opened last at the back.
    std::vector<GameObjectHandle> openOrder_;
    GameObjectHandle focused_;
    GameObjectHandle ring_;
};

}  // namespace tessera
