/*
 * Builds sounds as float samples in memory by adding layers on top of each other. Tones and noise
 * bursts share one path: seconds become sample positions, an envelope shapes each sample, and At
 * adds it to what is already there. A one-shot grows to fit its latest layer, while a loop keeps
 * its length and wraps. Normalise scales only what has been added so far, so it belongs after the
 * last layer.
 */
#include "app/desktop/sdl/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessera {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Every sound ends with a short fade so that no clip clicks when it stops.
constexpr double kRelease = 0.006;

// Only the fraction of the phase counts, so it may grow without limit. The triangle runs from -1
// at cycle 0 to 1 at 0.5 and back.
float Oscillator(Wave wave, double phase) {
    const double cycle = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine: return static_cast<float>(std::sin(kTwoPi * cycle));
    case Wave::Triangle: return static_cast<float>(1.0 - 4.0 * std::abs(cycle - 0.5));
    case Wave::Square: return cycle < 0.5 ? 0.7f : -0.7f;
    case Wave::Saw: return static_cast<float>(2.0 * cycle - 1.0) * 0.7f;
    }
    return 0.0f;
}

std::size_t SampleIndex(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * Synth::kSampleRate); }

}  // namespace

Synth Synth::Loop(double seconds) {
    Synth loop;
    loop.samples_.assign(SampleIndex(seconds), 0.0f);
    loop.looping_ = true;
    return loop;
}

// In a loop, a tail running past the end lands on the start, which keeps the seam continuous.
// Otherwise the resize may move the samples, so use the reference before the next call.
float& Synth::At(std::size_t index) {
    if (looping_) return samples_[index % samples_.size()];
    if (index >= samples_.size()) samples_.resize(index + 1, 0.0f);
    return samples_[index];
}

// Linear rise, exponential fall once the attack is over, then the release: with 3 ms left the last
// factor is 0.5.
float Synth::Envelope(double t, double seconds, float attack, float decay) {
    const double rise = attack > 0.0f ? std::min(1.0, t / attack) : 1.0;
    const double fall = t > attack ? std::exp(-(t - attack) * decay) : 1.0;
    const double release = std::clamp((seconds - t) / kRelease, 0.0, 1.0);
    return static_cast<float>(rise * fall * release);
}

void Synth::AddTone(double start, double seconds, const Tone& tone) {
    const std::size_t first = SampleIndex(start);
    const std::size_t count = SampleIndex(seconds);
    // The glide is even in pitch, not in hertz: from 200 to 800 Hz it passes 400 halfway.
    const double glide = std::log(static_cast<double>(tone.endHz) / tone.startHz);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double hz = tone.startHz * std::exp(glide * t / seconds);
        if (tone.vibratoHz > 0.0f) hz *= 1.0 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t);
        // Phase is summed step by step because computing it as hz * t would make it jump while the
        // pitch moves.
        phase += hz / kSampleRate;
        At(first + i) += tone.gain * Oscillator(tone.wave, phase) * Envelope(t, seconds, tone.attack, tone.decay);
    }
}

// The higher partials are quieter and die sooner. The fundamental has decayed to exp(-3), about
// 0.05, at its end.
void Synth::AddBell(double start, double seconds, float hz, float gain) {
    const float decay = 3.0f / static_cast<float>(seconds);
    AddTone(start, seconds, {hz, hz, Wave::Sine, gain, 0.002f, decay});
    AddTone(start, seconds * 0.6, {hz * 2.76f, hz * 2.76f, Wave::Sine, gain * 0.3f, 0.001f, decay * 2.0f});
    AddTone(start, seconds * 0.4, {hz * 5.4f, hz * 5.4f, Wave::Sine, gain * 0.12f, 0.001f, decay * 3.0f});
}

void Synth::AddNoise(double start, double seconds, const Noise& noise) {
    const std::size_t first = SampleIndex(start);
    const std::size_t count = SampleIndex(seconds);
    const double glide = std::log(static_cast<double>(noise.endCutoffHz) / noise.startCutoffHz);
    float low = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        noiseState_ = noiseState_ * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly and map to -1 up to just below 1.
        const float white = static_cast<float>(noiseState_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
        const double cutoff = noise.startCutoffHz * std::exp(glide * t / seconds);
        // One-pole low-pass step, between 0 and 1 for a positive cutoff, so low never overshoots
        // white. What it leaves behind is the high-pass.
        const auto smoothing = static_cast<float>(1.0 - std::exp(-kTwoPi * cutoff / kSampleRate));
        low += (white - low) * smoothing;
        const float shaped = noise.highPass ? white - low : low;
        At(first + i) += noise.gain * shaped * Envelope(t, seconds, noise.attack, noise.decay);
    }
}

void Synth::Normalise(float peak) {
    float loudest = 0.0f;
    for (const float sample : samples_) loudest = std::max(loudest, std::abs(sample));
    // Silence has no peak to scale by and stays as it is.
    if (loudest <= 0.0f) return;
    const float scale = peak / loudest;
    for (float& sample : samples_) sample *= scale;
}

}  // namespace tessera
