/*
 * Spends the boosts chosen before a level and turns random pieces into special ones. For each kind
 * with a count above zero, SetPreBoosts calls SpendBoost once, whatever the count, converts that
 * many pieces through MakeSpecial, and zeroes the count so that a later call does not apply it
 * again.
 */
#include "board/Item.h"
#include "level/LevelManager.h"
#include "meta/settings/InitScript.h"
#include "platform/engine/Random.h"

namespace tessera {

namespace {

// Turns `count` random plain pieces into the special kind `pick` names for each.
template <class Pick>
void MakeSpecial(LevelManager& level, std::int32_t count, Pick pick) {
    for (Item* piece : level.GetRandomItems(count)) {
        piece->NextType(pick());
        piece->ChangeType();
        piece->boost = true;
    }
}

}  // namespace

void LevelManager::SetPreBoosts() {
    InitScript& economy = InitScript::Instance();
    if (BoostPackage > 0) {
        economy.SpendBoost(BoostType::Packages);
        MakeSpecial(*this, BoostPackage, [] { return ItemsTypes::PACKAGE; });
        BoostPackage = 0;
    }
    if (BoostColorfullBomb > 0) {
        economy.SpendBoost(BoostType::Colorful_bomb);
        MakeSpecial(*this, BoostColorfullBomb, [] { return ItemsTypes::MEGABOMB; });
        BoostColorfullBomb = 0;
    }
    if (BoostStriped > 0) {
        economy.SpendBoost(BoostType::Stripes);
        MakeSpecial(*this, BoostStriped, [] {
            // Drawn anew for each piece, so one boost can give stripes of both directions.
            return Random::Range(0, 2) == 0 ? ItemsTypes::VERTICAL_STRIPPED : ItemsTypes::HORIZONTAL_STRIPPED;
        });
        BoostStriped = 0;
    }
}

}  // namespace tessera
