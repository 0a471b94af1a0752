/*
 * Turns a click on a map level into the stored level to play and an open play menu. OnEnable
 * subscribes to the map's selection event; OnLevelClicked filters the click, stores the number,
 * loads the level when there is a LevelManager, and opens the menu last.
 */
#include "level/LevelManager.h"
#include "meta/map/LevelsMap.h"
#include "meta/menus/MenuLookup.h"
#include "meta/settings/InitScript.h"
#include "meta/settings/StoredSettings.h"
#include "platform/ISettingsStore.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"

namespace tessera {

void InitScript::OnEnable() {
    // A second instance stays unsubscribed, so one click is not handled twice.
    if (instance != this) return;
    LevelsMap::LevelSelected.Subscribe(
        this, [this](LevelsMap&, const LevelReachedEventArgs& args) { OnLevelClicked(args.Number); });
}

void InitScript::OnLevelClicked(std::int32_t number) {
    if (Input::IsPointerOverUi()) return;
    for (std::string_view menu : {"MenuPlay", "GemsShop", "LiveShop", "Settings"}) {
        if (MenuLookup::IsOpen(world(), menu)) return;
    }
    ISettingsStore& settings = *world().services().settings;
    StoredSettings::Write(settings, StoredSettings::OpenLevel, number);
    // OpenLevel is not an AtOnce key, so the choice is flushed by hand.
    settings.Flush();
    if (LevelManager* level = LevelManager::THIS) {
        level->MenuPlayEvent();
        level->LoadLevel();
        // A failed load reports its fault and leaves the menu closed.
        if (!level->levelLoaded) {
            level->ShowLevelLoadFault();
            return;
        }
    }
    MenuLookup::Open(world(), "MenuPlay");
}

}  // namespace tessera
