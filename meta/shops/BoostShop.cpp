/*
 * Shows the offer of one kind and passes a purchase on to the menu's AnimationManager. SetBoost
 * writes counts and prices into the labels and BuyBoost parses them back, so the label text
 * carries the data and both must keep the same format. SetBoost also stores the kind that a later
 * tap buys.
 */
#include "meta/shops/BoostShop.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>

#include "meta/menus/AnimationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"

namespace tessera {

namespace {

TextLabel* Label(const GameObject& parent, const std::string& path) {
    const GameObject* child = parent.Find(path);
    return child ? child->GetComponent<TextLabel>() : nullptr;
}

// The whole number in a label; 0 when there is none.
std::int32_t LabelNumber(const TextLabel* label, char ignored = '\0') {
    if (!label) return 0;
    std::string text = label->text;
    // Parsing would stop at a leading "x"; with it erased, "x12" reads as 12.
    if (ignored != '\0') std::erase(text, ignored);
    std::int32_t number = 0;
    // Without leading digits or on overflow from_chars leaves `number` unchanged, so the result
    // stays 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

void BoostShop::SetBoost(BoostType kind) {
    boostType = kind;
    gameObject().SetActive(true);
    const auto index = static_cast<std::size_t>(kind);
    if (index >= boostProducts.size()) return;
    const BoostProduct& product = boostProducts[index];
    if (icon) icon->sprite = product.icon;
    if (title) title->text = product.name;
    if (description) description->text = product.description;
    for (int pack = 0; pack < BoostProduct::kPacks; ++pack) {
        const std::string button = "Image/BuyBoost" + std::to_string(pack + 1);
        const auto at = static_cast<std::size_t>(pack);
        if (TextLabel* count = Label(gameObject(), button + "/Count"))
            count->text = "x" + std::to_string(product.count[at]);
        if (TextLabel* price = Label(gameObject(), button + "/Price"))
            price->text = std::to_string(product.GemPrices[at]);
    }
}

void BoostShop::BuyBoost(const GameObject& button) {
    const std::int32_t count = LabelNumber(Label(button, "Count"), 'x');
    const std::int32_t price = LabelNumber(Label(button, "Price"));
    // Price goes before count; both have the same type, so a swap would still compile.
    if (auto* menu = gameObject().GetComponent<AnimationManager>()) menu->BuyBoost(boostType, price, count);
}

}  // namespace tessera
