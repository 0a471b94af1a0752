#include <algorithm>
#include <string>
#include <vector>

#include "board/Item.h"
#include "hints/AI.h"
#include "level/LevelManager.h"
#include "meta/settings/SoundBase.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr float kAnnouncementSeconds = 1.0f;
constexpr float kFadeOutSeconds = 0.5f;  // the removed pieces fade while the new ones wait
// Re-colouring normally settles in a pass or two; a level with a single colour never
// can, so the loop gives up rather than hang the game.
constexpr int kMaxRecolourPasses = 100;

void ShowNoMoreMatchesBanner(const World& world) {
    GameObject* canvas = world.Find("Canvas");
    if (GameObject* banner = canvas ? canvas->Find("NoMoreMatches") : nullptr) banner->SetActive(true);
}

// Special pieces and timed bombs are kept as they are, colour and look: only plain pieces
// take a new colour.
bool Recolourable(const Item& piece) {
    return piece.currentType == ItemsTypes::NONE && piece.NextType() == ItemsTypes::NONE;
}

// The lines that a new colour can break: those with a plain piece in them.
std::vector<LevelManager::PieceList> RecolourableLines(std::vector<LevelManager::PieceList> lines) {
    std::erase_if(lines, [](const LevelManager::PieceList& line) {
        return std::none_of(line.begin(), line.end(), [](const Item* piece) { return Recolourable(*piece); });
    });
    return lines;
}

// Gives every plain piece of every line a new colour: the first avoids the line's colour,
// the next ones that colour + 1, + 2, ...
void RecolourLines(const std::vector<LevelManager::PieceList>& lines) {
    for (const LevelManager::PieceList& line : lines) {
        int offset = 0;
        for (Item* piece : line) {
            if (!Recolourable(*piece)) continue;
            piece->GenColor(piece->color() + offset, false);
            ++offset;
        }
    }
}

}  // namespace

void LevelManager::NoMatches() { StartCoroutine(NoMatchesCor()); }

// Never while a move is under way (input locked): its swap or cascade would find its pieces
// gone; nor while a bomb goes off, its board frozen. From the announcement on, no new swap
// may start either.
Routine LevelManager::NoMatchesCor() {
    if (gameStatus() != GameState::Playing || DragBlocked() || bombGoingOff) co_return;
    DragBlocked(true);
    if (SoundBase::Instance) SoundBase::Instance->PlayOneShot(SoundBase::Instance->noMatch);
    ShowNoMoreMatchesBanner(world());
    gameStatus(GameState::RegenLevel);
    co_await WaitForSeconds{kAnnouncementSeconds};
    ReGenLevel();
}

void LevelManager::ReGenLevel() {
    itemsHided = false;
    DragBlocked(true);
    if (gameStatus() != GameState::Playing) DestroyItems(gameStatus() == GameState::RegenLevel);
    OnLevelLoaded.Raise();
    RegenMatches(false);
    OnLevelLoaded.Raise();
}

void LevelManager::RegenMatches(bool onlyFallingMode) { StartCoroutine(RegenMatchesCor(onlyFallingMode)); }

Routine LevelManager::RegenMatchesCor(bool onlyFallingMode) {
    if (gameStatus() == GameState::RegenLevel) co_await WaitForSeconds{kFadeOutSeconds};
    if (onlyFallingMode) {
        onlyFalling = true;
    } else {
        GenerateNewItems(false);
    }
    co_await WaitForFixedUpdate{};

    std::vector<PieceList> lines = RecolourableLines(GetMatches(FindSeparating::NONE, 3));
    for (int pass = 0; !lines.empty(); ++pass) {
        if (pass == kMaxRecolourPasses) {
            Log::Warning("Lines still on the board after " + std::to_string(kMaxRecolourPasses) +
                         " re-colouring passes (level " + std::to_string(currentLevel) + ", " +
                         std::to_string(colorLimit) + " colours); leaving them as they are");
            break;
        }
        RecolourLines(lines);
        lines = RecolourableLines(GetMatches(FindSeparating::NONE, 3));
    }
    co_await WaitForFixedUpdate{};

    SetPreBoosts();
    onlyFalling = false;
    if (gameStatus() == GameState::RegenLevel) gameStatus(GameState::Playing);
    if (!onlyFallingMode) dragBlocked = false;
    if (AI::THIS) AI::THIS->StartCoroutine(AI::THIS->CheckPossibleCombines());
}

}  // namespace tessera
