#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/desktop/sdl/SdlAudio.h"
#include "app/sound/SoundRecipes.h"
#include "meta/settings/MusicBase.h"
#include "meta/settings/SoundBase.h"
#include "platform/engine/MemoryLog.h"

namespace tessera::test {
namespace {

// Every name the sound and music players of the rules can ask for.
std::vector<std::string> NamesTheRulesPlay() {
    const SoundBase sound;
    std::vector<std::string> names = {sound.click,
                                      sound.wrongMatch,
                                      sound.alert,
                                      sound.timeOut,
                                      sound.cash,
                                      sound.complete,
                                      sound.noMatch,
                                      sound.block_destroy,
                                      sound.boostBomb,
                                      sound.boostColorReplace,
                                      sound.appearStipedColorBomb,
                                      sound.appearPackage,
                                      sound.strippedExplosion,
                                      sound.destroyPackage,
                                      sound.explosion,
                                      sound.colorBombExpl,
                                      sound.getStarIngr,
                                      sound.tickClip};
    for (const auto* list : {&sound.swish, &sound.destroy, &sound.drop, &sound.star, &sound.gameOver}) {
        names.insert(names.end(), list->begin(), list->end());
    }
    return names;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(SoundRecipes, EveryClipTheRulesPlayIsShortAndUnclipped) {
    for (const std::string& name : NamesTheRulesPlay()) {
        const std::optional<Synth> clip = SoundRecipes::Make(name);
        ASSERT_TRUE(clip.has_value()) << name;
        const double longestSeconds = SoundRecipes::IsPhrase(name) ? 2.0 : 0.5;
        EXPECT_LT(clip->lengthSeconds(), longestSeconds) << name;
        EXPECT_GT(clip->lengthSeconds(), 0.01) << name;
        EXPECT_LE(Peak(clip->samples()), 0.6f) << name;
        EXPECT_GT(Peak(clip->samples()), 0.1f) << name;
        // Ends in silence, so stopping never clicks.
        EXPECT_LT(std::abs(clip->samples().back()), 0.01f) << name;
    }
}

// The three destroy pops are three pitches, not one clip thrice.
TEST(SoundRecipes, DestroyPopsDiffer) {
    const std::vector<float> low = SoundRecipes::Make("destroy_0")->samples();
    const std::vector<float> high = SoundRecipes::Make("destroy_2")->samples();
    float difference = 0.0f;
    for (std::size_t i = 0; i < std::min(low.size(), high.size()); ++i)
        difference += std::abs(low[i] - high[i]);
    EXPECT_GT(difference, 100.0f);
}

TEST(SoundRecipes, MusicLoopsJoinWithoutAJump) {
    const MusicBase music;
    ASSERT_EQ(music.music.size(), 2u);
    for (const std::string& track : music.music) {
        const std::optional<Synth> loop = SoundRecipes::Make(track);
        ASSERT_TRUE(loop.has_value()) << track;
        const std::vector<float>& samples = loop->samples();
        EXPECT_GT(loop->lengthSeconds(), 4.0) << track;
        EXPECT_LE(Peak(samples), 0.5f) << track;
        // Across the seam the wave moves no more than it does between neighbours elsewhere.
        float steepest = 0.0f;
        for (std::size_t i = 1; i < samples.size(); ++i)
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        EXPECT_LE(std::abs(samples.front() - samples.back()), steepest) << track;
    }
}

class Audio : public ::testing::Test {
protected:
    void UseDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
    int Lines(LogLevel level) const {
        const auto entries = log.Entries();
        return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                              [level](const auto& e) { return e.level == level; }));
    }
    MemoryLog log;
};

TEST_F(Audio, WithoutADeviceStaysSilentAndSaysSoOnce) {
    UseDriver("no-such-driver");
    SdlAudio audio(&log);
    EXPECT_FALSE(audio.available());
    audio.PlayOneShot("click", 1.0f);
    audio.PlayMusic("music_map", true, 0.5f);
    audio.SetMusicVolume(0.2f);
    audio.StopMusic();
    EXPECT_EQ(audio.VoicesPlaying("click"), 0);
    EXPECT_EQ(Lines(LogLevel::Info), 1);
    EXPECT_EQ(Lines(LogLevel::Warning) + Lines(LogLevel::Error), 0);
}

TEST_F(Audio, ACascadeOfOneClipDoesNotPileUpVoices) {
    UseDriver("dummy");
    SdlAudio audio(&log);
    ASSERT_TRUE(audio.available());
    audio.FinishSynthesis();
    for (int i = 0; i < 10; ++i) audio.PlayOneShot("destroy_1", 1.0f);
    EXPECT_EQ(audio.VoicesPlaying("destroy_1"), 1);
    audio.PlayOneShot("explosion", 1.0f);
    EXPECT_EQ(audio.VoicesPlaying("explosion"), 1);
    audio.PlayOneShot("nonexistent", 1.0f);
    audio.PlayOneShot("nonexistent", 1.0f);
    EXPECT_EQ(Lines(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace tessera::test
