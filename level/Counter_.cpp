/*
 * Keeps one HUD label in step with the game by polling every frame. The object's name is turned
 * into a Shows value, SourceOf reads the matching numbers from the level, the login record or the
 * stored settings, and Write turns them into text. The numbers and text last written are
 * remembered, so an unchanged label costs a few compares. The best score and the goal description
 * skip that memory and are written anew each frame. When the source of a value is absent, the
 * label keeps the text it has.
 */
#include "level/Counter_.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include "account/LoginHandler.h"
#include "level/LevelManager.h"
#include "meta/menus/SameText.h"
#include "meta/settings/SoundBase.h"
#include "meta/settings/StoredSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// targetDiscriptions lists the goal texts in this order, not in Target's.
constexpr std::array<Target, 5> kDescriptionOrder{Target::SCORE, Target::BLOCKS, Target::INGREDIENT,
                                                  Target::COLLECT, Target::BOMB};

// A target absent from the order gets index 5, one past the last entry, and a list of at most five
// texts then gives an empty description.
std::string GoalDescription(const LevelManager& level) {
    const auto index =
        static_cast<std::size_t>(std::find(kDescriptionOrder.begin(), kDescriptionOrder.end(), level.target) -
                                 kDescriptionOrder.begin());
    if (index >= level.targetDiscriptions.size()) return {};
    std::string text = level.targetDiscriptions[index];
    if (level.target == Target::SCORE) {
        const std::string star1 = std::to_string(level.star1);
        // The search resumes behind the inserted digits, so they are not scanned again: with star1
        // at 500, "Get %n" is matched at 4, becomes "Get 500", and the next search starts at 7.
        for (auto at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + star1.size())) {
            text.replace(at, 2, star1);
        }
    }
    return text;
}

// Whole minutes are taken out first and the rest is shown as seconds: 95 gives 1 and 35, written
// "01:35".
std::string MinutesAndSeconds(std::int32_t limit) {
    const int minutes = static_cast<int>(std::floor(static_cast<float>(limit) / 60.0f));
    const int seconds = static_cast<int>(std::floor(static_cast<float>(limit - minutes * 60)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}

}  // namespace

// Clears the alarm state, so a label that is enabled again can sound again. The remembered text
// may stay, because Update also compares it with what the label really holds.
void Counter_::OnEnable() {
    lastTime = 0.0f;
    alert = false;
    label_ = gameObject().GetComponent<TextLabel>();
}

// Names must match exactly. An unknown name gives Nothing, for which SourceOf returns no numbers,
// so the label is left alone.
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
    return Shows::Nothing;
}

// The frame's compares are all that is inline here; what runs only on a change, or for
// the labels not written from numbers, is out of line.
void Counter_::Update() {
    if (!label_) return;
    if (!SameText(gameObject().name(), name_)) Rename();
    if (shows_ == Shows::BestScore || shows_ == Shows::TargetDescription1) {
        WriteFreeText();
        return;
    }
    // This call cannot be skipped when the text is unchanged: for the limit it also repaints the
    // label and sounds the alarm.
    const std::optional<Source> source = SourceOf(shows_);
    // The label is written only on a change: when the numbers differ from those it was last
    // written from, or when something else wrote over it since.
    if (!source || (written_ && *source == writtenFrom_ && SameText(label_->text, writtenText_))) return;
    Write(*source);
}

// The name table is searched only here. Source carries the Shows value too, so after a rename the
// label is rewritten even if the new number equals the old one.
void Counter_::Rename() {
    name_ = gameObject().name();
    shows_ = ShowsFor(name_);
}

void Counter_::WriteFreeText() {
    if (std::optional<std::string> text = FreeText(shows_)) label_->text = std::move(*text);
}

// Keeps its own copy of the text; comparing it with the label is how Update notices that other
// code has overwritten it.
void Counter_::Write(const Source& source) {
    written_ = true;
    writtenFrom_ = source;
    writtenText_ = TextOf(source);
    label_->text = writtenText_;
}

// Nothing means "leave the label", while an empty goal description does clear it. The best score
// needs a login record, its level table and an entry under the open level's number as text, such
// as "12".
std::optional<std::string> Counter_::FreeText(Shows shows) const {
    if (shows == Shows::TargetDescription1) {
        const LevelManager* level = LevelManager::THIS;
        return level ? std::optional(GoalDescription(*level)) : std::nullopt;
    }
    const User* record = LoginHandler::Instance ? &LoginHandler::Instance->user : nullptr;
    const int level = StoredSettings::Read(*world().services().settings, StoredSettings::OpenLevel);
    const User::Level* entry = record && record->level ? record->level->Find(std::to_string(level)) : nullptr;
    return entry ? std::optional("Best score:" + std::to_string(entry->score)) : std::nullopt;
}

// Inline: it is the bulk of every frame's Update.
inline std::optional<Counter_::Source> Counter_::SourceOf(Shows shows) {
    // The record is read only by the labels that show from it.
    const auto record = [] { return LoginHandler::Instance ? &LoginHandler::Instance->user : nullptr; };
    // These values do not need a running level, so they are handled before the check for one and
    // keep working on the map.
    switch (shows) {
        case Shows::Score:
            return Source{shows, LevelManager::Score};
        case Shows::Level:
            return Source{shows,
                          StoredSettings::Read(*world().services().settings, StoredSettings::OpenLevel)};
        case Shows::Lifes:
            if (const User* user = record()) return Source{shows, user->life};
            return std::nullopt;
        case Shows::Gems:
            if (const User* user = record()) return Source{shows, user->gem};
            return std::nullopt;
        default:
            break;
    }
    const LevelManager* level = LevelManager::THIS;
    if (!level) return std::nullopt;
    switch (shows) {
        case Shows::Limit:
            return LimitSource(*level);
        case Shows::TargetBlocks:
            return Source{shows, level->targetBlocks};
        // The count is held between 0 and the goal, so 7 bombs of 5 read "5/5". The inner max
        // keeps the upper bound from falling below 0, which std::clamp does not allow.
        case Shows::TargetBombs:
            return Source{shows,
                          std::clamp(level->currentBombsToWinGame, 0, std::max(level->bombsToWinGame, 0)),
                          level->bombsToWinGame};
        // The slot's count drops when a collected copy takes off, so this label changes before the
        // copy reaches its icon.
        case Shows::TargetIngr1:
            return Source{shows, level->ingrCountTarget[0]};
        case Shows::TargetIngr2:
            return Source{shows, level->ingrCountTarget[1]};
        case Shows::TargetScore:
            return Source{shows, level->star1};
        default:
            return std::nullopt;
    }
}

// The second number tells a time limit (1) from a moves limit (0).
std::optional<Counter_::Source> Counter_::LimitSource(const LevelManager& level) {
    const std::int32_t limit = level.Limit;
    if (level.limitType == LIMIT::TIME) {
        transform().localScale = {kTimeScale, kTimeScale, 1.0f};
        // Outside play the label goes back to its normal colours, even with few seconds left.
        const bool alarmed = limit <= kSecondsAlertAt && level.gameStatus() == GameState::Playing;
        Paint(alarmed);
        // The sound repeats while the alarm lasts, but only after more than 30 game seconds:
        // played at 100, it can play again just past 130.
        if (alarmed && Time::time() > lastTime + kTimeOutRepeatSeconds) {
            lastTime = Time::time();
            SoundBase::Play(&SoundBase::timeOut);
        }
        return Source{Shows::Limit, limit, 1};
    }
    // Set on this branch too, so a label that showed a time limit before does not stay at the
    // smaller scale.
    transform().localScale = Vector3::one();
    const bool alarmed = limit <= kMovesAlertAt;
    Paint(alarmed);
    // One sound for each fall to the alert count: 6 to 5 sounds, 4 is silent, and a rise to 10
    // clears the flag so that the next fall to 5 sounds again.
    if (!alarmed) {
        alert = false;
    } else if (!alert) {
        alert = true;
        SoundBase::Play(&SoundBase::alert);
    }
    return Source{Shows::Limit, limit, 0};
}

// Must depend on nothing but the source, since Update takes equal sources to mean equal text. A
// limit of 90 reads "01:30" as time and "90" as moves.
std::string Counter_::TextOf(const Source& source) {
    switch (source.shows) {
        case Shows::Limit:
            return source.second == 1 ? MinutesAndSeconds(static_cast<std::int32_t>(source.first))
                                      : std::to_string(source.first);
        case Shows::TargetBombs:
            return std::to_string(source.first) + "/" + std::to_string(source.second);
        default:
            return std::to_string(source.first);
    }
}

// Uses the label unchecked, which holds because Update returns early without one. The outline is
// switched on every time, as other code may have styled the label without it.
void Counter_::Paint(bool alarmed) {
    label_->outline = true;
    label_->color = alarmed ? kAlertColour : kTextColour;
    label_->outlineColor = alarmed ? kAlertOutlineColour : kOutlineColour;
}

}  // namespace tessera
