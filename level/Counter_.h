#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"

namespace tessera {

class LevelManager;
class TextLabel;

// A HUD label that shows, every frame, the value its object's name picks: "Score",
// "BestScore", "Limit", "TargetBlocks", "TargetBombs", "TargetIngr1", "TargetIngr2",
// "Lifes", "Gems", "TargetScore", "Level" or "TargetDescription1". "Limit" also turns red
// and sounds the alarm when moves or seconds run short.
class Counter_ : public Behaviour {
public:
    static constexpr Color kTextColour = Color::white();
    static constexpr Color kOutlineColour = Color::FromBytes(148, 61, 95);
    static constexpr Color kAlertColour = Color::FromBytes(216, 0, 0);
    static constexpr Color kAlertOutlineColour = Color::white();
    static constexpr int kMovesAlertAt = 5;
    static constexpr int kSecondsAlertAt = 30;
    static constexpr float kTimeOutRepeatSeconds = 30.0f;
    static constexpr float kTimeScale = 0.68f;

    // When the time-out sound last played, in game seconds.
    float lastTime = 0.0f;
    // The moves alert has sounded since the moves last fell to the alert count.
    bool alert = false;

protected:
    void OnEnable() override;
    void Update() override;

private:
    // What the object's name asks for.
    enum class Shows {
        Score,
        Level,
        Lifes,
        Gems,
        BestScore,
        Limit,
        TargetBlocks,
        TargetBombs,
        TargetIngr1,
        TargetIngr2,
        TargetScore,
        TargetDescription1,
        Nothing
    };
    // The numbers a text is written from: the same numbers write the same text.
    struct Source {
        Shows shows = Shows::Nothing;
        std::int64_t first = 0;
        std::int64_t second = 0;
        friend bool operator==(const Source&, const Source&) = default;
    };

    static Shows ShowsFor(std::string_view name);
    // The numbers the label is written from this frame (for "Limit" also its colours, scale
    // and alarm); nothing when the label is to be left as it is.
    std::optional<Source> SourceOf(Shows shows);
    std::optional<Source> LimitSource(const LevelManager& level);
    static std::string TextOf(const Source& source);
    // The texts written every frame, not from numbers: nothing when left as it is.
    std::optional<std::string> FreeText(Shows shows) const;
    void Paint(bool alarmed);
    // The object's name changed: what it shows is read from the new one.
    void Rename();
    void WriteFreeText();
    void Write(const Source& source);

    TextLabel* label_ = nullptr;
    std::string name_;
    Shows shows_ = Shows::Nothing;
    bool written_ = false;
    Source writtenFrom_;
    std::string writtenText_;
};

}  // namespace tessera
