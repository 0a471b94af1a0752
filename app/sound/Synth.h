#pragma once

#include <cstddef>
#include <vector>

namespace tessera {

enum class Wave { Sine, Triangle, Square, Saw };

// A mono track of samples being synthesised. Sounds are written at a time in seconds
// and added to what is there; writing past the end grows the track, or, for a loop,
// wraps to its start so that tails carry over the seam.
class Synth {
public:
    static constexpr int kSampleRate = 44100;

    // A one-shot clip that grows as sounds are added.
    Synth() = default;
    // A loop of exactly that many seconds.
    static Synth Loop(double seconds);

    struct Tone {
        float startHz = 440.0f;
        float endHz = 440.0f;  // glides exponentially from startHz
        Wave wave = Wave::Sine;
        float gain = 0.5f;
        float attack = 0.005f;
        float decay = 8.0f;  // exponential decay rate per second after the attack
        float vibratoHz = 0.0f;
        float vibratoDepth = 0.0f;  // in fractions of the frequency
    };
    void AddTone(double start, double seconds, const Tone& tone);
    // A bell: a tone plus its inharmonic partials.
    void AddBell(double start, double seconds, float hz, float gain);
    // Noise through a one-pole low-pass whose cut-off glides; a high-pass when highPass.
    struct Noise {
        float startCutoffHz = 4000.0f;
        float endCutoffHz = 4000.0f;
        float gain = 0.3f;
        float attack = 0.002f;
        float decay = 20.0f;
        bool highPass = false;
    };
    void AddNoise(double start, double seconds, const Noise& noise);

    // Scaled so the loudest sample reaches the peak.
    void Normalise(float peak);
    const std::vector<float>& samples() const { return samples_; }
    // How long the clip plays, from its sample count.
    double lengthSeconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }

private:
    float& At(std::size_t index);

    std::vector<float> samples_;
    bool looping_ = false;
    unsigned noiseState_ = 0x12345u;
};

}  // namespace tessera
