/*
 * Builds the game's clips and music loops from tones, bells and noise. SoundRecipes::Make finds a
 * name in the Recipes table and runs its function, which fills a fresh Synth and ends in Finished,
 * where the whole track is scaled to the peak for its role. The table holds functions, not
 * samples, so each Make call synthesises anew and a caller that wants to reuse a sound has to keep
 * it. A new clip needs a table entry; a new track must also go into MusicNames.
 */
#include "app/sound/SoundRecipes.h"

#include <cmath>
#include <functional>
#include <map>

namespace tessera {

namespace {

using Recipe = std::function<Synth()>;

// Peaks by role: the mixer adds voices, so the frequent clips leave head-room.
constexpr float kQuiet = 0.30f;
// Peaks of clips that sound together can add up: at full volume three quiet ones reach at most
// 0.90, while two loud ones can reach 1.10.
constexpr float kMedium = 0.42f;
constexpr float kLoud = 0.55f;

// Twelve semitones double the frequency: Note(0) is 440 Hz, Note(12) is 880 Hz, Note(-12) is 220
// Hz and Note(3) is C5, about 523 Hz.
float Note(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

// Scaling has to be the last step, as a sound added afterwards could push the track over its peak
// again.
Synth Finished(Synth synth, float peak) {
    synth.Normalise(peak);
    return synth;
}

Synth Pop(float hz) {
    Synth synth;
    // The braces fill Synth::Tone by position, so reordering its fields would change the recipes
    // here. For 520 Hz this tone falls from 936 to 520 Hz.
    synth.AddTone(0.0, 0.14, {hz * 1.8f, hz, Wave::Sine, 0.8f, 0.003f, 28.0f});
    synth.AddTone(0.0, 0.08, {hz * 3.0f, hz * 2.0f, Wave::Triangle, 0.2f, 0.001f, 50.0f});
    synth.AddNoise(0.0, 0.02, {6000.0f, 3000.0f, 0.15f, 0.001f, 120.0f});
    return Finished(synth, kQuiet);
}

Synth Click() {
    Synth synth;
    synth.AddTone(0.0, 0.05, {1900.0f, 1500.0f, Wave::Sine, 0.6f, 0.0005f, 90.0f});
    synth.AddTone(0.0, 0.07, {820.0f, 700.0f, Wave::Triangle, 0.5f, 0.0005f, 60.0f});
    synth.AddNoise(0.0, 0.015, {5000.0f, 2000.0f, 0.3f, 0.0005f, 200.0f});
    return Finished(synth, kQuiet);
}

// The same noise sweeps its cut-off up for opening and down for closing. The long attack of 0.14 s
// makes it swell instead of strike.
Synth Whoosh(bool opening) {
    Synth synth;
    const float low = 300.0f;
    const float high = 3800.0f;
    synth.AddNoise(0.0, 0.32, {opening ? low : high, opening ? high : low, 0.8f, 0.14f, 6.0f});
    return Finished(synth, kQuiet);
}

Synth Buzz() {
    Synth synth;
    synth.AddTone(0.0, 0.32, {110.0f, 98.0f, Wave::Saw, 0.5f, 0.01f, 4.0f, 22.0f, 0.03f});
    // Tuned slightly off the saw, 111.5 against 110 Hz, so the two drift against each other and
    // sound rough.
    synth.AddTone(0.0, 0.32, {111.5f, 99.0f, Wave::Square, 0.25f, 0.01f, 4.0f});
    return Finished(synth, kMedium);
}

// The step indexes a table of three notes, so it must be 0, 1 or 2.
Synth Chime(int step) {
    Synth synth;
    const int notes[] = {3, 7, 10};  // C5, E5, G5: each star a step higher
    // The bells ring one and two octaves above the listed notes: step 0 sounds at about 1047 and
    // 2093 Hz.
    synth.AddBell(0.0, 0.45, Note(notes[step] + 12), 0.6f);
    synth.AddBell(0.05, 0.4, Note(notes[step] + 24), 0.25f);
    return Finished(synth, kMedium);
}

Synth Cash() {
    Synth synth;
    synth.AddNoise(0.0, 0.06, {8000.0f, 3000.0f, 0.5f, 0.001f, 50.0f, true});
    synth.AddBell(0.03, 0.42, Note(19), 0.5f);
    synth.AddBell(0.09, 0.38, Note(26), 0.4f);
    return Finished(synth, kMedium);
}

// Rising C major arpeggio and a held chord.
Synth Fanfare() {
    Synth synth;
    const int arpeggio[] = {3, 7, 10, 15};
    for (int i = 0; i < 4; ++i) {
        // Notes start 0.12 s apart but last 0.22 s, so each overlaps the next.
        synth.AddTone(0.12 * i, 0.22,
                      {Note(arpeggio[i]), Note(arpeggio[i]), Wave::Triangle, 0.5f, 0.005f, 5.0f});
    }
    // The chord enters at 0.5 s, before the last arpeggio note ends at 0.58 s, which leaves no
    // gap; the whole clip lasts 1.4 s.
    for (const int note : {3, 7, 10, 15}) {
        synth.AddTone(0.5, 0.9, {Note(note), Note(note), Wave::Triangle, 0.3f, 0.02f, 2.2f, 5.0f, 0.004f});
    }
    synth.AddBell(0.5, 0.9, Note(27), 0.25f);
    return Finished(synth, kLoud);
}

Synth Failure(int variant) {
    Synth synth;
    // Variant 0 plays the phrase as written; another value plays it five semitones lower.
    const int base = variant == 0 ? 0 : -5;
    const int phrase[] = {10, 8, 7, 3};
    for (int i = 0; i < 4; ++i) {
        // Taken down an octave: variant 0 starts at Note(-2), about 392 Hz, and ends at Note(-9),
        // about 262 Hz.
        const float hz = Note(base + phrase[i] - 12);
        // The last note is held longer, decays more slowly and sags by 3 % in pitch. It starts at
        // 0.6 s, so the phrase ends at 1.1 s.
        const double length = i == 3 ? 0.5 : 0.2;
        synth.AddTone(0.2 * i, length,
                      {hz, i == 3 ? hz * 0.97f : hz, Wave::Triangle, 0.5f, 0.01f, i == 3 ? 3.0f : 6.0f});
    }
    return Finished(synth, kMedium);
}

Synth Drop(float hz) {
    Synth synth;
    synth.AddTone(0.0, 0.12, {hz, hz * 0.6f, Wave::Sine, 0.7f, 0.002f, 30.0f});
    return Finished(synth, kQuiet * 0.8f);
}

Synth Shatter() {
    Synth synth;
    synth.AddNoise(0.0, 0.25, {5000.0f, 9000.0f, 0.6f, 0.001f, 16.0f, true});
    for (int i = 0; i < 4; ++i) synth.AddBell(0.02 * i, 0.15, Note(24 + 5 * i), 0.15f);
    return Finished(synth, kMedium);
}

// Depth scales only the sine's sweep, not the noise: 1.2 falls from 144 to 48 Hz, 0.8 from 96 to
// 32 Hz.
Synth Boom(float depth, double seconds) {
    Synth synth;
    synth.AddTone(0.0, seconds, {120.0f * depth, 40.0f * depth, Wave::Sine, 0.9f, 0.003f, 7.0f});
    synth.AddNoise(0.0, seconds, {2500.0f, 200.0f, 0.7f, 0.002f, 9.0f});
    return Finished(synth, kLoud);
}

Synth Zap() {
    Synth synth;
    synth.AddTone(0.0, 0.34, {1400.0f, 180.0f, Wave::Saw, 0.4f, 0.002f, 7.0f});
    synth.AddNoise(0.0, 0.3, {7000.0f, 1500.0f, 0.3f, 0.002f, 10.0f, true});
    return Finished(synth, kMedium);
}

// Each bell is 1.19 times the one before, close to three semitones. The clip lasts spacing *
// (count - 1) + 0.18 s, so six bells 0.045 s apart take 0.405 s; check this against the
// half-second limit when changing a count.
Synth Sparkles(float lowest, int count, double spacing) {
    Synth synth;
    for (int i = 0; i < count; ++i)
        synth.AddBell(spacing * i, 0.18, lowest * std::pow(1.19f, static_cast<float>(i)), 0.3f);
    return Finished(synth, kMedium);
}

// The noise opens from 800 to 9000 Hz while the four chord notes each glide up an octave over the
// same 0.46 s.
Synth ColourBlast() {
    Synth synth;
    synth.AddNoise(0.0, 0.46, {800.0f, 9000.0f, 0.5f, 0.02f, 5.0f});
    for (const int note : {3, 7, 10, 15})
        synth.AddTone(0.0, 0.46, {Note(note), Note(note + 12), Wave::Triangle, 0.2f, 0.01f, 4.0f});
    return Finished(synth, kLoud);
}

Synth Boing() {
    Synth synth;
    synth.AddTone(0.0, 0.3, {260.0f, 620.0f, Wave::Sine, 0.7f, 0.004f, 6.0f, 18.0f, 0.04f});
    return Finished(synth, kMedium);
}

Synth Beep(float hz, double seconds, float peak) {
    Synth synth;
    synth.AddTone(0.0, seconds, {hz, hz, Wave::Square, 0.4f, 0.002f, 10.0f});
    return Finished(synth, peak);
}

Synth TimeOut() {
    Synth synth;
    synth.AddTone(0.0, 0.18, {Note(7), Note(7), Wave::Square, 0.4f, 0.003f, 4.0f});
    // Starts 0.04 s after the first tone ends, so two separate beeps are heard.
    synth.AddTone(0.22, 0.24, {Note(0), Note(0), Wave::Square, 0.4f, 0.003f, 5.0f});
    return Finished(synth, kMedium);
}

Synth NoMatch() {
    Synth synth;
    synth.AddTone(0.0, 0.2, {Note(2), Note(1), Wave::Triangle, 0.5f, 0.005f, 5.0f, 7.0f, 0.01f});
    synth.AddTone(0.2, 0.25, {Note(-2), Note(-4), Wave::Triangle, 0.5f, 0.005f, 5.0f, 7.0f, 0.01f});
    return Finished(synth, kMedium);
}

Synth Tick() {
    Synth synth;
    synth.AddTone(0.0, 0.03, {2600.0f, 2400.0f, Wave::Sine, 0.6f, 0.0005f, 150.0f});
    synth.AddNoise(0.0, 0.01, {6000.0f, 6000.0f, 0.3f, 0.0005f, 300.0f, true});
    return Finished(synth, kQuiet);
}

// Music: a calm C - Am - F - G of pads and bell arpeggios for the map; a brisker version
// with bass, plucks and a hat for levels. Notes write into a loop of exact length, so a
// tail that runs past the end sounds at the start and the seam cannot be heard.
Synth Music(double bpm, bool lively) {
    const double beat = 60.0 / bpm;
    // Four bars of four beats: 8 s at 120 bpm, about 11.4 s at 84.
    Synth loop = Synth::Loop(16 * beat);
    const int chords[4][3] = {{3, 7, 10}, {0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}};
    for (int bar = 0; bar < 4; ++bar) {
        const double barStart = bar * 4 * beat;
        for (const int note : chords[bar]) {
            // Each pad lasts 0.2 beats into the next bar, so the chords cross over; the last bar's
            // pad wraps round into the first.
            loop.AddTone(barStart, 4.2 * beat,
                         {Note(note - 12), Note(note - 12), Wave::Sine, 0.14f, 0.4f, 0.5f, 4.0f, 0.003f});
        }
        const int steps = lively ? 8 : 4;
        for (int step = 0; step < steps; ++step) {
            // Steps cycle through the three chord notes, and every fourth step is raised an
            // octave. Over C, the eight lively steps give 3, 7, 10, 15, 7, 10, 3, 19.
            const int note = chords[bar][step % 3] + (step % 4 == 3 ? 12 : 0);
            // The steps fill the bar evenly whatever their number: half a beat apart when lively,
            // otherwise a whole beat.
            const double at = barStart + step * (4.0 * beat / steps);
            if (lively) {
                loop.AddTone(at, 0.3, {Note(note), Note(note), Wave::Triangle, 0.16f, 0.003f, 10.0f});
            } else {
                loop.AddBell(at, 1.2, Note(note + 12), 0.12f);
            }
        }
        if (!lively) continue;
        for (int beatIndex = 0; beatIndex < 4; ++beatIndex) {
            const double at = barStart + beatIndex * beat;
            // The chord's first note two octaves down; for the C bar that is Note(-21), about 131
            // Hz.
            const float root = Note(chords[bar][0] - 24);
            loop.AddTone(at, beat * 0.9, {root, root, Wave::Triangle, 0.3f, 0.005f, 3.0f});
            // The hat falls half a beat after each bass note, on the off-beat.
            loop.AddNoise(at + beat * 0.5, 0.05, {9000.0f, 9000.0f, 0.12f, 0.001f, 60.0f, true});
        }
    }
    // Normalised once the tails have wrapped, so the samples they share with the loop's start
    // count towards the peak.
    return Finished(loop, 0.32f);
}

// Built on the first call and shared from then on. The transparent std::less<> lets Make search by
// string_view without building a string.
const std::map<std::string, Recipe, std::less<>>& Recipes() {
    static const std::map<std::string, Recipe, std::less<>> recipes = {
        {"destroy_0", [] { return Pop(520.0f); }},
        {"destroy_1", [] { return Pop(620.0f); }},
        {"destroy_2", [] { return Pop(740.0f); }},
        {"click", Click},
        {"swish_open", [] { return Whoosh(true); }},
        {"swish_close", [] { return Whoosh(false); }},
        {"wrongMatch", Buzz},
        {"star_0", [] { return Chime(0); }},
        {"star_1", [] { return Chime(1); }},
        {"star_2", [] { return Chime(2); }},
        {"cash", Cash},
        {"complete", Fanfare},
        {"gameOver_0", [] { return Failure(0); }},
        {"gameOver_1", [] { return Failure(1); }},
        {"drop_0", [] { return Drop(320.0f); }},
        {"drop_1", [] { return Drop(380.0f); }},
        {"block_destroy", Shatter},
        {"boostBomb", [] { return Boom(0.8f, 0.48); }},
        {"boostColorReplace", [] { return Sparkles(Note(15), 6, 0.045); }},
        {"appearStipedColorBomb", [] { return Sparkles(Note(10), 5, 0.05); }},
        {"appearPackage", Boing},
        {"strippedExplosion", Zap},
        {"destroyPackage", [] { return Boom(1.2f, 0.4); }},
        {"explosion", [] { return Boom(1.0f, 0.45); }},
        {"colorBombExpl", ColourBlast},
        {"getStarIngr", [] { return Sparkles(Note(12), 3, 0.09); }},
        {"alert", [] { return Beep(Note(14), 0.12, kMedium); }},
        {"tick", Tick},
        {"timeOut", TimeOut},
        {"noMatch", NoMatch},
        {"music_map", [] { return Music(84.0, false); }},
        {"music_level", [] { return Music(120.0, true); }},
    };
    return recipes;
}

}  // namespace

std::vector<std::string> SoundRecipes::ClipNames() {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : Recipes()) {
        // The prefix alone tells tracks from clips, so a track named without it would be listed as
        // a clip. Names come out in the map's sorted order.
        if (!name.starts_with("music_")) names.push_back(name);
    }
    return names;
}

std::vector<std::string> SoundRecipes::MusicNames() { return {"music_map", "music_level"}; }

// Picks out the win fanfare and the failure phrases by name alone; it does not check that a recipe
// exists, so "gameOver_7" would count too.
bool SoundRecipes::IsPhrase(std::string_view clip) {
    return clip == "complete" || clip.starts_with("gameOver_");
}

std::optional<Synth> SoundRecipes::Make(std::string_view name) {
    const auto found = Recipes().find(name);
    if (found == Recipes().end()) return std::nullopt;
    return found->second();
}

}  // namespace tessera
