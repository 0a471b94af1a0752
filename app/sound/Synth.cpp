/*
 * Synthesises sound sample by sample into one float track. AddTone and AddNoise shape an
 * oscillator or filtered noise with an Envelope and add the result through At, which alone decides
 * whether a position grows the track or wraps round the loop. Levels are summed without a limit,
 * so Normalise belongs after the last sound.
 */
#include "app/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessera {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Every sound ends with a short fade so that no clip clicks when it stops.
constexpr double kRelease = 0.006;

// Phase counts cycles, not radians, and only its fraction matters. Square and saw peak at 0.7,
// sine and triangle at 1.
float Oscillator(Wave wave, double phase) {
    const double cycle = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(kTwoPi * cycle));
        case Wave::Triangle:
            return static_cast<float>(1.0 - 4.0 * std::abs(cycle - 0.5));
        case Wave::Square:
            return cycle < 0.5 ? 0.7f : -0.7f;
        case Wave::Saw:
            return static_cast<float>(2.0 * cycle - 1.0) * 0.7f;
    }
    return 0.0f;
}

// A linear attack, then an exponential decay by a constant factor per sample (the
// same curve as exp() each sample at a fraction of the cost), and a short release.
class Envelope {
public:
    Envelope(double seconds, float attack, float decay)
        : seconds_(seconds),
          attack_(attack),
          decayPerSample_(std::exp(-static_cast<double>(decay) / Synth::kSampleRate)) {}

    float At(double t) {
        // The decay is carried from call to call, so At must be called once per sample, in order;
        // asking twice for the same time would decay twice.
        if (t > attack_) fall_ *= decayPerSample_;
        const double rise = attack_ > 0.0 ? std::min(1.0, t / attack_) : 1.0;
        // Falls from 1 to 0 over the last 6 ms: 0.5 when 3 ms are left.
        const double release = std::clamp((seconds_ - t) / kRelease, 0.0, 1.0);
        return static_cast<float>(rise * fall_ * release);
    }

private:
    double seconds_;
    double attack_;
    double decayPerSample_;
    double fall_ = 1.0;
};

std::size_t SampleIndex(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * Synth::kSampleRate);
}

}  // namespace

Synth Synth::Loop(double seconds) {
    Synth loop;
    // The length must come to at least one sample, since At takes positions modulo it.
    loop.samples_.assign(SampleIndex(seconds), 0.0f);
    loop.looping_ = true;
    return loop;
}

float& Synth::At(std::size_t index) {
    if (looping_) return samples_[index % samples_.size()];
    if (index >= samples_.size()) samples_.resize(index + 1, 0.0f);
    return samples_[index];
}

// Glides, like decays, advance by a constant factor per sample.
void Synth::AddTone(double start, double seconds, const Tone& tone) {
    const std::size_t first = SampleIndex(start);
    const std::size_t count = SampleIndex(seconds);
    // The count-th root of the whole ratio, so count steps lead from startHz to endHz. Both must
    // be above zero; the max avoids dividing by zero for an empty tone.
    const double glidePerSample =
        std::pow(static_cast<double>(tone.endHz) / tone.startHz, 1.0 / std::max<std::size_t>(count, 1));
    Envelope envelope(seconds, tone.attack, tone.decay);
    double hz = tone.startHz;
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double step = hz;
        // Vibrato bends only this sample's step, not hz, so it does not build up in the glide.
        if (tone.vibratoHz > 0.0f) step *= 1.0 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t);
        phase += step / kSampleRate;
        hz *= glidePerSample;
        At(first + i) += tone.gain * Oscillator(tone.wave, phase) * envelope.At(t);
    }
}

void Synth::AddBell(double start, double seconds, float hz, float gain) {
    // Whatever its length, the bell has decayed to about e^-3, or 5 %, when it ends.
    const float decay = 3.0f / static_cast<float>(seconds);
    AddTone(start, seconds, {hz, hz, Wave::Sine, gain, 0.002f, decay});
    AddTone(start, seconds * 0.6, {hz * 2.76f, hz * 2.76f, Wave::Sine, gain * 0.3f, 0.001f, decay * 2.0f});
    AddTone(start, seconds * 0.4, {hz * 5.4f, hz * 5.4f, Wave::Sine, gain * 0.12f, 0.001f, decay * 3.0f});
}

void Synth::AddNoise(double start, double seconds, const Noise& noise) {
    const std::size_t first = SampleIndex(start);
    const std::size_t count = SampleIndex(seconds);
    const double glidePerSample = std::pow(static_cast<double>(noise.endCutoffHz) / noise.startCutoffHz,
                                           1.0 / std::max<std::size_t>(count, 1));
    Envelope envelope(seconds, noise.attack, noise.decay);
    double cutoff = noise.startCutoffHz;
    float low = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The state lives in the Synth, so later bursts in a track continue the sequence, while a
        // fresh Synth repeats it and a recipe gives the same samples each time.
        noiseState_ = noiseState_ * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly and map to -1 up to just under 1.
        const float white = static_cast<float>(noiseState_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
        cutoff *= glidePerSample;
        // The one-pole coefficient for this cut-off: 4000 Hz gives about 0.43.
        const auto smoothing = static_cast<float>(1.0 - std::exp(-kTwoPi * cutoff / kSampleRate));
        low += (white - low) * smoothing;
        const float shaped = noise.highPass ? white - low : low;
        At(first + i) += noise.gain * shaped * envelope.At(t);
    }
}

void Synth::Normalise(float peak) {
    float loudest = 0.0f;
    for (const float sample : samples_) loudest = std::max(loudest, std::abs(sample));
    // An empty or silent track has no peak to scale from, and dividing by it would fail.
    if (loudest <= 0.0f) return;
    const float scale = peak / loudest;
    for (float& sample : samples_) sample *= scale;
}

}  // namespace tessera
