#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "board/BoardDump.h"
#include "board/BoardTemplates.h"
#include "board/EffectTemplates.h"
#include "board/Item.h"
#include "board/ItemTemplate.h"
#include "board/Square.h"
#include "level/LevelFileReader.h"
#include "level/LevelManager.h"
#include "meta/settings/SoundBase.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/MemoryLog.h"
#include "platform/engine/MemoryResources.h"
#include "platform/engine/MemorySettingsStore.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldScope.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/TestLevelText.h"

namespace tessera::testing {

// A built board for tests: a small world holding the level controller, the board node
// "GameField" and the board, piece and effect templates. The level text decides the cells
// and obstacles, a board dump (BoardDump) the pieces; no pieces are generated otherwise.
// The constructor runs the slide-in to its end, so a test starts in Playing with every
// piece on its cell. Unlike the whole scene (GameFixture) there is no hint search, which
// would reshuffle a small test board that has no move left:
//
//     BoardFixture board("SIZE 3/3\nCOLOR LIMIT 4\n10 10 10\n10 40 10\n10 10 10",
//                        "0 1 2\n"
//                        "1 . 0\n"
//                        "2h 3 3");
//     board.cell(1, 1).DestroyBlock();
class BoardFixture {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // `testLevel` is completed as CompleteTestLevel says.
    explicit BoardFixture(std::string_view testLevel, std::string_view dump = {}, std::uint64_t seed = 1) {
        const std::string levelText = CompleteTestLevel(testLevel);
        Services services;
        services.log = &log_;
        services.resources = &resources_;
        services.settings = &settings_;
        services.audio = &audio_;
        resources_.Add("Levels/1", levelText);
        world_ = std::make_unique<World>(services);
        scope_ = std::make_unique<WorldScope>(*world_);
        world_->random().Seed(seed);
        RegisterBoardTemplates(*world_);
        RegisterItemTemplate(*world_);
        RegisterEffectTemplates(*world_);

        GameObject* sound = world_->CreateGameObject("SoundBase");
        sound->AddComponent<AudioSource>();
        sound->AddComponent<SoundBase>();
        GameObject* board = world_->CreateGameObject("GameField");
        level_ = &world_->CreateGameObject("LevelManager")->AddComponent<LevelManager>();
        level_->GameField = board->handle();
        LevelManager::THIS = level_;
        LevelManager::Instance = level_;
        // The controller starts (in Map, which hides the board) before the board is built.
        world_->Step(kFrame);
        board->SetActive(true);
        board->transform().localPosition = Vector3::zero();
        level_->firstSquarePosition = Vector2::zero();

        if (const auto fault = LevelFileReader::ProcessGameDataFromString(levelText, *level_, "Levels/1")) {
            ADD_FAILURE() << "level text refused: " << fault->ToString();
            return;
        }
        level_->levelLoaded = true;
        LevelManager::Score = 0;
        level_->GenerateLevel();
        level_->GenerateOutline();
        if (!dump.empty()) Load(dump);
        if (!RunUntil([this] { return level_->gameStatus() == GameState::Playing; }, 2.0f)) {
            ADD_FAILURE() << "the board never reached Playing";
        }
    }

    ~BoardFixture() {
        scope_.reset();
        world_.reset();
        if (LevelManager::THIS == level_) LevelManager::THIS = nullptr;
        if (LevelManager::Instance == level_) LevelManager::Instance = nullptr;
    }

    BoardFixture(const BoardFixture&) = delete;
    BoardFixture& operator=(const BoardFixture&) = delete;

    World& world() { return *world_; }
    LevelManager& level() { return *level_; }
    MemoryLog& log() { return log_; }
    MemorySettingsStore& settings() { return settings_; }
    // The clips played so far, in order.
    RecordingAudio& audio() { return audio_; }

    Square& cell(int col, int row) {
        Square* found = level_->GetSquare(col, row);
        if (found == nullptr) {
            throw std::out_of_range("no cell (" + std::to_string(col) + ", " + std::to_string(row) + ")");
        }
        return *found;
    }
    Item* piece(int col, int row) { return cell(col, row).item.get(); }

    // The object's component of that kind; a missing one fails the test.
    template <class T>
    static T& Require(const GameObject* object) {
        T* found = object != nullptr ? object->GetComponent<T>() : nullptr;
        if (found == nullptr)
            throw std::runtime_error("missing component on " + (object ? object->name() : "no object"));
        return *found;
    }

    // Replaces the pieces; a refused dump fails the test.
    void Load(std::string_view dump) {
        if (const auto fault = BoardDump::Load(*level_, dump))
            ADD_FAILURE() << "dump refused: " << fault->ToString();
    }
    std::string Dump() const { return BoardDump::Write(*level_); }

    void Step() { world_->Step(kFrame); }
    void RunFor(float seconds) { world_->RunFor(seconds, kFrame); }
    bool RunUntil(const std::function<bool()>& condition, float limitSeconds) {
        return world_->RunUntil(condition, limitSeconds, kFrame);
    }

private:
    MemoryLog log_;
    MemoryResources resources_;
    MemorySettingsStore settings_;
    RecordingAudio audio_;
    std::unique_ptr<World> world_;
    std::unique_ptr<WorldScope> scope_;
    LevelManager* level_ = nullptr;
};

}  // namespace tessera::testing
