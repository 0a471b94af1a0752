/*
 * Stores the enabled flag, then calls EnabledChanged, only when it differs.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"

namespace tessera {

void Component::enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    EnabledChanged();
}

}  // namespace tessera
