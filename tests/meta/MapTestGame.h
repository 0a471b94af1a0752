/*
 * Builds a game with a login record and kMarkers levels, and gives tests short ways to read and
 * change the map. The accessors go through the static LevelsMap::_instance and
 * LoginHandler::Instance, so two MapGames alive together would not be kept apart.
 */
#pragma once

#include <string>
#include <vector>

#include "account/LoginHandler.h"
#include "meta/map/LevelsMap.h"
#include "meta/map/MapLevel.h"
#include "meta/map/WaypointsMover.h"
#include "platform/engine/GameObject.h"
#include "tests/support/GameFixture.h"

namespace tessera {

inline constexpr int kMarkers = 5;
// Without a MODE line, and with 0 as the first LIMIT number, this is a level limited by moves.
inline constexpr const char* kLevelText =
    "SIZE 3/3\nLIMIT 0/20\nSTARS 100/200/300\n10 10 10\n10 10 10\n10 10 10\n";

// The game on its map with a player record and five shipped levels.
class MapGame {
public:
    // Level n reads texts[n - 1] when given, else a plain score level.
    explicit MapGame(std::vector<std::string> texts = {})
        : game(1, [&texts](GameFixture& fixture) {
              fixture.world.CreateGameObject("LoginHandler")->AddComponent<LoginHandler>();
              for (int number = 1; number <= kMarkers; ++number) {
                  // Levels count from 1 and texts from 0: with three texts, level 3 reads texts[2]
                  // and level 4 gets kLevelText.
                  const auto index = static_cast<std::size_t>(number - 1);
                  fixture.AddLevel(number, index < texts.size() ? texts[index] : kLevelText);
              }
          }) {}

    // The live record: writing to it changes the player's progress, which the markers then follow.
    OrderedMap<User::Level>& levels() const { return *LoginHandler::Instance->user.level; }
    LevelsMap& map() const { return *LevelsMap::_instance; }
    MapLevel& marker(int number) const { return *map().GetLevel(number); }
    bool Locked(int number) const { return marker(number).Lock->activeSelf(); }
    bool StarShown(int number, int star) const {
        // Star must be 1 to 3, as the index is not checked.
        const GameObjectHandle stars[] = {marker(number).Star1, marker(number).Star2, marker(number).Star3};
        return stars[star - 1]->activeSelf();
    }
    Vector3 CharacterPosition() const { return map().WaypointsMover->transform().position(); }
    Vector3 PivotOf(int number) const { return marker(number).PathPivot->transform().position(); }
    // Matches whole lines only, at any of the three log levels.
    bool Logged(const std::string& line) const {
        for (LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
            for (const std::string& logged : game.LogLines(level)) {
                if (logged == line) return true;
            }
        }
        return false;
    }
    void Frame() { game.RunFor(GameFixture::kFrameSeconds); }

    GameFixture game;
};

}  // namespace tessera
