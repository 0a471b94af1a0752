#include "level/PrePlay.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"

namespace tessera {

namespace {

// Collect goals' icons follow the two ingredient icons in the list.
constexpr int kCollectIconOffset = 2;

void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void PlaceAt(GameObject* icon, float x) {
    if (icon) icon->transform().localPosition.x = x;
}

void Picture(GameObject* icon, const std::vector<std::string>& pictures, int index) {
    auto* look = icon ? icon->GetComponent<SpriteRenderer>() : nullptr;
    if (look && index >= 0 && static_cast<std::size_t>(index) < pictures.size()) {
        look->sprite = pictures[static_cast<std::size_t>(index)];
    }
}

template <class Kind>
void MergeSameKind(std::array<std::int32_t, 2>& counts, std::array<Kind, 2>& kinds) {
    if (counts[0] <= 0 || counts[1] <= 0 || kinds[0] != kinds[1]) return;
    counts[0] += counts[1];
    counts[1] = 0;
    kinds[1] = Kind{};
}

}  // namespace

void PrePlay::OnEnable() {
    for (GameObjectHandle goal : {blocksObject, ingrObject, scoreTargetObject, bombTargetObject}) Show(goal.get(), false);
    GameObject* first = ingrObject ? ingrObject->Find("Ingr1") : nullptr;
    GameObject* second = ingrObject ? ingrObject->Find("Ingr2") : nullptr;
    Show(first, true);
    Show(second, true);
    PlaceAt(first, kFirstIconX);
    PlaceAt(second, kSecondIconX);

    LevelManager* level = LevelManager::THIS;
    if (!level) return;
    if (level->target == Target::BOMB) {
        Show(bombTargetObject.get(), true);
        return;
    }
    const bool slotsAsked = level->ingrCountTarget[0] > 0 || level->ingrCountTarget[1] > 0;
    if (slotsAsked) ShowSlots(*level, first, second);
    if (level->targetBlocks > 0) {
        Show(blocksObject.get(), true);
    } else if (!slotsAsked) {
        Show(scoreTargetObject.get(), true);
    }
}

void PrePlay::ShowSlots(LevelManager& level, GameObject* first, GameObject* second) {
    Show(ingrObject.get(), true);
    std::array<std::int32_t, 2>& counts = level.ingrCountTarget;
    if (level.target == Target::COLLECT) {
        MergeSameKind(counts, level.collectItems);
        Picture(first, level.ingrediendSprites, static_cast<int>(level.collectItems[0]) + kCollectIconOffset);
        Picture(second, level.ingrediendSprites, static_cast<int>(level.collectItems[1]) + kCollectIconOffset);
    } else if (level.target == Target::INGREDIENT) {
        MergeSameKind(counts, level.ingrTarget);
        Picture(first, level.ingrediendSprites, static_cast<int>(level.ingrTarget[0]));
        Picture(second, level.ingrediendSprites, static_cast<int>(level.ingrTarget[1]));
    }
    // A single slot left takes the middle.
    if (counts[0] == 0 && counts[1] > 0) {
        Show(first, false);
        PlaceAt(second, 0.0f);
    } else if (counts[0] > 0 && counts[1] == 0) {
        Show(second, false);
        PlaceAt(first, 0.0f);
    }
}

}  // namespace tessera
