/*
 * Changes the player's gems, lives and boost stocks. Gems and lives sit in the LoginHandler's user
 * record: a change fetches it through Record, edits it in place and hands it on with KeepRecord,
 * and without a record it is dropped with a warning. Boost stocks are integers in the settings
 * store, written through StoredSettings and read back through a cache that holds until the store
 * or its change count differs.
 */
#include <algorithm>
#include <cstddef>
#include <string>

#include "account/LoginHandler.h"
#include "meta/settings/InitScript.h"
#include "meta/settings/SoundBase.h"
#include "meta/settings/StoredSettings.h"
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
    // 0 hours, 15 minutes and 0 seconds give 900 seconds.
    return TotalTimeForRestLifeHours * 3600.0f + TotalTimeForRestLifeMin * 60.0f + TotalTimeForRestLifeSec;
}

// The pointer leads into the LoginHandler's own user, so callers edit the live record. Null means
// the warning is already logged and the caller just returns.
User* InitScript::Record(std::string_view operation) const {
    if (LoginHandler::Instance) return &LoginHandler::Instance->user;
    Log::Warning(std::string(operation) + " changes nothing: there is no player record");
    return nullptr;
}

std::int32_t InitScript::CapOfLife() const {
    // Without a LoginHandler the cap is the one a default-built InitValues carries.
    return LoginHandler::Instance ? LoginHandler::Instance->initValues.capOfLife : InitValues{}.capOfLife;
}

// Into the store at once, unflushed: a flush later in the frame (the stock of a boost
// bought with these gems) then commits both, and the frame's end commits it anyway.
void InitScript::KeepRecord() {
    if (LoginHandler::Instance) LoginHandler::Instance->LocalSave();
}

void InitScript::AddGems(std::int32_t count) {
    User* user = Record("AddGems");
    if (!user) return;
    user->gem += count;
    KeepRecord();
}

void InitScript::SpendGems(std::int32_t count) {
    if (SoundBase::Instance) SoundBase::Instance->PlayOneShot(SoundBase::Instance->cash);
    User* user = Record("SpendGems");
    if (!user) return;
    user->gem -= count;
    KeepRecord();
}

void InitScript::AddLife(std::int32_t count) {
    User* user = Record("AddLife");
    if (!user) return;
    // The cap is applied after the addition: with a cap of 5, 4 lives plus 3 end at 5.
    user->life = std::min(user->life + count, CapOfLife());
    KeepRecord();
}

void InitScript::SpendLife(std::int32_t count) {
    User* user = Record("SpendLife");
    // With no lives left nothing is taken and nothing is saved.
    if (!user || user->life <= 0) return;
    user->life -= count;
    KeepRecord();
}

void InitScript::RestoreLifes() {
    User* user = Record("RestoreLifes");
    if (!user) return;
    user->life = CapOfLife();
    KeepRecord();
}

void InitScript::AdsRestoreLifes() {
    User* user = Record("AdsRestoreLifes");
    if (!user) return;
    user->life += 1;
    KeepRecord();
}

std::int32_t InitScript::BoostStock(BoostType boostType) const {
    if (boostType == BoostType::None) return 0;
    const ISettingsStore& settings = *world().services().settings;
    const auto index = static_cast<std::size_t>(boostType);
    // A kind whose number lies outside the cache array is read straight from the store each time.
    if (index >= stocks_.stock.size())
        return StoredSettings::Read(settings, StoredSettings::BoostStock(boostType));
    // The cached values belong to one store at one change count. When either differs, the stocks
    // of all kinds are dropped together and each is read again when next asked for.
    if (stocks_.store != &settings || stocks_.change != settings.changeCount()) {
        stocks_ = StockCache{&settings, settings.changeCount(), {}};
    }
    std::optional<std::int32_t>& stock = stocks_.stock[index];
    // An empty slot means not read yet. A stock of 0 fills the slot like any other value, so it is
    // not read twice.
    if (!stock) stock = StoredSettings::Read(settings, StoredSettings::BoostStock(boostType));
    return *stock;
}

void InitScript::BuyBoost(BoostType boostType, std::int32_t /*price*/, std::int32_t count) {
    if (!KeepsStock(boostType, "BuyBoost")) return;
    StoredSettings::Write(*world().services().settings, StoredSettings::BoostStock(boostType), count);
}

void InitScript::SpendBoost(BoostType boostType) {
    if (!KeepsStock(boostType, "SpendBoost")) return;
    // The stock is read before Write touches the store: 3 in stock is written back as 2, and the
    // AtOnce key flushes it.
    StoredSettings::Write(*world().services().settings, StoredSettings::BoostStock(boostType),
                          BoostStock(boostType) - 1);
}

}  // namespace tessera
