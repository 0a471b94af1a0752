#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "board/Item.h"
#include "board/Square.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {
template <class List>
bool HasEntry(const List& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}
}  // namespace

void Item::GenColor(int exceptColor, bool onlyNONEType) {
    const int drawn = PickColor(exceptColor);
    LevelManager::THIS->lastRandColor = drawn;
    if (HasEntry(items, drawn)) sprRenderer->sprite = items[drawn];
    if (nextType != ItemsTypes::NONE && nextType != ItemsTypes::INGREDIENT) {
        // A piece about to become special keeps its colour and does not fall.
        SetSpriteByType(nextType);
    } else if (!BecomeIngredient(onlyNONEType)) {
        COLOR = drawn;
        StartFalling();
    }
    colorChosen_ = true;
    ShowPrefabLook();
}

// A new piece drops in from above, so the pieces it could line up with at once lie beside
// it and below it; above it the column is still refilling. The left neighbour matters only
// when a second piece of a line can lie beyond it (C >= 2), the right one whenever it
// exists, and the one below on every row but the last (its lookup finds no cell there).
// A neighbour that has not chosen its colour yet (pieces made in the same pass start one
// after another) excludes nothing: its colour still reads as the default, and excluding
// that starved colour 0 on every new board.
int Item::PickColor(int exceptColor) const {
    const LevelManager& level = *LevelManager::THIS;
    const int col = square ? square->col : 0;
    const int row = square ? square->row : 0;
    // At most three neighbours, and the colours allowed are counted, then the one drawn is
    // found again by counting: no list is built for a piece's one draw.
    std::array<int, 3> neighbourColors{};
    std::size_t neighbours = 0;
    // The cell's test is passed as a lambda, so that it is inlined.
    const auto probe = [&](int probeCol, int probeRow, auto passes) {
        const Square* cell = level.GetSquare(probeCol, probeRow, false);
        if (cell && passes(*cell) && cell->item && cell->item->HasColor())
            neighbourColors[neighbours++] = cell->item->color();
    };
    const auto canGoInto = [](const Square& cell) { return cell.CanGoInto(); };
    const auto canGoOut = [](const Square& cell) { return cell.CanGoOut(); };
    if (col >= 2) probe(col - 1, row, canGoInto);
    if (col < level.maxCols - 1) probe(col + 1, row, canGoOut);
    if (row < level.maxRows) probe(col, row + 1, canGoOut);

    const auto allowed = [&](int color) {
        if (color == exceptColor) return false;
        for (std::size_t i = 0; i < neighbours; ++i) {
            if (neighbourColors[i] == color) return false;
        }
        return true;
    };
    int allowedCount = 0;
    for (int color = 0; color < level.colorLimit; ++color) allowedCount += allowed(color) ? 1 : 0;
    const int fallback = Random::Range(0, level.colorLimit);
    if (allowedCount == 0) return fallback;
    int drawn = Random::Range(0, allowedCount);
    for (int color = 0; color < level.colorLimit; ++color) {
        if (allowed(color) && drawn-- == 0) return color;
    }
    return fallback;
}

void Item::SetColor(int col) {
    COLOR = col;
    colorChosen_ = true;
    if (HasEntry(items, col)) sprRenderer->sprite = items[col];
}

void Item::SetSpriteByType(ItemsTypes type) {
    const auto show = [this](const ItemPictureList<std::string>& pictures, int index) {
        if (HasEntry(pictures, index)) sprRenderer->sprite = pictures[index];
    };
    const bool ownColor = COLOR >= 0 && static_cast<std::size_t>(COLOR) < stripedItems.size();
    switch (type) {
        case ItemsTypes::VERTICAL_STRIPPED:
            if (ownColor) sprRenderer->sprite = stripedItems[COLOR].vertical;
            break;
        case ItemsTypes::HORIZONTAL_STRIPPED:
            if (ownColor) sprRenderer->sprite = stripedItems[COLOR].horizontal;
            break;
        case ItemsTypes::PACKAGE:
            show(packageItems, COLOR);
            break;
        case ItemsTypes::MEGABOMB:
            show(megaBombItems, 0);
            break;
        case ItemsTypes::BOMB:
            show(bombItems, COLOR);
            break;
        default:
            break;
    }
}

// Slot 0 is asked first; the first slot whose conditions all hold decides.
bool Item::BecomeIngredient(bool onlyNONEType) {
    const LevelManager& level = *LevelManager::THIS;
    for (int slot = 0; slot < 2; ++slot) {
        const Ingredients kind = level.ingrTarget[slot];
        const int colorCode = kIngredientBase + static_cast<int>(kind);
        const bool eligible =
            level.target == Target::INGREDIENT &&
            (kind == Ingredients::Ingredient1 || kind == Ingredients::Ingredient2) &&
            (level.Limit <= 1 || Random::Range(0, level.Limit) == 0) && square &&
            square->row != level.maxRows - 1 && !onlyNONEType &&
            static_cast<int>(level.GetIngredients(slot).size()) < level.ingrCountTarget[slot];
        if (!eligible) continue;
        if (static_cast<int>(kind) != slot + 1) return false;
        StartFalling();
        currentType = ItemsTypes::INGREDIENT;
        COLOR = colorCode;
        if (HasEntry(ingredientItems, slot)) sprRenderer->sprite = ingredientItems[slot];
        gameObject().SetName("ingredient_" + std::to_string(COLOR));
        return true;
    }
    return false;
}

void Item::ShowPrefabLook() {
    if (prefabs.empty()) return;
    sprRenderer->enabled(false);
    for (GameObject* child : gameObject().children()) {
        if (child->name() != "Sprite") world().Destroy(child);
    }
    if (!HasEntry(prefabs, COLOR)) return;
    if (GameObject* look = world().Instantiate(prefabs[COLOR], transform().position(), 0.0f, &gameObject())) {
        look->transform().localPosition = Vector3::zero();
    }
}

}  // namespace tessera
