/*
 * Converts window points to screen points through the inherited letterbox, then passes press, move
 * and release to the same PointerPress in turn.
 */
#include "app/web/TouchPlayer.h"

namespace tessera {

TouchPlayer::TouchPlayer(World& world, int canvasWidth, int canvasHeight)
    : HintPlayer(world, canvasWidth, canvasHeight), press_(world) {}

void TouchPlayer::Press(Vector2 windowPoint) { press_.Down(Screen(windowPoint), letterbox_); }
void TouchPlayer::MoveTo(Vector2 windowPoint) { press_.Move(Screen(windowPoint), letterbox_); }
void TouchPlayer::Release(Vector2 windowPoint) { press_.Up(Screen(windowPoint), letterbox_); }

}  // namespace tessera
