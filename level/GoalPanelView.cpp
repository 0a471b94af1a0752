/*
 * Decides which goal panels a level shows and fills the two ingredient slots. Show first resets
 * the set, hiding the four panels and returning both slot icons to their given places, and then
 * turns on what the level asks for. ShowSlots merges equal slots, chooses their pictures and
 * centres an icon that stands alone. Thanks to the reset, the same panels can be used again for
 * another level.
 */
#include "level/GoalPanelView.h"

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

// Goal icons: ingredient kinds index the icon list directly, piece colours from here on.
constexpr int kCollectIconOffset = 2;

void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void PlaceIcon(GameObject* icon, float x) {
    if (icon) icon->transform().localPosition.x = x;
}

// An index outside the list, or an icon without a SpriteRenderer, leaves the old picture in place.
void SetIconPicture(GameObject* icon, const std::vector<std::string>& pictures, int index) {
    SpriteRenderer* look = icon ? icon->GetComponent<SpriteRenderer>() : nullptr;
    if (look && index >= 0 && static_cast<std::size_t>(index) < pictures.size()) {
        look->sprite = pictures[static_cast<std::size_t>(index)];
    }
}

// Two slots asking for the same colour or ingredient become one slot asking for both.
template <class Kind>
void MergeEqualSlots(std::array<std::int32_t, 2>& counts, std::array<Kind, 2>& kinds) {
    // Counts of 5 and 3 for the same kind become 8 and 0. The zero keeps a second call on the same
    // level from adding them again.
    if (counts[0] > 0 && counts[1] > 0 && kinds[0] == kinds[1]) {
        counts[0] += counts[1];
        counts[1] = 0;
        kinds[1] = Kind{};
    }
}

void ShowSlots(LevelManager& level, GameObject* firstIcon, GameObject* secondIcon) {
    std::array<std::int32_t, 2>& counts = level.ingrCountTarget;
    if (level.target == Target::COLLECT) {
        MergeEqualSlots(counts, level.collectItems);
        SetIconPicture(firstIcon, level.ingrediendSprites,
                       static_cast<int>(level.collectItems[0]) + kCollectIconOffset);
        SetIconPicture(secondIcon, level.ingrediendSprites,
                       static_cast<int>(level.collectItems[1]) + kCollectIconOffset);
    } else if (level.target == Target::INGREDIENT) {
        MergeEqualSlots(counts, level.ingrTarget);
        SetIconPicture(firstIcon, level.ingrediendSprites, static_cast<int>(level.ingrTarget[0]));
        SetIconPicture(secondIcon, level.ingrediendSprites, static_cast<int>(level.ingrTarget[1]));
    }
    // With counts 8 and 0 the second icon is hidden and the first moves to x 0; with two counts
    // above zero both keep their places.
    if (counts[0] == 0 && counts[1] > 0) {
        SetShown(firstIcon, false);
        PlaceIcon(secondIcon, 0.0f);
    } else if (counts[0] > 0 && counts[1] == 0) {
        SetShown(secondIcon, false);
        PlaceIcon(firstIcon, 0.0f);
    }
}

}  // namespace

void GoalPanelView::Show(LevelManager& level, const Panels& panels, float firstIconX, float secondIconX) {
    for (GameObjectHandle panel : {panels.blocks, panels.ingredients, panels.score, panels.bombs}) {
        SetShown(panel.get(), false);
    }
    GameObject* firstIcon = panels.ingredients ? panels.ingredients->Find("Ingr1") : nullptr;
    GameObject* secondIcon = panels.ingredients ? panels.ingredients->Find("Ingr2") : nullptr;
    SetShown(firstIcon, true);
    SetShown(secondIcon, true);
    PlaceIcon(firstIcon, firstIconX);
    PlaceIcon(secondIcon, secondIconX);

    // A bomb goal returns before the counts are read, so its slots are neither merged nor shown.
    if (level.target == Target::BOMB) {
        SetShown(panels.bombs.get(), true);
        return;
    }
    const bool anyCount = level.ingrCountTarget[0] > 0 || level.ingrCountTarget[1] > 0;
    if (anyCount) {
        SetShown(panels.ingredients.get(), true);
        ShowSlots(level, firstIcon, secondIcon);
    }
    // Blocks can show together with the ingredient slots; the score panel appears only when the
    // level asks for neither.
    if (level.targetBlocks > 0) {
        SetShown(panels.blocks.get(), true);
    } else if (!anyCount) {
        SetShown(panels.score.get(), true);
    }
}

}  // namespace tessera
