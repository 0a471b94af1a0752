#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "meta/map/LevelReachedEventArgs.h"
#include "meta/map/StarsType.h"
#include "meta/map/TranslationType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/WorldEvent.h"
#include "platform/engine/WorldPointer.h"

namespace tessera {

class MapCamera;
class MapLevel;
class WaypointsMover;

// The level map of the scene: one marker per level, the player's character at the furthest
// open level, and the rules of progress. The progress lives in the player record only; the
// markers are redrawn from it every frame, so a won level, a cloud merge or a sign-out
// shows at once.
class LevelsMap : public Behaviour {
public:
    using Notification = WorldEvent<LevelsMap&, const LevelReachedEventArgs&>;

    // The map of the loaded scene.
    static inline WorldPointer<LevelsMap> _instance{"LevelsMap::_instance"};
    // A marker of an open level was tapped.
    static inline Notification LevelSelected{"LevelsMap::LevelSelected"};
    // The character arrived at a level.
    static inline Notification LevelReached{"LevelsMap::LevelReached"};

    // Every marker, ascending by number; they are matched to the record's levels by position.
    std::vector<Ref<MapLevel>> maps;
    Ref<MapLevel> CharacterLevel;
    // Moves the character, which is the mover's object.
    Ref<tessera::WaypointsMover> WaypointsMover;
    tessera::TranslationType TranslationType = tessera::TranslationType::Teleportation;
    tessera::StarsType StarsType = tessera::StarsType::Separated;
    bool IsClickEnabled = false;
    // Selecting a level leaves the character where it is.
    bool IsConfirmationEnabled = false;
    Ref<tessera::MapCamera> MapCamera;

    // Open when the record holds the level, unless a level above 1 is marked with star -1.
    static bool IsLevelLocked(std::int32_t number);
    // Records a won level's stars and score and opens the next level; a locked level or a
    // star count outside 1 to 3 changes nothing and is logged.
    static void CompleteLevelInternal(std::int32_t number, std::int32_t stars, std::int32_t score);
    // How many level files the game ships: an unbroken run from level 1.
    static std::int32_t LevelCount(const World& world);
    // The same count, handing each file's number and text to `level` on the way.
    static std::int32_t ForEachLevel(const World& world,
                                     const std::function<void(std::int32_t, const std::string&)>& level);
    static bool GetIsClickEnabled();
    static bool GetIsConfirmationEnabled();

    // Every marker locked and without stars, level 1 open, then the record drawn over them.
    void Reset();
    void UpdateMapLevels();
    void PlaceCharacterToLastUnlockedLevel();
    // Centres the map camera on the character.
    void SetCameraToCharacter();
    void OnLevelSelected(std::int32_t number);
    void GoToLevel(std::int32_t number);
    MapLevel* GetLevel(std::int32_t number) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Redraw();
    void PutCharacterAt(MapLevel& level);
    void Reached(MapLevel& level);
};

}  // namespace tessera
