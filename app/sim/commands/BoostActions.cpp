/*
 * Puts one boost in stock and then works its button, for the play command. SelectPreGame looks the
 * button up by its path under the global canvas, while Use goes through the level's own list of
 * in-game icons. Both grant only after finding a fitting button, so a failed search leaves the
 * stock as it was.
 */
#include "app/sim/commands/BoostActions.h"

#include <cstdint>
#include <vector>

#include "app/sim/commands/HeadlessGame.h"
#include "level/LevelManager.h"
#include "meta/settings/InitScript.h"
#include "meta/shops/BoostIcon.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"

namespace tessera {

void BoostActions::Grant(BoostType kind) {
    InitScript& economy = InitScript::Instance();
    economy.BuyBoost(kind, 0, economy.BoostStock(kind) + 1);
}

bool BoostActions::SelectPreGame(HeadlessGame& game, BoostType kind, std::ostream& err) {
    const GameObject* canvas = game.controller().world().Find("CanvasGlobal");
    const GameObject* buttons = canvas ? canvas->Find("MenuPlay/Image") : nullptr;
    // A missing canvas or menu gives an empty list, which ends in the message after the loop.
    for (BoostIcon* icon :
         buttons ? buttons->GetComponentsInChildren<BoostIcon>(true) : std::vector<BoostIcon*>{}) {
        if (icon->type != kind) continue;
        Grant(kind);
        // The start menu is not opened here, so the button is reached past its hidden menu.
        if (!icon->check) icon->ActivateBoost();
        return true;
    }
    err << "tessera-sim play: --pre-boost " << ToString(kind) << ": the start menu has no button for it\n";
    return false;
}

bool BoostActions::Use(HeadlessGame& game, BoostType kind, std::ostream& err) {
    const LevelManager& level = game.controller();
    for (const Ref<BoostIcon>& icon : level.InGameBoostIcons) {
        if (!icon || icon->type != kind) continue;
        Button* button = icon->gameObject().GetComponent<Button>();
        // A matching icon that is hidden or has no Button ends the search, and the message after
        // the loop is given.
        if (!button || !icon->gameObject().activeInHierarchy()) break;
        Grant(kind);
        // A second tap would disarm it.
        if (level.ActivatedBoost() == icon.get()) return true;
        // Read after the grant and before the click, so a boost that is used at once shows as a
        // drop, say from 1 to 0.
        const std::int32_t granted = InitScript::Instance().BoostStock(kind);
        button->Click();
        // Armed, or used at once and spent (extra moves or time).
        if (level.ActivatedBoost() == icon.get() || InitScript::Instance().BoostStock(kind) < granted)
            return true;
        err << "tessera-sim play: --boost " << ToString(kind)
            << ": its button refused the tap (another boost is armed, or a move is still resolving)\n";
        return false;
    }
    err << "tessera-sim play: --boost " << ToString(kind) << ": level " << level.currentLevel
        << " shows no button for it on its play screen\n";
    return false;
}

}  // namespace tessera
