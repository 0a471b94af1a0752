#pragma once

#include <optional>
#include <string>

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
    // The text for the object's name; empty when the label is to be left as it is.
    std::optional<std::string> Text(const std::string& name);
    std::optional<std::string> LevelText(const std::string& name, const LevelManager& level);
    std::string LimitText(const LevelManager& level);
    void Paint(bool alarmed);

    TextLabel* label_ = nullptr;
};

}  // namespace tessera
