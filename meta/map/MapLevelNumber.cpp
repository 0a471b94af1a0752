/*
 * Fills the label once, at Start, from the name of the object two levels up; if that object or the
 * TextLabel is absent, the text stays as it was.
 */
#include "meta/map/MapLevelNumber.h"

#include <string>

#include "meta/map/LevelNumberInName.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TextLabel.h"

namespace tessera {

void MapLevelNumber::Start() {
    const GameObject* parent = gameObject().parent();
    const GameObject* marker = parent ? parent->parent() : nullptr;
    auto* label = gameObject().GetComponent<TextLabel>();
    if (marker && label) label->text = std::to_string(LevelNumberInName(marker->name()));
}

}  // namespace tessera
