#include "meta/shops/LifeShop.h"

#include <string>

#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TextLabel.h"

namespace tessera {

void LifeShop::OnEnable() {
    if (GameObject* price = gameObject().Find("Image/BuyLife/Price")) {
        if (auto* label = price->GetComponent<TextLabel>()) label->text = std::to_string(CostIfRefill);
    }
    // Without the shop switch the refill is always offered; with it the scene decides.
    const LevelManager* level = LevelManager::THIS;
    if (GameObject* refill = gameObject().Find("Image/BuyLife"); refill && !(level && level->shopEnabled)) {
        refill->SetActive(true);
    }
}

}  // namespace tessera
