/*
 * Picks the goal picture of a marker from its level's data. OnEnable takes the number from the
 * parent's name, settles goal and limit, and starts a short wait after which the sprite is set.
 */
#include "meta/map/MapTargetIcon.h"

#include <optional>

#include "level/LevelFileMapIcon.h"
#include "level/LevelFileReader.h"
#include "meta/map/LevelNumberInName.h"
#include "platform/IResources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/WaitForSeconds.h"
#include "platform/engine/World.h"

namespace tessera {

void MapTargetIcon::OnEnable() {
    const GameObject* marker = gameObject().parent();
    num = marker ? LevelNumberInName(marker->name()) : 0;
    tar = Target::SCORE;
    limitType = LIMIT::MOVES;
    if (const std::optional<LevelFileMapIcon> icon = ReadIcon()) {
        // A field the file does not give keeps the default set above: a score goal, limited by
        // moves.
        tar = icon->target.value_or(tar);
        limitType = icon->limitType.value_or(limitType);
    }
    StartCoroutine(ShowAfterDelay());
}

void MapTargetIcon::KnowIcon(std::int32_t number, const LevelFileMapIcon& icon) {
    known_ = icon;
    knownNumber_ = number;
}

std::optional<LevelFileMapIcon> MapTargetIcon::ReadIcon() const {
    // The number is compared because the handed-over icon is valid for that level alone; another
    // number falls through to the file.
    if (known_ && knownNumber_ == num) return known_;
    const BoundedText file = world().services().resources->LoadTextUpTo("Levels/" + std::to_string(num),
                                                                        LevelFileReader::kMaxFileBytes);
    if (!file.text) return std::nullopt;
    return ReadMapIcon(*file.text);
}

Routine MapTargetIcon::ShowAfterDelay() {
    co_await WaitForSeconds{kShowDelaySeconds};
    // A time limit outranks the goal, so a timed level shows entry 5 whatever its target; an entry
    // beyond the list leaves the picture unchanged.
    const std::size_t entry = limitType == LIMIT::TIME ? kTimeSprite : static_cast<std::size_t>(tar);
    auto* picture = gameObject().GetComponent<SpriteRenderer>();
    if (picture && entry < targetSprite.size()) picture->sprite = targetSprite[entry];
}

}  // namespace tessera
