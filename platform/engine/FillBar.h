#pragma once

#include <algorithm>

#include "platform/engine/Component.h"

namespace tessera {

// A bar filled from the left by a fraction.
class FillBar : public Component {
public:
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1 (a NaN empties the bar).
    void SetFillAmount(float amount) { fillAmount_ = amount >= 0.0f ? std::min(amount, 1.0f) : 0.0f; }

private:
    float fillAmount_ = 1.0f;
};

}  // namespace tessera
