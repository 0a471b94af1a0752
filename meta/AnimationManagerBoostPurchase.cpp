/*
 * Buys boosts for gems, or opens the gem shop when the player has too few.
 */
#include "account/LoginHandler.h"
#include "meta/AnimationManager.h"
#include "meta/InitScript.h"
#include "meta/SoundBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace tessera {

void AnimationManager::BuyBoost(BoostType kind, std::int32_t price, std::int32_t count) {
    if (SoundBase::Instance) SoundBase::Instance->PlayOneShot(SoundBase::Instance->click);
    // Without a player record the balance counts as 0, so any price above 0 is refused.
    const std::int32_t gems = LoginHandler::Instance ? LoginHandler::Instance->user.gem : 0;
    if (gems < price) {
        // The boost shop stays open behind the gem shop.
        const GameObject* canvas = world().Find("CanvasGlobal");
        if (GameObject* gemShop = canvas ? canvas->Find("GemsShop") : nullptr) gemShop->SetActive(true);
        return;
    }
    InitScript& economy = InitScript::Instance();
    // SpendGems subtracts without looking at the balance, so the check above must come first.
    economy.SpendGems(price);
    economy.BuyBoost(kind, price, count);
    CloseMenu();
}

}  // namespace tessera
