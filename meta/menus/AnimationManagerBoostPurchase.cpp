#include "meta/menus/AnimationManager.h"
#include "meta/settings/InitScript.h"

namespace tessera {

void AnimationManager::BuyBoost(BoostType kind, std::int32_t price, std::int32_t count) {
    PlaySoundButton();
    // Short of gems, the boost shop stays open behind the gem shop.
    if (!Pay(price)) return;
    InitScript::Instance().BuyBoost(kind, price, count);
    CloseMenu();
}

}  // namespace tessera
