#include "meta/shops/BoostIcon.h"

#include <array>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "level/LevelManager.h"
#include "meta/menus/SameText.h"
#include "meta/settings/InitScript.h"
#include "meta/settings/SoundBase.h"
#include "meta/shops/BoostShop.h"
#include "platform/ISettingsStore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr const char* kCount = "Indicator/Image/Count";
constexpr const char* kCheck = "Indicator/Image/Check";
constexpr const char* kPlus = "Indicator/Plus";
constexpr const char* kIndicator = "Indicator";
constexpr const char* kLock = "Lock";
// The object carrying the level controller's empty placeholder button.
constexpr const char* kPlaceholderObject = "Main Camera";

// What selecting a pre-game boost sets: the level controller's count and the number of
// pieces it turns special on the fresh board.
struct PreGameSelection {
    std::int32_t LevelManager::*count;
    std::int32_t placed;
};

std::optional<PreGameSelection> PreGameSelectionOf(BoostType kind) {
    switch (kind) {
        case BoostType::Packages:
            return PreGameSelection{&LevelManager::BoostPackage, 5};
        case BoostType::Stripes:
            return PreGameSelection{&LevelManager::BoostStriped, 5};
        case BoostType::Colorful_bomb:
            return PreGameSelection{&LevelManager::BoostColorfullBomb, 1};
        default:
            return std::nullopt;
    }
}

// The name test of the kept mark, every frame: a fixed-size compare the compiler unrolls.
template <std::size_t N>
bool NameIs(const GameObject& object, const char (&name)[N]) {
    const std::string& own = object.name();
    return own.size() == N - 1 && std::memcmp(own.data(), name, N - 1) == 0;
}

}  // namespace

bool BoostIcon::IsPreGame(BoostType kind) { return PreGameSelectionOf(kind).has_value(); }

void BoostIcon::ActivateBoost() {
    LevelManager* level = LevelManager::THIS;
    if (!level) return;
    if (level->ActivatedBoost() == this) {
        UnCheckBoost();
        return;
    }
    const std::optional<PreGameSelection> preGame = PreGameSelectionOf(type);
    if (check) {
        if (preGame) {
            level->*preGame->count = 0;
            UnCheck();
        }
        return;
    }
    if (IsLocked()) return;
    if (level->gameStatus() != GameState::Playing && level->gameStatus() != GameState::Map) return;
    if (BoostCount() < 1) {
        OpenBoostShop(type);
        return;
    }
    if (!preGame) {
        if (!level->DragBlocked()) level->ActivatedBoost(this);
        return;
    }
    level->*preGame->count = preGame->placed;
    Check();
}

void BoostIcon::InitBoost() {
    ShowChild(kCheck, false);
    ShowChild(kCount, true);
    if (LevelManager* level = LevelManager::THIS) {
        level->BoostColorfullBomb = 0;
        level->BoostPackage = 0;
        level->BoostStriped = 0;
    }
    check = false;
}

void BoostIcon::Check() {
    check = true;
    ShowChild(kCheck, true);
    ShowChild(kCount, false);
}

void BoostIcon::UnCheck() {
    check = false;
    ShowChild(kCheck, false);
    ShowChild(kCount, true);
}

void BoostIcon::LockBoost() {
    ShowChild(kLock, true);
    ShowChild(kIndicator, false);
}

void BoostIcon::UnLockBoost() {
    ShowChild(kLock, false);
    ShowChild(kIndicator, true);
}

bool BoostIcon::IsLocked() const {
    const GameObject* lock = gameObject().Find(kLock);
    return lock && lock->activeSelf();
}

void BoostIcon::UnCheckBoost() {
    LevelManager* level = LevelManager::THIS;
    if (!level) return;
    // Straight into the field: disarming through the slot would spend the boost.
    level->activatedBoost.reset();
    level->UnLockBoosts();
}

// The badge is refreshed from the store every frame; reading the store itself keeps a tap
// in the frame of a purchase from acting on the old number.
std::int32_t BoostIcon::BoostCount() const { return InitScript::Instance().BoostStock(type); }

void BoostIcon::OpenBoostShop(BoostType kind) {
    if (SoundBase::Instance) SoundBase::Instance->PlayOneShot(SoundBase::Instance->click);
    const GameObject* canvas = world().Find("CanvasGlobal");
    const GameObject* shop = canvas ? canvas->Find("BoostShop") : nullptr;
    if (auto* boostShop = shop ? shop->GetComponent<BoostShop>() : nullptr) boostShop->SetBoost(kind);
}

void BoostIcon::ShowPlus(bool show) { SetPlus(show); }

void BoostIcon::OnEnable() {
    if (gameObject().name() == kPlaceholderObject) return;
    const LevelManager* level = LevelManager::THIS;
    if (level && level->gameStatus() == GameState::Map) ShowChild(kCheck, false);
}

// The parts of the frame's refresh below are inline: each runs for every icon every frame.

// BoostCount, read again only when the store changed since the last frame.
inline std::int32_t BoostIcon::FrameStock() {
    const InitScript& economy = InitScript::Instance();
    const ISettingsStore* store = economy.world().services().settings;
    const std::uint64_t change = store->changeCount();
    if (store != stockSeen_.store || change != stockSeen_.change || type != stockSeen_.type) {
        stockSeen_ = {store, change, type, economy.BoostStock(type)};
    }
    return stockSeen_.stock;
}

// The badge's text from the stock; out of line, as it runs only on a change.
void BoostIcon::WriteCount(std::int32_t stock) {
    if (stock != countStock_) {
        const auto written =
            std::to_chars(countDigits_.data(), countDigits_.data() + countDigits_.size(), stock).ptr;
        countLength_ = static_cast<std::uint8_t>(written - countDigits_.data());
        countStock_ = stock;
    }
    boostCount->text = std::string_view(countDigits_.data(), countLength_);
}

// Written only when it changed: the badge is refreshed every frame.
inline void BoostIcon::ShowCount(std::int32_t stock) {
    if (stock != countStock_ ||
        !SameText(boostCount->text, std::string_view(countDigits_.data(), countLength_)))
        WriteCount(stock);
}

// The mark is looked up once and kept while it is still the icon's "Indicator/Plus";
// the path walk each frame cost more than the rest of the badge's refresh.
inline GameObject* BoostIcon::PlusMark() {
    GameObject* plus = plus_.get();
    const GameObject* indicator = plus ? plus->parent() : nullptr;
    const bool kept = indicator && indicator->parent() == &gameObject() && NameIs(*plus, "Plus") &&
                      NameIs(*indicator, "Indicator");
    return kept ? plus : FindPlusMark();
}

GameObject* BoostIcon::FindPlusMark() {
    GameObject* plus = gameObject().Find(kPlus);
    plus_ = plus ? plus->handle() : GameObjectHandle{};
    return plus;
}

inline void BoostIcon::SetPlus(bool show) {
    if (GameObject* plus = PlusMark(); plus && plus->activeSelf() != show) plus->SetActive(show);
}

void BoostIcon::Update() {
    const std::int32_t stock = FrameStock();
    if (boostCount) ShowCount(stock);
    if (!check) SetPlus(stock < 1);
}

void BoostIcon::ShowChild(const char* path, bool show) const {
    if (GameObject* child = gameObject().Find(path)) child->SetActive(show);
}

}  // namespace tessera
