/*
 * Runs the gem purchases, the reward pop-up and the sound and music switches behind the menu
 * buttons. A purchase reads its price off the button's own label, compares it with the user's gems
 * and either spends them through InitScript or sends the player to the gem shop. Gems and lives
 * come from LoginHandler and read as 0 while it has no instance. Menus are reached by name through
 * MenuLookup, so one the scene lacks is skipped.
 */
#include <charconv>
#include <string>

#include "account/LoginHandler.h"
#include "meta/menus/AnimationManager.h"
#include "meta/menus/MenuLookup.h"
#include "meta/menus/RewardIcon.h"
#include "meta/settings/InitScript.h"
#include "meta/settings/MusicBase.h"
#include "meta/settings/SoundBase.h"
#include "meta/settings/StoredSettings.h"
#include "platform/IApplication.h"
#include "platform/ISettingsStore.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// Flips a toggle: an off mark hidden means on, so it goes off. The new volume is stored.
void Toggle(AudioSource* source, GameObject& offMark, const SettingKey<int>& setting,
            ISettingsStore& settings) {
    // The mark itself holds the state, the stored setting is not read: a hidden mark gives volume
    // 0 and is shown, a shown one gives 1 and is hidden.
    const bool turnOff = !offMark.activeSelf();
    const int volume = turnOff ? 0 : 1;
    // Without a source the mark and the stored value still change.
    if (source) source->SetVolume(static_cast<float>(volume));
    offMark.SetActive(turnOff);
    StoredSettings::Write(settings, setting, volume);
}

}  // namespace

std::int32_t AnimationManager::PlayerGems() {
    return LoginHandler::Instance ? LoginHandler::Instance->user.gem : 0;
}

std::int32_t AnimationManager::PlayerLives() {
    return LoginHandler::Instance ? LoginHandler::Instance->user.life : 0;
}

std::int32_t AnimationManager::PriceOn(const GameObject& button) {
    const GameObject* price = button.Find("Price");
    const TextLabel* label = price ? price->GetComponent<TextLabel>() : nullptr;
    std::int32_t value = 0;
    // from_chars stops at the first character that is no digit, so "70 gems" gives 70; an empty
    // label leaves the 0 set above.
    if (label) std::from_chars(label->text.data(), label->text.data() + label->text.size(), value);
    return value;
}

bool AnimationManager::Pay(std::int32_t price) const {
    // An exact balance is enough: 12 gems pay a price of 12. On false nothing was spent, so the
    // caller must not hand out the goods.
    if (PlayerGems() < price) {
        MenuLookup::Open(world(), "GemsShop");
        return false;
    }
    InitScript::Instance().SpendGems(price);
    return true;
}

void AnimationManager::BuyLife(GameObject& button) {
    PlaySoundButton();
    if (!Pay(PriceOn(button))) return;
    InitScript::Instance().RestoreLifes();
    CloseMenu();
}

void AnimationManager::BuyLifeShop() { OfferLifeShop(world()); }

void AnimationManager::OfferLifeShop(const World& world) {
    SoundBase::Play(&SoundBase::click);
    // Without a login the cap is the default of InitValues. With a cap of 5 the shop opens at 4
    // lives; at 5 only the click sounds.
    const std::int32_t cap =
        LoginHandler::Instance ? LoginHandler::Instance->initValues.capOfLife : InitValues{}.capOfLife;
    if (PlayerLives() < cap) MenuLookup::Open(world, "LiveShop");
}

void AnimationManager::BuyGems() {
    PlaySoundButton();
    MenuLookup::Open(world(), "GemsShop");
}

void AnimationManager::ShowReward(const World& world, int picture, std::int32_t amount) {
    GameObject* reward = MenuLookup::Find(world, "Reward");
    if (!reward) return;
    if (auto* icon = reward->GetComponentInChildren<RewardIcon>(true)) icon->SetIconSprite(picture);
    if (GameObject* label = reward->Find(std::string("Image/") + kRewardAmount)) {
        if (auto* text = label->GetComponent<TextLabel>()) text->text = "+" + std::to_string(amount);
    }
    // Shown last, so the panel appears with this reward's icon and amount already in place.
    reward->SetActive(true);
}

void AnimationManager::SoundOff(GameObject& Off) {
    AudioSource* effects =
        SoundBase::Instance ? SoundBase::Instance->gameObject().GetComponent<AudioSource>() : nullptr;
    Toggle(effects, Off, StoredSettings::Sound, *world().services().settings);
}

void AnimationManager::MusicOff(GameObject& Off) {
    Toggle(MusicBase::Source(world()), Off, StoredSettings::Music, *world().services().settings);
}

void AnimationManager::GoRate() {
    InitScript& economy = InitScript::Instance();
    world().services().application->OpenURL(economy.RateURL);
    ISettingsStore& settings = *world().services().settings;
    StoredSettings::Write(settings, StoredSettings::Rated, 1);
    economy.AddGems(kRatingGems);
    // Has to follow the write of Rated for that value to be part of the flush.
    settings.Flush();
    gameObject().SetActive(false);
    ShowReward(world(), RewardIcon::kGems, kRatingGems);
}

}  // namespace tessera
