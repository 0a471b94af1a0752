/*
 * Checks whether a click may pass, then opens a scope on the button's world before listeners run.
 */
#include "platform/engine/Button.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/WorldScope.h"

namespace tessera {

bool Button::Click() {
    if (!interactable || !enabled() || !gameObject().activeInHierarchy()) return false;
    WorldScope scope(gameObject().world());
    onClick.Raise();
    return true;
}

}  // namespace tessera
