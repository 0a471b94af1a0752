#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "hints/HintBoard.h"
#include "hints/MovePattern.h"
#include "model/CombineType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WorldPointer.h"

namespace tessera {

class Item;

// The hint finder: while the player is idle it looks for one swap that makes a line of
// three and lets the pieces of that swap play their "tip" animation. Finding no swap at
// all is the game's test for a dead board, which it answers with the no-move reshuffle.
class AI : public Behaviour {
public:
    static inline WorldPointer<AI> THIS{"AI::THIS"};

    // A hint display has begun since the last search began its scan.
    bool gotTip = false;
    // Set by every search after its first wait, cleared by the cascade when it starts.
    bool allowShowTip = false;
    // The move count when the running display began.
    std::int32_t tipID = 0;
    // Hint displays running; all but one end at once.
    std::int32_t corCount = 0;
    // The pieces of the move being tested or found, the moving piece first; none before
    // the first scan.
    std::optional<std::vector<Ref<Item>>> nextMoveItems;
    // The way the moving piece travels into the target cell (zero while a cell is tested).
    Vector3 vDirection;
    CombineType combineType = CombineType::LShape;
    Ref<Item> tipItem;

    // The pieces of the move found (empty before the first scan).
    const std::vector<Ref<Item>>& GetCombine() const;

    // The search, started whenever play may have changed the board: waits, scans, and
    // shows the move found or starts the reshuffle.
    Routine CheckPossibleCombines();
    // One scan of the board, within the frame: whether a move exists; when it does,
    // tipItem, vDirection, combineType and nextMoveItems describe it.
    bool FindMove();
    // Shows the pieces' hint unless another display is running.
    void showTip(std::vector<Ref<Item>> list);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Routine showTipCor(std::vector<Ref<Item>> list);
    void AimTip(const std::vector<Ref<Item>>& list, Vector3 toward) const;
    void RestartSearch();
    // Appends the cell's piece when it has colour c; a moving piece must not be caged.
    void CheckSquare(const HintCell* cell, int c, bool moveThis);
    const HintCell* CellAt(int row, int col, CellOffset offset) const;
    bool TryLinePattern(const MovePattern& pattern, int row, int col, int c);
    bool TryGap(int row, int col, int c);
    // Three of the target's four neighbours hold colour c, as every gap move needs.
    bool GapHasThreeOfColor(int row, int col, int c) const;

    HintBoard board_;
    // The board size the pattern bounds use, read when the scan begins.
    int maxRow = 0;
    int maxCol = 0;
};

}  // namespace tessera
