/*
 * Forwards a clip's named end signal to the piece, if set.
 */
#include "board/ItemAnimEvents.h"

#include "board/Item.h"

namespace tessera {

void ItemAnimEvents::Awake() {
    // Must match the name given to the explosion's TimedClip.
    RegisterOperation("SetAnimationDestroyingFinished", [this] { SetAnimationDestroyingFinished(); });
}

void ItemAnimEvents::SetAnimationDestroyingFinished() {
    if (Item* piece = item.get()) piece->SetAnimationDestroyingFinished();
}

}  // namespace tessera
