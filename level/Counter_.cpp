/*
 * Chooses a label's text from its object's name and writes it to the TextLabel beside it. Update
 * turns the name into a Shows value; Text answers what needs no running level and hands the rest
 * to LevelText. An empty optional travels back up to mean that the label stays as it is. Plain
 * numbers pass through Changed, which remembers the last source and text, while the limit's scale,
 * colours and sounds are handled on each update, outside that memory.
 */
#include "level/Counter_.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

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
    // A target missing from the order gives index 5, one past its end. That, or a list shorter
    // than the index, yields an empty text.
    if (index >= level.targetDiscriptions.size()) return {};
    std::string text = level.targetDiscriptions[index];
    if (level.target == Target::SCORE) {
        const std::string star1 = std::to_string(level.star1);
        // The search resumes after the inserted digits, so replaced text is not scanned again.
        // With star1 at 500, "Reach %n" becomes "Reach 500".
        for (auto at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + star1.size())) {
            text.replace(at, 2, star1);
        }
    }
    return text;
}

std::string MinutesAndSeconds(std::int32_t limit) {
    // A limit of 125 gives 2 minutes and 5 seconds, shown as "02:05". Minutes are not carried into
    // hours: 3600 shows "60:00".
    const int minutes = static_cast<int>(std::floor(static_cast<float>(limit) / 60.0f));
    const int seconds = static_cast<int>(std::floor(static_cast<float>(limit - minutes * 60)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}

}  // namespace

void Counter_::OnEnable() {
    // Enabling the label again re-arms the moves alert.
    lastTime = 0.0f;
    alert = false;
    label_ = gameObject().GetComponent<TextLabel>();
}

Counter_::Shows Counter_::ShowsFor(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, Shows>, 12> kNames{{
        {"Score", Shows::Score},
        {"Level", Shows::Level},
        {"Lifes", Shows::Lifes},
        {"Gems", Shows::Gems},
        {"BestScore", Shows::BestScore},
        {"Limit", Shows::Limit},
        {"TargetBlocks", Shows::TargetBlocks},
        {"TargetBombs", Shows::TargetBombs},
        {"TargetIngr1", Shows::TargetIngr1},
        {"TargetIngr2", Shows::TargetIngr2},
        {"TargetScore", Shows::TargetScore},
        {"TargetDescription1", Shows::TargetDescription1},
    }};
    for (const auto& [known, shows] : kNames) {
        if (known == name) return shows;
    }
    // The match is exact and case-sensitive; an unknown name leaves the label untouched.
    return Shows::Nothing;
}

void Counter_::Update() {
    if (!label_) return;
    // The table is searched again only when the object has been renamed.
    if (gameObject().name() != name_) {
        name_ = gameObject().name();
        shows_ = ShowsFor(name_);
    }
    if (std::optional<std::string> text = Text(shows_)) label_->text = std::move(*text);
}

template <class Write>
std::optional<std::string> Counter_::Changed(Source source, Write write) {
    // The label's own text is compared too, so if other code overwrites it, the text is written
    // again at the next update even though the numbers are the same.
    if (written_ && source == writtenFrom_ && label_->text == writtenText_) return std::nullopt;
    std::string text = write();
    written_ = true;
    writtenFrom_ = source;
    writtenText_ = text;
    return text;
}

std::optional<std::string> Counter_::Number(Shows shows, std::int64_t value) {
    return Changed({shows, value}, [value] { return std::to_string(value); });
}

std::optional<std::string> Counter_::Text(Shows shows) {
    const ISettingsStore& settings = *world().services().settings;
    // Without a login handler there is no record, and the lives, gems and best score labels keep
    // their text.
    const User* record = LoginHandler::Instance ? &LoginHandler::Instance->user : nullptr;
    switch (shows) {
        case Shows::Score:
            return Number(shows, LevelManager::Score);
        case Shows::Level:
            return Number(shows, StoredSettings::Read(settings, StoredSettings::OpenLevel));
        case Shows::Lifes:
            return record ? Number(shows, record->life) : std::nullopt;
        case Shows::Gems:
            return record ? Number(shows, record->gem) : std::nullopt;
        case Shows::BestScore: {
            const int level = StoredSettings::Read(settings, StoredSettings::OpenLevel);
            // Levels are keyed by their number as text, so level 12 is found under "12".
            const User::Level* entry = record && record->level ? record->level->Find(std::to_string(level)) : nullptr;
            return entry ? std::optional("Best score:" + std::to_string(entry->score)) : std::nullopt;
        }
        case Shows::Nothing:
            return std::nullopt;
        default:
            break;
    }
    // What is left needs a running level; with none, the label keeps its last text.
    const LevelManager* level = LevelManager::THIS;
    return level ? LevelText(shows, *level) : std::nullopt;
}

std::optional<std::string> Counter_::LevelText(Shows shows, const LevelManager& level) {
    switch (shows) {
        case Shows::Limit:
            return LimitText(level);
        case Shows::TargetBlocks:
            return Number(shows, level.targetBlocks);
        case Shows::TargetBombs: {
            // The count is capped at the goal, so 7 cleared of 5 shows "5/5". The inner max keeps
            // the upper bound from falling below 0, which std::clamp requires.
            const std::int32_t cleared = std::clamp(level.currentBombsToWinGame, 0, std::max(level.bombsToWinGame, 0));
            const std::int32_t goal = level.bombsToWinGame;
            return Changed({shows, cleared, goal},
                           [cleared, goal] { return std::to_string(cleared) + "/" + std::to_string(goal); });
        }
        case Shows::TargetIngr1:
            return Number(shows, level.ingrCountTarget[0]);
        case Shows::TargetIngr2:
            return Number(shows, level.ingrCountTarget[1]);
        case Shows::TargetScore:
            return Number(shows, level.star1);
        case Shows::TargetDescription1:
            // An empty description is still a value here, so it blanks the label instead of
            // leaving it alone.
            return GoalDescription(level);
        default:
            return std::nullopt;
    }
}

std::optional<std::string> Counter_::LimitText(const LevelManager& level) {
    const std::int32_t limit = level.Limit;
    if (level.limitType == LIMIT::TIME) {
        transform().localScale = {kTimeScale, kTimeScale, 1.0f};
        const bool alarmed = limit <= kSecondsAlertAt && level.gameStatus() == GameState::Playing;
        Paint(alarmed);
        // The alarm holds for many frames, so the sound is spaced out: played at 100 seconds, it
        // can play again only after 130.
        if (alarmed && Time::time() > lastTime + kTimeOutRepeatSeconds) {
            lastTime = Time::time();
            SoundBase::Play(&SoundBase::timeOut);
        }
        // The trailing 1 marks a time and the 0 below marks moves. Without it, going from 65
        // seconds to 65 moves would look unchanged and leave "01:05" standing.
        return Changed({Shows::Limit, limit, 1}, [limit] { return MinutesAndSeconds(limit); });
    }
    // Undoes the smaller scale a timed level may have left on this label.
    transform().localScale = Vector3::one();
    const bool alarmed = limit <= kMovesAlertAt;
    Paint(alarmed);
    // At 5 moves the alert sounds once and stays quiet at 4. Rising to 6 or more re-arms it, so
    // the next fall to 5 sounds again.
    if (!alarmed) {
        alert = false;
    } else if (!alert) {
        alert = true;
        SoundBase::Play(&SoundBase::alert);
    }
    return Changed({Shows::Limit, limit, 0}, [limit] { return std::to_string(limit); });
}

// Called for the limit whether or not its text changed, so the colours follow the alarm even while
// the number stands still. Relies on Update having checked label_.
void Counter_::Paint(bool alarmed) {
    label_->outline = true;
    label_->color = alarmed ? kAlertColour : kTextColour;
    label_->outlineColor = alarmed ? kAlertOutlineColour : kOutlineColour;
}

}  // namespace tessera
