/*
 * Draws the player's progress on the map and moves the character between level markers. Progress
 * lives in the LoginHandler's user record, keyed by level number as text; the markers are a view
 * of it, rebuilt by Reset and UpdateMapLevels. Awake gathers and sorts the markers, and Start
 * draws them and subscribes to logout and data loading, so a changed record redraws the map. A
 * selected level goes through OnLevelSelected to GoToLevel, which jumps or walks, and ends in
 * Reached, where the marker's scene is loaded and listeners are told.
 */
#include "meta/map/LevelsMap.h"

#include <algorithm>
#include <optional>
#include <string>

#include "account/LoginHandler.h"
#include "level/LevelFileReader.h"
#include "meta/map/MapCamera.h"
#include "meta/map/MapLevel.h"
#include "meta/map/WaypointsMover.h"
#include "platform/IResources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// Null when there is no login handler or its user has no level table; callers take that as no
// progress.
const OrderedMap<User::Level>* RecordLevels() {
    if (!LoginHandler::Instance || !LoginHandler::Instance->user.level) return nullptr;
    return &*LoginHandler::Instance->user.level;
}

const User::Level* RecordEntry(std::int32_t number) {
    const OrderedMap<User::Level>* levels = RecordLevels();
    return levels ? levels->Find(std::to_string(number)) : nullptr;
}

}  // namespace

// A level without an entry is locked, level 1 included. With an entry, a star value of -1 locks
// level 2 and up, while level 1 stays open.
bool LevelsMap::IsLevelLocked(std::int32_t number) {
    const User::Level* entry = RecordEntry(number);
    return entry == nullptr || (number > 1 && entry->star == -1);
}

void LevelsMap::CompleteLevelInternal(std::int32_t number, std::int32_t stars, std::int32_t score) {
    const std::string key = std::to_string(number);
    if (IsLevelLocked(number)) {
        Log::Warning("Can't complete locked level " + key + ".");
        return;
    }
    if (stars < 1 || stars > 3) {
        Log::Warning("Can't complete level " + key + ". Invalid stars count " + std::to_string(stars) + ".");
        return;
    }
    // An unlocked level has an entry, so the check above has already proved that the handler and
    // its level table exist.
    LoginHandler& record = *LoginHandler::Instance;
    record.AddOrUpdateLevel(key, User::Level{.star = stars, .score = score});
    const std::string next = std::to_string(number + 1);
    // Finishing level 4 opens level 5 by adding its entry; an entry already there is kept, so
    // replaying a level does not wipe the next one's result.
    if (!record.user.level->Contains(next)) record.AddOrUpdateLevel(next, User::Level{});
    if (_instance) _instance->UpdateMapLevels();
}

// The empty callback is tested before each call, so this just counts.
std::int32_t LevelsMap::LevelCount(const World& world) { return ForEachLevel(world, {}); }

std::int32_t LevelsMap::ForEachLevel(const World& world,
                                     const std::function<void(std::int32_t, const std::string&)>& level) {
    IResources& resources = *world.services().resources;
    // Probes "Levels/1", "Levels/2" and so on until a number has no file, so a gap ends the count:
    // files 1, 2 and 4 give 2.
    std::int32_t count = 0;
    // A file too large to be a level still has its place on the map; opening it says why
    // it cannot be played.
    for (BoundedText file; (file = resources.LoadTextUpTo("Levels/" + std::to_string(count + 1),
                                                          LevelFileReader::kMaxFileBytes))
                               .text ||
                           file.tooLarge;) {
        ++count;
        // A file counted just for being too large reaches the callback as empty text.
        if (level) level(count, file.text.value_or(""));
    }
    return count;
}

bool LevelsMap::GetIsClickEnabled() { return _instance && _instance->IsClickEnabled; }

bool LevelsMap::GetIsConfirmationEnabled() { return _instance && _instance->IsConfirmationEnabled; }

void LevelsMap::Awake() {
    _instance = this;
    for (MapLevel* marker : gameObject().GetComponentsInChildren<MapLevel>(true)) maps.emplace_back(marker);
    // UpdateMapLevels finds a marker by its position in this list, so the order must follow the
    // numbers.
    std::stable_sort(maps.begin(), maps.end(),
                     [](const Ref<MapLevel>& a, const Ref<MapLevel>& b) { return a->Number < b->Number; });
}

void LevelsMap::Start() {
    Redraw();
    if (LoginHandler* record = LoginHandler::Instance) {
        record->onLogout.Subscribe(this, [this] { Redraw(); });
        record->onLoadData.Subscribe(this, [this] { Redraw(); });
    }
}

// Repeats Redraw without the camera step, so the view is not pulled back to the character on every
// update.
void LevelsMap::Update() {
    Reset();
    PlaceCharacterToLastUnlockedLevel();
}

void LevelsMap::OnDestroy() {
    if (LoginHandler* record = LoginHandler::Instance) {
        record->onLogout.Unsubscribe(this);
        record->onLoadData.Unsubscribe(this);
    }
    // Another map may have taken over as the instance by now, and it has to stay registered.
    if (_instance == this) _instance = nullptr;
}

// The order matters: placement reads the locks that Reset sets, and the camera reads the position
// that placement sets.
void LevelsMap::Redraw() {
    Reset();
    PlaceCharacterToLastUnlockedLevel();
    SetCameraToCharacter();
}

// Locks every marker, opens the first, then lets the record overwrite both, so the first level
// stays open when there is no record.
void LevelsMap::Reset() {
    for (const Ref<MapLevel>& marker : maps) {
        if (marker) marker->UpdateState(0, true);
    }
    if (!maps.empty() && maps.front()) maps.front()->UpdateState(0, false);
    UpdateMapLevels();
}

// Entries beyond the last marker have nothing to show them and are passed over.
void LevelsMap::UpdateMapLevels() {
    const OrderedMap<User::Level>* levels = RecordLevels();
    if (!levels) return;
    const auto count = static_cast<std::int32_t>(std::min(levels->size(), maps.size()));
    for (std::int32_t number = 1; number <= count; ++number) {
        const User::Level* entry = levels->Find(std::to_string(number));
        // Level 1 is at index 0; this holds while the markers are numbered from 1 without gaps or
        // duplicates.
        MapLevel* marker = maps[static_cast<std::size_t>(number - 1)].get();
        if (entry && marker) marker->UpdateState(entry->star, IsLevelLocked(number));
    }
}

// Picks the unlocked marker with the highest number; when all are locked, the character and
// CharacterLevel stay as they were.
void LevelsMap::PlaceCharacterToLastUnlockedLevel() {
    MapLevel* last = nullptr;
    for (const Ref<MapLevel>& marker : maps) {
        if (marker && !marker->IsLocked && (!last || marker->Number > last->Number)) last = marker.get();
    }
    if (!last) return;
    PutCharacterAt(*last);
    CharacterLevel = last;
}

// Without a level to stand at there is nothing to centre on.
void LevelsMap::SetCameraToCharacter() {
    if (MapCamera && WaypointsMover && CharacterLevel) {
        MapCamera->SetPosition(WaypointsMover->transform().position().xy());
    }
}

// Listeners hear of unlocked levels alone. With confirmation enabled the move is not started here.
void LevelsMap::OnLevelSelected(std::int32_t number) {
    if (LevelSelected.listenerCount() > 0 && !IsLevelLocked(number)) {
        LevelSelected.Raise(*this, LevelReachedEventArgs{.Number = number});
    }
    if (!IsConfirmationEnabled) GoToLevel(number);
}

void LevelsMap::GoToLevel(std::int32_t number) {
    MapLevel* target = GetLevel(number);
    const bool walk = TranslationType == tessera::TranslationType::Walk;
    if (IsLevelLocked(number) || !target) {
        Log::Warning(
            std::string(walk ? "Can't go to locked level number " : "Can't jump to locked level number ") +
            std::to_string(number) + ".");
        return;
    }
    // Walking needs a mover and a pivot at both ends; if one is missing, the character jumps and
    // arrives at once.
    if (!walk || !WaypointsMover || !CharacterLevel || !CharacterLevel->PathPivot || !target->PathPivot) {
        PutCharacterAt(*target);
        Reached(*target);
        return;
    }
    // Held as a Ref and tested on arrival, because the marker may be gone by the time the walk
    // ends.
    Ref<MapLevel> destination(target);
    WaypointsMover->Move(CharacterLevel->PathPivot->transform().position(),
                         target->PathPivot->transform().position(), [this, destination] {
                             if (destination) Reached(*destination);
                         });
}

MapLevel* LevelsMap::GetLevel(std::int32_t number) const {
    const auto found = std::find_if(maps.begin(), maps.end(), [number](const Ref<MapLevel>& marker) {
        return marker && marker->Number == number;
    });
    return found == maps.end() ? nullptr : found->get();
}

void LevelsMap::PutCharacterAt(MapLevel& level) {
    if (WaypointsMover && level.PathPivot)
        WaypointsMover->transform().SetPosition(level.PathPivot->transform().position());
}

void LevelsMap::Reached(MapLevel& level) {
    // Updated before the event, so a listener that reads CharacterLevel sees the level just
    // reached.
    CharacterLevel = &level;
    if (!level.SceneName.empty()) world().LoadScene(level.SceneName);
    LevelReached.Raise(*this, LevelReachedEventArgs{.Number = level.Number});
}

}  // namespace tessera
