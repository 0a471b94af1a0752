/*
 * Fetches a level's text from the resources and applies it to the manager. LoadLevel picks the
 * number, LoadDataFromLocal reads the text and ProcessLevelText parses it;
 * ProcessGameDataFromString joins at that last step with text the caller already holds. The
 * outcome stays in levelLoaded and levelLoadFault, and ShowLevelLoadFault puts the latter before
 * the player.
 */
#include <optional>
#include <string>

#include "level/LevelFileReader.h"
#include "level/LevelManager.h"
#include "meta/menus/LevelErrorMenu.h"
#include "meta/settings/StoredSettings.h"
#include "platform/IResources.h"
#include "platform/ISettingsStore.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace tessera {

void LevelManager::LoadLevel() {
    const int stored = StoredSettings::Read(*world().services().settings, StoredSettings::OpenLevel);
    // A stored 0 opens level 1. Other values are used as they are, so a number without a file ends
    // in a load fault.
    currentLevel = stored == 0 ? 1 : stored;
    LoadDataFromLocal(currentLevel);
}

void LevelManager::LoadDataFromLocal(int level) {
    // Reset before the read, so the early return below leaves the level marked as not loaded.
    levelLoaded = false;
    levelLoadFault.clear();
    const std::string resource = "Levels/" + std::to_string(level);
    IResources& resources = *world().services().resources;
    constexpr std::size_t kMaxBytes = LevelFileReader::kMaxFileBytes;
    BoundedText text = resources.LoadTextUpTo(resource, kMaxBytes);
    // A missing text is asked for once more; an oversized one is not, as the limit would be the
    // same.
    if (!text.text && !text.tooLarge) text = resources.LoadTextUpTo(resource, kMaxBytes);
    if (!text.text) {
        levelLoadFault = resource + (text.tooLarge ? ": the level file is larger than " +
                                                         std::to_string(kMaxBytes) + " bytes; it was not read"
                                                   : ": no such level file");
        Log::Error(levelLoadFault);
        return;
    }
    ProcessLevelText(*text.text, resource);
}

void LevelManager::ShowLevelLoadFault() const {
    LevelErrorMenu::Show(world(), "Level " + std::to_string(currentLevel) + " cannot be played.\n" +
                                      (levelLoadFault.empty() ? "Its file did not load." : levelLoadFault));
}

void LevelManager::ProcessGameDataFromString(const std::string& text) {
    ProcessLevelText(text, "Levels/" + std::to_string(currentLevel));
}

void LevelManager::ProcessLevelText(const std::string& text, const std::string& resource) {
    if (const std::optional<LevelFileError> error =
            LevelFileReader::ProcessGameDataFromString(text, *this, resource)) {
        levelLoadFault = error->ToString();
        Log::Error(levelLoadFault);
        return;
    }
    // The file may have changed the board size; the cells follow it.
    squaresArray.assign(static_cast<std::size_t>(maxRows * maxCols), Ref<Square>{});
    // Set last, once the text has parsed and the cells have their new size.
    levelLoaded = true;
}

}  // namespace tessera
