#pragma once

#include <vector>

#include "board/Item.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace tessera {

class LevelGrid;
class LevelManager;
class World;

// Watches a bot's game frame by frame from an object of its own, kept across scene loads:
// how long it is played in game time, how the limit and the goal stand when play stops
// (the level won, failed, or a bomb gone off; after a continue, the last stop counts) and,
// when asked, which cells pieces are cleared on and where the goal is left at the end.
class BotWatch : public Behaviour {
public:
    struct Stop {
        bool happened = false;
        int limitLeft = 0;
        int goalLeft = 0;
        int score = 0;
        bool bombWentOff = false;
    };

    static BotWatch& Attach(World& world, bool watchCells);

    // Takes in how the level stands after the last frame: a level that ends at the end of a
    // frame, with nothing run after it, has stopped too.
    void Finish();

    // Game seconds in the Playing state.
    double playSeconds() const { return playSeconds_; }
    const Stop& lastStop() const { return stop_; }
    // Per cell (row by row), pieces that began to be destroyed on it; empty unless watched.
    const std::vector<int>& cleared() const { return cleared_; }
    // Per cell, what is left there of the goal at the last stop (see GoalLeftOn).
    const std::vector<int>& goalLeftCells() const { return goalLeftCells_; }

protected:
    void Update() override;

private:
    void NoteStop(const LevelManager& level);
    void WatchCells(const LevelGrid& level);
    // What of the goal stands on the cell: its block layers, its ingredient, its bomb, its
    // piece of a colour still to collect.
    static int GoalLeftOn(const LevelGrid& level, int col, int row);

    bool watchCells_ = false;
    bool playing_ = false;
    double playSeconds_ = 0.0;
    Stop stop_;
    std::vector<int> cleared_;
    std::vector<int> goalLeftCells_;
    // Per cell, the piece it held at the last frame, and whether there was one: a piece
    // destroyed since reads as none.
    std::vector<Ref<Item>> lastPieces_;
    std::vector<bool> lastPiecesLive_;
};

}  // namespace tessera
