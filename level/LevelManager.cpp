/*
 * Steers a level from the map to its end through one setter: gameStatus stores the new state and
 * runs its entry actions, which may themselves set a further state before they return. PrepareGame
 * clears the last level's counts and loads the next level, and WaitForPopup builds the board from
 * what was loaded, so the two must come in that order. On a timed level a once-a-second routine
 * then lowers Limit while the state is Playing. Screens are opened by name under a root canvas,
 * and the events raised along the way tell the rest of the game.
 */
#include "level/LevelManager.h"

#include "board/CombineManager.h"
#include "hints/AI.h"
#include "meta/map/LevelsMap.h"
#include "meta/settings/InitScript.h"
#include "meta/settings/MusicBase.h"
#include "meta/settings/SoundBase.h"
#include "meta/settings/StoredSettings.h"
#include "platform/ISettingsStore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr int kMapTrack = 0;
constexpr int kLevelTrack = 1;

void RestartMusic(int track) {
    if (MusicBase::Instance) MusicBase::Instance->RestartTrack(track);
}

}  // namespace

LevelManager::LevelManager() = default;
LevelManager::~LevelManager() = default;

void LevelManager::Awake() {
    // Made before THIS and Instance are set, so code that reaches the controller through them
    // finds its CombineManager in place.
    combineManager = std::make_unique<CombineManager>();
    THIS = this;
    Instance = this;
}

void LevelManager::Start() {
    gameStatus(GameState::Map);
    // The explosions are made up front with their picture switched off. A slot whose template
    // could not be made stays empty, so users of the pool must test the handle.
    for (GameObjectHandle& slot : itemExplPool) {
        GameObject* explosion = world().Instantiate("Prefabs/Effects/ItemExpl", transform().position());
        if (!explosion) continue;
        if (auto* picture = explosion->GetComponentInChildren<SpriteRenderer>(true)) picture->enabled(false);
        slot = explosion->handle();
    }
    // Zeroed after the Map state is entered: with OpenLevelTest set, that entry has already run
    // PrepareGame and counted a level, which is not to count here.
    passLevelCounter = 0;
}

void LevelManager::FixedUpdate() { idleSqueezes.Step(); }

void LevelManager::OnDestroy() {
    // Cleared only while they still point here, so a controller that has since taken over the
    // names keeps them.
    if (THIS == this) THIS = nullptr;
    if (Instance == this) Instance = nullptr;
}

void LevelManager::gameStatus(GameState state) {
    // Stored before the entry actions, because those read GameStatus and may call this setter
    // again. After such a nested call the inner state stands, so nothing may write the outer one
    // again afterwards.
    GameStatus = state;
    // A tap fast-forwards the closing sequence only: whatever comes next runs at its pace.
    if (state != GameState::PreWinAnimations) world().SetFramesPerStep(1);
    InitScript::Instance().CheckAdsEvents(state);
    RunEntryActions(state);
}

void LevelManager::RunEntryActions(GameState state) {
    ISettingsStore& settings = *world().services().settings;
    switch (state) {
        case GameState::Map: {
            if (StoredSettings::Read(settings, StoredSettings::OpenLevelTest) > 0) {
                // Cleared (and flushed) before preparing, so a level that comes back to the
                // map cannot send the game round again.
                StoredSettings::Write(settings, StoredSettings::OpenLevelTest, 0);
                gameStatus(GameState::PrepareGame);
            } else {
                RestartMusic(kMapTrack);
                EnableMap(true);
                OnMapState.Raise();
                if (auto* map = world().FindObjectOfType<LevelsMap>()) map->SetCameraToCharacter();
            }
            const int rateEvery = InitScript::Instance().ShowRateEvery;
            // passLevelCounter counts the levels prepared since Start. With ShowRateEvery at 3 the
            // question comes at counts 3, 6 and 9 until Rated is set. The test for at least 1
            // keeps the first map visit (count 0) from asking, and the test on rateEvery avoids a
            // division by zero.
            if (passLevelCounter >= 1 && rateEvery >= 1 && passLevelCounter % rateEvery == 0 &&
                StoredSettings::Read(settings, StoredSettings::Rated) == 0) {
                InitScript::Instance().ShowRate();
            }
            break;
        }
        case GameState::PrepareGame:
            ++passLevelCounter;
            RestartMusic(kLevelTrack);
            PrepareGame();
            break;
        case GameState::Playing:
            // Undoes the zero time scale that Pause sets, so leaving a pause goes through this
            // state.
            world().time().SetTimeScale(1.0f);
            // The search for possible combines is started on the AI object rather than on this
            // controller, and again at each entry to Playing.
            if (AI::THIS) AI::THIS->StartCoroutine(AI::THIS->CheckPossibleCombines());
            break;
        case GameState::GameOver:
            ShowMenu("CanvasGlobal", "MenuFailed");
            OnLose.Raise();
            break;
        case GameState::Pause:
            world().time().SetTimeScale(0.0f);
            break;
        case GameState::PreWinAnimations:
            StartCoroutine(PreWinAnimationsCor());
            break;
        case GameState::Win: {
            InitScript& economy = InitScript::Instance();
            economy.AddGems(1);
            if (!economy.losingLifeEveryGame) economy.AddLife(1);
            OnMenuComplete.Raise();
            LevelsMap::CompleteLevelInternal(currentLevel, stars, Score);
            ShowMenu("CanvasGlobal", "MenuComplete");
            if (SoundBase::Instance) SoundBase::Instance->PlayOneShot(SoundBase::Instance->complete);
            OnWin.Raise();
            break;
        }
        case GameState::WaitForPopup:
            InitLevel();
            OnLevelLoaded.Raise();
            break;
        case GameState::PreFailed:
            ShowMenu("CanvasGlobal", "PreFailed");
            break;
        default:
            break;
    }
}

void LevelManager::PrepareGame() {
    // Disarms a boost left over from the last level. The state is PrepareGame by now, not Playing,
    // so the boost is not spent.
    ActivatedBoost(nullptr);
    Score = 0;
    moveID = 0;
    stars = 0;
    currentBombsToWinGame = 0;
    currentBombsActive = 0;
    bombGoingOff = false;
    copiesInFlight = 0;
    ingredientFly = false;
    for (GameObjectHandle panel :
         {blocksObject, ingrObject, scoreTargetObject, star1Anim, star2Anim, star3Anim}) {
        if (panel) panel->SetActive(false);
    }
    collectItems = {};
    ingrTarget = {};
    ingrCountTarget = {};
    TargetBlocks(0);
    EnableMap(false);
    if (GameField) {
        // Moved back to the origin before its position is read: CreateSquare uses
        // firstSquarePosition as the offset of the first cell, and the place the last board slid
        // to would shift the whole grid.
        GameField->transform().SetPosition(Vector3::zero());
        firstSquarePosition = GameField->transform().position().xy();
    }
    // Empties the grid for the time of loading; GenerateLevel sizes it again from the loaded
    // level.
    squaresArray.assign(static_cast<std::size_t>(maxRows * maxCols), Ref<Square>{});

    LoadLevel();
    if (!levelLoaded) {
        // Never an empty play screen: the player is told why and stays on the map.
        gameStatus(GameState::Map);
        ShowLevelLoadFault();
        return;
    }

    // Counts layers, not cells, as CreateSquare gives a double block two of them: three single and
    // two double blocks make a target of 7. The count starts from the zero set above.
    for (const SquareBlocks& record : levelSquaresFile) {
        if (record.obstacle == SquareTypes::BLOCK) TargetBlocks(TargetBlocks() + 1);
        if (record.obstacle == SquareTypes::DOUBLEBLOCK) TargetBlocks(TargetBlocks() + 2);
    }
    ShowMenu("Canvas", "PrePlay");
    const bool movesLevel = limitType == LIMIT::MOVES;
    // The first button belongs to levels limited by moves, the second to timed ones, so one of the
    // two is shown.
    if (InGameBoosts[0]) InGameBoosts[0]->SetActive(movesLevel);
    if (InGameBoosts[1]) InGameBoosts[1]->SetActive(!movesLevel);
    OnEnterGame.Raise();
}

void LevelManager::InitLevel() {
    // The cells have to exist before the outline, the pieces and the goal panels are set up. The
    // field is activated last, when the board is complete.
    GenerateLevel();
    GenerateOutline();
    ReGenLevel();
    if (limitType == LIMIT::TIME) {
        // A countdown left from the level before would tick a second time each second.
        StopCoroutine(timeTick_);
        timeTick_ = StartCoroutine(TimeTick());
    }
    InitTargets();
    if (GameField) GameField->SetActive(true);
}

// Runs from the building of the board until the state is Map, looking once a second. Other states
// such as Pause do not end it; they merely leave Limit as it is.
Routine LevelManager::TimeTick() {
    while (true) {
        // A bomb going off has ended the level already; the offer's extra time is not eaten.
        if (GameStatus == GameState::Playing && limitType == LIMIT::TIME && !bombGoingOff) {
            --Limit;
            // The win or lose decision needs a board at rest. While pieces fall, the second is
            // still taken off but the decision is left for a later pass.
            if (IsAllItemsFallDown()) CheckWinLose();
        }
        // Tested before the wait, so a change to Map made by the check above ends the routine
        // without another second.
        if (GameStatus == GameState::Map) co_return;
        co_await WaitForSeconds{1.0f};
    }
}

void LevelManager::MenuPlayEvent() { OnMenuPlay.Raise(); }

GameObject* LevelManager::FindMenu(std::string_view canvas, std::string_view menu) const {
    // Only root objects are compared, and the first one with the canvas name settles the result,
    // even when the menu is not found under it.
    for (GameObject* root : world().rootObjects()) {
        if (root->name() == canvas) return root->Find(menu);
    }
    return nullptr;
}

void LevelManager::ShowMenu(std::string_view canvas, std::string_view menu) {
    // A canvas or menu that is absent is passed over, and the state change that asked for it goes
    // on.
    if (GameObject* found = FindMenu(canvas, menu)) found->SetActive(true);
}

}  // namespace tessera
