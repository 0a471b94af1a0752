#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/IAudio.h"

namespace tessera {

class ILog;

// Sound through SDL_mixer, every clip and loop synthesised at start-up (SoundRecipes) on
// threads of their own, so the window opens meanwhile: a clip asked for before it is
// ready stays silent, music asked for then starts as soon as it is ready.
// A long cascade must not grow loud: each clip sounds at most twice at a time and not
// again within a few milliseconds, a voice starts softer the more already sound, and
// the mixer has a fixed number of voices. Music is
// a looping chunk on a channel of its own, which loops sample-exactly. Without an audio
// device the object stays silent and says so once in the log.
class SdlAudio : public IAudio {
public:
    static constexpr int kVoicesPerClip = 2;
    static constexpr std::uint32_t kRepeatMilliseconds = 40;

    explicit SdlAudio(ILog* log = nullptr);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool available() const { return open_; }
    // Takes in what synthesis has finished and starts music that was waiting; the app
    // calls it every frame.
    void Update();
    // Waits until every clip is ready.
    void FinishSynthesis();
    // Voices now sounding the clip.
    int VoicesPlaying(std::string_view clip) const;

    void PlayOneShot(std::string_view clip, float volume) override;
    void PlayMusic(std::string_view track, bool loop, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    struct Clip {
        std::vector<std::int16_t> frames;  // the chunk reads these, so they live as long
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
        std::uint32_t lastStarted = 0;
    };

    using Synthesised = std::vector<std::pair<std::string, std::vector<std::int16_t>>>;
    struct MusicRequest {
        std::string track;
        bool loop;
        float volume;
    };

    bool Open();
    void StartSynthesis();
    void Adopt(Synthesised finished);
    void TakeFinished(bool wait);
    bool synthesising() const;
    Clip* Find(std::string_view name);
    void WarnOnce(std::string_view clip);

    ILog* log_;
    bool open_ = false;
    std::vector<std::future<Synthesised>> synthesis_;
    std::optional<MusicRequest> waitingMusic_;
    std::map<std::string, Clip, std::less<>> clips_;
    std::vector<const Mix_Chunk*> channelChunks_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace tessera
