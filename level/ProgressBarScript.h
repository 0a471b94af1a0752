#pragma once

#include <array>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObjectHandle.h"
#include "platform/engine/WorldPointer.h"

namespace tessera {

class FillBar;

// The score bar of the level's top bar: a fill from the left and three star markers, the
// first two placed where their thresholds fall on the bar. Each marker's first child is
// the star that lights up when the threshold is reached.
class ProgressBarScript : public Behaviour {
public:
    // The bar last made active.
    static inline WorldPointer<ProgressBarScript> Instance{"ProgressBarScript::Instance"};

    FillBar* slider = nullptr;
    float maxWidth = 1.0f;
    std::array<GameObjectHandle, 3> stars{};

    // A new level's thresholds are known: empty bar, markers moved to them.
    void InitBar();
    void ResetBar();
    void UpdateDisplay(float x);
    void AddValue(float x);
    // A full bar empties and answers true.
    bool IsFull();
    void PrepareStars();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float fill() const;
};

}  // namespace tessera
