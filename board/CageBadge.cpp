/*
 * On each update, copies a cage's remaining hits into its number and picture, but only while its
 * parent is a wire block cell.
 */
#include "board/CageBadge.h"

#include <string>

#include "board/Square.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"

namespace tessera {

bool CageBadge::OnCage() const {
    if (hits_.type != SquareTypes::NONE) return false;
    const GameObject* parent = gameObject().parent();
    const Square* holder = parent != nullptr ? parent->GetComponent<Square>() : nullptr;
    return holder != nullptr && holder->type == SquareTypes::WIREBLOCK;
}

void CageBadge::Update() {
    if (!OnCage()) return;
    if (hits_.stackUI != nullptr) {
        hits_.stackUI->text = std::to_string(hits_.stack);
        // The number appears from 2 hits up; at 1 the default picture stands alone.
        hits_.stackUI->gameObject().SetActive(hits_.stack > 1);
    }
    if (hits_.spriteRenderer != nullptr) {
        hits_.spriteRenderer->sprite = hits_.stack < 2 ? hits_.defaultSprite : hits_.specialSprite;
    }
}

}  // namespace tessera
