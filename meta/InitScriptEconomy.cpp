/*
 * Changes the player record's gems and lives and keeps boost stocks in the settings store. Gem and
 * life changes go through Record, which logs a warning and gives nullptr when there is no record,
 * so they then change nothing. Boost stocks need no record; reads of them are cached until the
 * settings change.
 */
#include <algorithm>
#include <cstddef>
#include <string>

#include "account/LoginHandler.h"
#include "meta/InitScript.h"
#include "meta/SoundBase.h"
#include "meta/StoredSettings.h"
#include "platform/ISettingsStore.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

bool KeepsStock(BoostType boostType, std::string_view operation) {
    if (boostType != BoostType::None) return true;
    Log::Warning(std::string(operation) + " changes nothing: the boost kind None has no stock");
    return false;
}

}  // namespace

float InitScript::TotalTimeForRestLife() const {
    // For example, 0 hours, 15 minutes and 0 seconds give 900 seconds.
    return TotalTimeForRestLifeHours * 3600.0f + TotalTimeForRestLifeMin * 60.0f + TotalTimeForRestLifeSec;
}

User* InitScript::Record(std::string_view operation) const {
    // Points into the login handler's own record, so callers change it in place.
    if (LoginHandler::Instance) return &LoginHandler::Instance->user;
    Log::Warning(std::string(operation) + " changes nothing: there is no player record");
    return nullptr;
}

std::int32_t InitScript::CapOfLife() const {
    return LoginHandler::Instance ? LoginHandler::Instance->initValues.capOfLife : InitValues{}.capOfLife;
}

void InitScript::AddGems(std::int32_t count) {
    if (User* user = Record("AddGems")) user->gem += count;
}

void InitScript::SpendGems(std::int32_t count) {
    // The sound comes before the record check, so it plays even when nothing is spent.
    if (SoundBase::Instance) SoundBase::Instance->PlayOneShot(SoundBase::Instance->cash);
    if (User* user = Record("SpendGems")) user->gem -= count;
}

void InitScript::AddLife(std::int32_t count) {
    // With a cap of 5, adding 3 lives to 4 gives 5.
    if (User* user = Record("AddLife")) user->life = std::min(user->life + count, CapOfLife());
}

void InitScript::SpendLife(std::int32_t count) {
    User* user = Record("SpendLife");
    if (user && user->life > 0) user->life -= count;
}

void InitScript::RestoreLifes() {
    if (User* user = Record("RestoreLifes")) user->life = CapOfLife();
}

void InitScript::AdsRestoreLifes() {
    User* user = Record("AdsRestoreLifes");
    if (!user) return;
    // Unlike AddLife, this does not stop at the cap.
    user->life += 1;
    // Instance is set here, because Record found the user through it.
    LoginHandler::Instance->LocalSave();
}

std::int32_t InitScript::BoostStock(BoostType boostType) const {
    if (boostType == BoostType::None) return 0;
    const ISettingsStore& settings = *world().services().settings;
    const auto index = static_cast<std::size_t>(boostType);
    // A kind beyond the cache's slots is read straight from the store.
    if (index >= stocks_.stock.size())
        return StoredSettings::Read(settings, StoredSettings::BoostStock(boostType));
    // Another store or a new change count makes every cached stock stale, so all slots are emptied
    // together.
    if (stocks_.store != &settings || stocks_.change != settings.changeCount()) {
        stocks_ = StockCache{&settings, settings.changeCount(), {}};
    }
    std::optional<std::int32_t>& stock = stocks_.stock[index];
    // An empty slot means not read yet; a stock of 0 is a cached value like any other.
    if (!stock) stock = StoredSettings::Read(settings, StoredSettings::BoostStock(boostType));
    return *stock;
}

void InitScript::BuyBoost(BoostType boostType, std::int32_t /*price*/, std::int32_t count) {
    if (!KeepsStock(boostType, "BuyBoost")) return;
    StoredSettings::Write(*world().services().settings, StoredSettings::BoostStock(boostType), count);
}

void InitScript::SpendBoost(BoostType boostType) {
    if (!KeepsStock(boostType, "SpendBoost")) return;
    // The current stock is read before the write, so 3 becomes 2.
    StoredSettings::Write(*world().services().settings, StoredSettings::BoostStock(boostType),
                          BoostStock(boostType) - 1);
}

}  // namespace tessera
