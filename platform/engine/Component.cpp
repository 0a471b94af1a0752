/*
 * Reaches the transform through the owning object and reports real changes of enabled_ to
 * subclasses.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"

namespace tessera {

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::enabled(bool value) {
    if (enabled_ == value) return;
    // Set before the hook, which reads it.
    enabled_ = value;
    EnabledChanged();
}

}  // namespace tessera
