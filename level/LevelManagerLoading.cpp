#include <optional>
#include <string>

#include "level/LevelFileReader.h"
#include "level/LevelManager.h"
#include "meta/StoredSettings.h"
#include "platform/IResources.h"
#include "platform/ISettingsStore.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace tessera {

void LevelManager::LoadLevel() {
    const int stored = StoredSettings::Read(*world().services().settings, StoredSettings::OpenLevel);
    currentLevel = stored == 0 ? 1 : stored;
    LoadDataFromLocal(currentLevel);
}

void LevelManager::LoadDataFromLocal(int level) {
    levelLoaded = false;
    const std::string resource = "Levels/" + std::to_string(level);
    IResources& resources = *world().services().resources;
    std::optional<std::string> text = resources.LoadText(resource);
    if (!text) text = resources.LoadText(resource);
    if (!text) {
        Log::Error(resource + ": no such level file");
        return;
    }
    ProcessLevelText(*text, resource);
}

void LevelManager::ProcessGameDataFromString(const std::string& text) {
    ProcessLevelText(text, "Levels/" + std::to_string(currentLevel));
}

void LevelManager::ProcessLevelText(const std::string& text, const std::string& resource) {
    if (const std::optional<LevelFileError> error =
            LevelFileReader::ProcessGameDataFromString(text, *this, resource)) {
        Log::Error(error->ToString());
        return;
    }
    // The file may have changed the board size; the cells follow it.
    squaresArray.assign(static_cast<std::size_t>(maxRows * maxCols), Ref<Square>{});
    levelLoaded = true;
}

}  // namespace tessera
