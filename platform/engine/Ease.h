#pragma once

namespace tessera {

// How a key is reached from the one before it. Out eases slow down into the key; OutBack
// passes it a little and settles, the springy overshoot of the game's motion.
enum class Ease { Linear, In, Out, InOut, OutBack };

// The eased share of a span, for t in 0..1 (OutBack goes a little above 1 on the way).
constexpr float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::In:
            return t * t;
        case Ease::Out:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOut:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::OutBack: {
            constexpr float kOvershoot = 1.70158f;
            const float u = t - 1.0f;
            return 1.0f + (kOvershoot + 1.0f) * u * u * u + kOvershoot * u * u;
        }
        case Ease::Linear:
            break;
    }
    return t;
}

}  // namespace tessera
