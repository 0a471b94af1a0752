#include "level/GameSceneLayout.h"

#include "level/MenuMotion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// Cells 2 / 2.75 x 1.2 units apart centre the board the controller places at
// (-columns / 2.75, rows / 2.75) for every board size, to within half a cell.
constexpr float kBoardScale = 0.682f;

}  // namespace

void GameSceneLayout::Apply(World& world) {
    DressBoard(world);
    if (GameObject* scores = world.Find("CanvasScore")) scores->SetTag("WorldCanvas");
    GameObject* level = world.Find("Level");
    if (GameObject* levelCanvas = level != nullptr ? level->Find("Canvas") : nullptr) {
        if (GameObject* panel = levelCanvas->Find("Panel")) DressTopBar(*panel);
        DressBottomBar(*levelCanvas);
        DressPauseButton(world, *levelCanvas);
    }
    if (GameObject* canvas = world.Find("Canvas")) DressCompletionCaptions(*canvas);
    if (GameObject* map = world.Find("LevelsMap")) DressMap(*map);
    DressMenus(world);
    MenuMotion::Apply(world);
}

void GameSceneLayout::DressBoard(World& world) {
    GameObject* board = world.Find("GameField");
    if (board != nullptr) board->transform().localScale = {kBoardScale, kBoardScale, 1.0f};
}

}  // namespace tessera
