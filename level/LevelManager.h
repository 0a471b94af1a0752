#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/IdleSqueezes.h"
#include "level/NamedObjectLookup.h"
#include "level/cascade/CascadeBookkeeping.h"
#include "level/goals/LevelGoals.h"
#include "level/grid/LevelGrid.h"
#include "level/input/InputGate.h"
#include "level/limits/LevelLimits.h"
#include "model/FindSeparating.h"
#include "model/GameState.h"
#include "model/ItemsTypes.h"
#include "model/LevelDefinition.h"
#include "model/SquareTypes.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObjectHandle.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WorldEvent.h"
#include "platform/engine/WorldLocal.h"
#include "platform/engine/WorldPointer.h"

namespace tessera {

class BoostIcon;
class CombineManager;
class Item;
class Square;

// The level controller: one per game scene, reachable as THIS (and Instance). Its state
// is held by its parts, each with a header of its own: the level's definition and its
// cells (LevelGrid), the goal and score counts (LevelGoals), the game state and the
// level's end (LevelLimits), the move's and the cascade's bookkeeping
// (CascadeBookkeeping) and the input gate (InputGate). A file that needs one part
// includes and takes only that part; the controller is the face the rules call.
class LevelManager : public Behaviour,
                     public LevelGrid,
                     public LevelGoals,
                     public LevelLimits,
                     public CascadeBookkeeping,
                     public InputGate {
public:
    LevelManager();
    ~LevelManager() override;

    // Both names refer to the one controller of the current world's game.
    static inline WorldPointer<LevelManager> THIS{"LevelManager::THIS"};
    static inline WorldPointer<LevelManager> Instance{"LevelManager::Instance"};
    // Score of the level being played; raised only through PopupScore.
    static inline WorldLocal<std::int32_t> Score{"LevelManager::Score"};

    // Game-state notifications, each world its own.
    static inline WorldEvent<> OnMapState{"LevelManager::OnMapState"};
    static inline WorldEvent<> OnEnterGame{"LevelManager::OnEnterGame"};
    static inline WorldEvent<> OnLevelLoaded{"LevelManager::OnLevelLoaded"};
    static inline WorldEvent<> OnMenuPlay{"LevelManager::OnMenuPlay"};
    static inline WorldEvent<> OnMenuComplete{"LevelManager::OnMenuComplete"};
    static inline WorldEvent<> OnStartPlay{"LevelManager::OnStartPlay"};
    static inline WorldEvent<> OnWin{"LevelManager::OnWin"};
    static inline WorldEvent<> OnLose{"LevelManager::OnLose"};

    // --- Scene settings ---------------------------------------------------------------
    std::string itemPrefab = "Prefabs/Item";
    std::string squarePrefab = "Prefabs/Square";
    std::string squareSprite = "cell/0";
    std::string squareSprite1 = "cell/1";
    std::string outline1 = "outline/edge";
    std::string outline2 = "outline/inner_corner";
    std::string outline3 = "outline/outer_corner";
    std::string blockPrefab = "Prefabs/Block";
    std::string wireBlockPrefab = "Prefabs/WireBlock";
    std::vector<std::string> wireblockTexs;
    std::string solidBlockPrefab = "Prefabs/SolidBlock";
    std::string undesroyableBlockPrefab = "Prefabs/UndestroyableBlock";
    std::string thrivingBlockPrefab = "Prefabs/ThrivingBlock";
    std::string bombPrefab = "Prefabs/Bomb";
    std::vector<std::string> bombTexs;
    GameObjectHandle lifeShop;
    GameObjectHandle GameField;
    bool shopEnabled = false;

    // --- Boost state ------------------------------------------------------------------
    std::int32_t BoostColorfullBomb = 0;
    std::int32_t BoostPackage = 0;
    std::int32_t BoostStriped = 0;
    Ref<BoostIcon> emptyBoostIcon;
    Ref<BoostIcon> activatedBoost;
    // Every boost button of the play screen; InGameBoosts names the two limit ones among them.
    std::vector<Ref<BoostIcon>> InGameBoostIcons;

    // --- Level data and goal display --------------------------------------------------
    static constexpr int kExplosionPoolSize = 20;
    std::array<GameObjectHandle, kExplosionPoolSize> itemExplPool{};
    std::string stripesEffect = "Prefabs/Effects/StripesEffect";
    GameObjectHandle star1Anim;
    GameObjectHandle star2Anim;
    GameObjectHandle star3Anim;
    GameObjectHandle snowParticle;
    std::vector<Color> scoresColors;
    std::vector<Color> scoresColorsOutline;
    std::vector<std::string> ingrediendSprites;
    std::vector<std::string> targetDiscriptions;
    GameObjectHandle ingrObject;
    GameObjectHandle blocksObject;
    GameObjectHandle scoreTargetObject;
    GameObjectHandle bombsTargetObject;

    // --- Runtime state ----------------------------------------------------------------
    std::vector<GameObjectHandle> gratzWords;
    GameObjectHandle Level;
    GameObjectHandle LevelsMapGO;
    std::array<GameObjectHandle, 2> InGameBoosts{};
    std::int32_t passLevelCounter = 0;
    std::int32_t currentLevel = 1;
    bool levelLoaded = false;
    // Why the last load left levelLoaded false ("Levels/7:9: ..."); empty after a good one.
    std::string levelLoadFault;
    // The pieces whose idle squeeze is running.
    IdleSqueezes idleSqueezes;
    std::string doubleBlock = "block/double";
    std::unique_ptr<CombineManager> combineManager;

    // --- Properties -------------------------------------------------------------------
    using LevelLimits::gameStatus;
    // Writing the state runs the entry actions of the new one.
    void gameStatus(GameState state);
    BoostIcon* ActivatedBoost() const;
    void ActivatedBoost(BoostIcon* boost);
    // Every play-screen boost button but the armed one shows its lock; and back.
    void LockBoosts();
    void UnLockBoosts();

    // --- Level loading and states -----------------------------------------------------
    void LoadLevel();
    void LoadDataFromLocal(int level);
    void ProcessGameDataFromString(const std::string& text);
    // Tells the player the level cannot be played, and why (LevelErrorMenu).
    void ShowLevelLoadFault() const;
    void MenuPlayEvent();
    GameObject* GetExplFromPool();

    // --- Board construction -----------------------------------------------------------
    void GenerateLevel();
    Square* CreateSquare(int col, int row, int blockStack, int obstacleStack, bool chessColor);
    void CreateObstacles(int col, int row, int blockStack, int obstacleStack, Square& cell,
                         SquareTypes type = SquareTypes::NONE);
    void GenerateOutline();
    void SetOutline(int col, int row, float zRot);
    GameObject* CreateOutline(Square& cell);
    void AnimateField(Vector3 pos);
    Vector2 GetPosition(const Square& cell) const;
    Vector2 GetPosition(const Item& piece) const;
    std::vector<Square*> GetBottomRow() const;

    // --- Matching ---------------------------------------------------------------------
    std::vector<PieceList> GetMatches(FindSeparating separating = FindSeparating::NONE, int matches = 3);

    // --- Destruction and board queries ------------------------------------------------
    void DestroyDoubleBomb(int col);
    void SetTypeByColor(int p, ItemsTypes nextType);
    void DestroyItems(bool withoutEffects = false);
    void StrippedShow(GameObject& obj, bool horrizontal);
    PieceList GetItemsAround(const Square& square) const;
    PieceList GetRow(int row) const;
    PieceList GetColumn(int col) const;
    std::vector<Square*> GetRowSquaresObstacles(int row) const;
    std::vector<Square*> GetColumnSquaresObstacles(int col) const;
    PieceList GetAllExtaItems() const;

    // --- Cascade ----------------------------------------------------------------------
    void FallingDown();
    void FindMatchDelay();
    void FindMatches();
    void GenerateNewItems(bool falling = true);
    void CheckItemsPositions();
    bool IsAllDestoyFinished() const;
    bool IsAllItemsFallDown() const;
    PieceList GetItems() const;
    PieceList GetRandomItems(int count);
    // Ingredients that reached the bottom row leave the board.
    void CheckIngredient();

    // --- Timed bombs and ingredients --------------------------------------------------
    // A new bomb's countdown: bombsMinTurnstillExplode to bombsMaxTurnstillExplode.
    int bombsRandomTurnstillExplode() const;
    // The board may take one more bomb: enough are still to clear and there is room.
    bool CanInstantiateBomb() const;
    // A bomb left the board of a bomb level: it counts as cleared and is replaced.
    void OnBombRemoved();
    // The ingredient pieces of goal slot i.
    PieceList GetIngredients(int i) const;

    // --- Regeneration -----------------------------------------------------------------
    void NoMatches();
    void ReGenLevel();
    void RegenMatches(bool onlyFallingMode);
    // Places the pre-game boosts chosen for this level.
    void SetPreBoosts();

    // --- Goals and score --------------------------------------------------------------
    void PopupScore(int value, Vector3 pos, int color);
    // The score bar shows Score against the third star's threshold.
    void UpdateBar();
    // Stars earned so far; they never fall within a level.
    void CheckStars();
    void CheckCollectedTarget(GameObject& obj);
    // Starts the win/lose decision of a settled board.
    void CheckWinLose();
    // The last move has run its course: its cascade, its specials and its collected copies
    // have all ended, so a limit that ran out may now decide the level.
    bool MoveHasEnded() const;
    // Whether the level's goal other than score is met; a score goal is never met early.
    bool IsGoalMet() const;
    // Sets up the goal panels of the level just built.
    void InitTargets();
    // Places the timed bombs of a bomb level once the board is filled.
    void RandomBombs();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    // Steps the pieces' idle squeezes.
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void RunEntryActions(GameState state);
    void PrepareGame();
    void InitLevel();
    void EnableMap(bool enable);
    Routine TimeTick();
    Routine ReleaseExplosion(GameObjectHandle explosion);
    Routine DestroyDoubleBombSweep(int firstCol, int step, bool startsCascade);
    Routine FallingDownCor();
    Routine FindMatchDelayCor();
    Routine NoMatchesCor();
    Routine RegenMatchesCor(bool onlyFallingMode);
    Routine RandomBombsCor();
    void HandleTouchDown();
    void HandleTouchUp();
    void HandleDeveloperKeys();
    void HandleBackKey();
    // The piece whose collider holds the pointer, and the pointer's board-space position.
    Item* PieceUnderPointer(Vector3& pointer) const;
    // Arms a tap boost's effect on the piece's cell and spends the boost.
    void StartBoostEffect(Item& piece, std::string_view clip, std::string_view effect);
    // Reads a level text into this controller; an error line names the resource on failure.
    void ProcessLevelText(const std::string& text, const std::string& resource);
    // A menu under a root canvas ("CanvasGlobal", "Canvas"), shown or hidden.
    GameObject* FindMenu(std::string_view canvas, std::string_view menu) const;
    void ShowMenu(std::string_view canvas, std::string_view menu);
    Routine PreWinAnimationsCor();

    RoutineHandle timeTick_;
    // Asked for at every points popup.
    NamedObjectLookup scoreBar_{"ProgressBar"};
    NamedObjectLookup scoreCanvas_{"CanvasScore"};
};

}  // namespace tessera
