#include "level/Counter_.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "account/LoginHandler.h"
#include "level/LevelManager.h"
#include "meta/SoundBase.h"
#include "meta/StoredSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// targetDiscriptions lists the goal texts in this order, not in Target's.
constexpr std::array<Target, 5> kDescriptionOrder{Target::SCORE, Target::BLOCKS, Target::INGREDIENT,
                                                  Target::COLLECT, Target::BOMB};

std::string GoalDescription(const LevelManager& level) {
    const auto index = static_cast<std::size_t>(
        std::find(kDescriptionOrder.begin(), kDescriptionOrder.end(), level.target) - kDescriptionOrder.begin());
    if (index >= level.targetDiscriptions.size()) return {};
    std::string text = level.targetDiscriptions[index];
    if (level.target == Target::SCORE) {
        const std::string star1 = std::to_string(level.star1);
        for (auto at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + star1.size())) {
            text.replace(at, 2, star1);
        }
    }
    return text;
}

std::string MinutesAndSeconds(std::int32_t limit) {
    const int minutes = static_cast<int>(std::floor(static_cast<float>(limit) / 60.0f));
    const int seconds = static_cast<int>(std::floor(static_cast<float>(limit - minutes * 60)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}

}  // namespace

void Counter_::OnEnable() {
    lastTime = 0.0f;
    alert = false;
    label_ = gameObject().GetComponent<TextLabel>();
}

void Counter_::Update() {
    if (!label_) return;
    if (std::optional<std::string> text = Text(gameObject().name())) label_->text = std::move(*text);
}

std::optional<std::string> Counter_::Text(const std::string& name) {
    const ISettingsStore& settings = *world().services().settings;
    const User* record = LoginHandler::Instance ? &LoginHandler::Instance->user : nullptr;
    if (name == "Score") return std::to_string(LevelManager::Score);
    if (name == "Level") return std::to_string(StoredSettings::Read(settings, StoredSettings::OpenLevel));
    if (name == "Lifes") return record ? std::optional(std::to_string(record->life)) : std::nullopt;
    if (name == "Gems") return record ? std::optional(std::to_string(record->gem)) : std::nullopt;
    if (name == "BestScore") {
        const int number = StoredSettings::Read(settings, StoredSettings::OpenLevel);
        const User::Level* entry = record && record->level ? record->level->Find(std::to_string(number)) : nullptr;
        return entry ? std::optional("Best score:" + std::to_string(entry->score)) : std::nullopt;
    }
    const LevelManager* level = LevelManager::THIS;
    return level ? LevelText(name, *level) : std::nullopt;
}

std::optional<std::string> Counter_::LevelText(const std::string& name, const LevelManager& level) {
    if (name == "Limit") return LimitText(level);
    if (name == "TargetBlocks") return std::to_string(level.targetBlocks);
    if (name == "TargetBombs") {
        const std::int32_t cleared = std::clamp(level.currentBombsToWinGame, 0, std::max(level.bombsToWinGame, 0));
        return std::to_string(cleared) + "/" + std::to_string(level.bombsToWinGame);
    }
    if (name == "TargetIngr1") return std::to_string(level.ingrCountTarget[0]);
    if (name == "TargetIngr2") return std::to_string(level.ingrCountTarget[1]);
    if (name == "TargetScore") return std::to_string(level.star1);
    if (name == "TargetDescription1") return GoalDescription(level);
    return std::nullopt;
}

std::string Counter_::LimitText(const LevelManager& level) {
    if (level.limitType == LIMIT::TIME) {
        transform().localScale = {kTimeScale, kTimeScale, 1.0f};
        const bool alarmed = level.Limit <= kSecondsAlertAt && level.gameStatus() == GameState::Playing;
        Paint(alarmed);
        if (alarmed && Time::time() > lastTime + kTimeOutRepeatSeconds) {
            lastTime = Time::time();
            SoundBase::Play(&SoundBase::timeOut);
        }
        return MinutesAndSeconds(level.Limit);
    }
    transform().localScale = Vector3::one();
    const bool alarmed = level.Limit <= kMovesAlertAt;
    Paint(alarmed);
    if (!alarmed) {
        alert = false;
    } else if (!alert) {
        alert = true;
        SoundBase::Play(&SoundBase::alert);
    }
    return std::to_string(level.Limit);
}

void Counter_::Paint(bool alarmed) {
    label_->outline = true;
    label_->color = alarmed ? kAlertColour : kTextColour;
    label_->outlineColor = alarmed ? kAlertOutlineColour : kOutlineColour;
}

}  // namespace tessera
