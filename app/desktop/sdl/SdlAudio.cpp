/*
 * Opens the mixer, synthesises sounds in background tasks and plays them from memory. The tasks
 * touch no member: they hand their frames back through futures, and TakeFinished moves them into
 * clips_ on the caller's thread. Find takes in whatever is ready before each lookup, and music
 * asked for too early is held as a single request that TakeFinished starts later. channelChunks_
 * remembers the chunk last started on each channel, which the voice limit and the test for music
 * already playing depend on.
 */
#include "app/desktop/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "app/sound/SoundRecipes.h"
#include "platform/ILog.h"

namespace tessera {

namespace {

constexpr int kMusicChannel = 0;
constexpr int kChannels = 16;
constexpr int kBufferFrames = 1024;

// Out-of-range volumes are clamped first; 0.5 gives 64 of the mixer's 128 steps.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Mono samples as interleaved stereo frames.
std::vector<std::int16_t> StereoFrames(const std::vector<float>& samples) {
    std::vector<std::int16_t> frames;
    frames.reserve(samples.size() * 2);
    for (const float sample : samples) {
        // Scaling by 32767 keeps both ends inside 16 bits: 1 becomes 32767 and -1 becomes -32767.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        frames.push_back(value);
        frames.push_back(value);
    }
    return frames;
}

}  // namespace

SdlAudio::SdlAudio(ILog* log) : log_(log) {
    open_ = Open();
    if (open_) StartSynthesis();
}

// The order matters: channels stop before their chunks are freed, and the chunks are freed while
// the mixer is still open. Without a device there is nothing to undo, because Open has already
// cleaned up after its own failure.
SdlAudio::~SdlAudio() {
    if (!open_) return;
    for (auto& pending : synthesis_) pending.wait();
    Mix_HaltChannel(-1);
    clips_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (log_ != nullptr)
            log_->Write(LogLevel::Info, std::string("No audio device, sound is off: ") + SDL_GetError());
        return false;
    }
    // No format changes allowed: SDL converts, and the synthesised frames match the device.
    if (Mix_OpenAudioDevice(Synth::kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        if (log_ != nullptr)
            log_->Write(LogLevel::Info, std::string("No audio device, sound is off: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    // Keeps channel 0, the music channel, out of the search when a clip asks for any free channel.
    Mix_ReserveChannels(1);
    channelChunks_.assign(kChannels, nullptr);
    return true;
}

// Clips in one task, each music loop (most of the work) in its own.
void SdlAudio::StartSynthesis() {
    const auto make = [](std::vector<std::string> names) {
        Synthesised finished;
        for (const std::string& name : names) {
            if (std::optional<Synth> synth = SoundRecipes::Make(name))
                finished.emplace_back(name, StereoFrames(synth->samples()));
        }
        return finished;
    };
    synthesis_.push_back(std::async(std::launch::async, make, SoundRecipes::ClipNames()));
    for (const std::string& track : SoundRecipes::MusicNames()) {
        synthesis_.push_back(std::async(std::launch::async, make, std::vector<std::string>{track}));
    }
}

// The frames move into the map entry before the chunk is made, because the chunk points into that
// vector's memory. Map entries stay where they are as others are added, so the pointer holds.
void SdlAudio::Adopt(Synthesised finished) {
    for (auto& [name, frames] : finished) {
        Clip& clip = clips_[name];
        clip.frames = std::move(frames);
        clip.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.frames.data()),
                                           static_cast<Uint32>(clip.frames.size() * sizeof(std::int16_t))));
    }
}

// Taking a result with get() leaves its future invalid, and that is the mark by which the finished
// ones are erased afterwards. With wait set, get() blocks until each task is done.
void SdlAudio::TakeFinished(bool wait) {
    for (auto& pending : synthesis_) {
        if (wait || pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            Adopt(pending.get());
    }
    std::erase_if(synthesis_, [](const auto& pending) { return !pending.valid(); });
    if (waitingMusic_ && clips_.contains(waitingMusic_->track)) {
        // The request is moved out before playing: PlayMusic looks the track up through Find,
        // which may come back here, and it resets waitingMusic_ while still using the track name.
        const MusicRequest request = *std::exchange(waitingMusic_, std::nullopt);
        PlayMusic(request.track, request.loop, request.volume);
    }
}

bool SdlAudio::synthesising() const { return !synthesis_.empty(); }

void SdlAudio::Update() {
    if (open_ && synthesising()) TakeFinished(false);
}

void SdlAudio::FinishSynthesis() {
    if (open_) TakeFinished(true);
}

SdlAudio::Clip* SdlAudio::Find(std::string_view name) {
    Update();
    auto found = clips_.find(name);
    if (found == clips_.end() || !found->second.chunk) {
        // While tasks are still running the name may yet arrive, so only a miss after the last one
        // is reported.
        if (!synthesising()) WarnOnce(name);
        return nullptr;
    }
    return &found->second;
}

void SdlAudio::WarnOnce(std::string_view clip) {
    if (log_ == nullptr || warned_.contains(clip)) return;
    warned_.emplace(clip);
    log_->Write(LogLevel::Warning, "No sound is synthesised under the name \"" + std::string(clip) + "\"");
}

int SdlAudio::VoicesPlaying(std::string_view clip) const {
    const auto found = clips_.find(clip);
    if (!open_ || found == clips_.end()) return 0;
    int voices = 0;
    // Starts at 1 to leave the music channel out. A channel's entry is not cleared when its clip
    // ends, so the mixer must also confirm that it is still playing.
    for (int channel = 1; channel < kChannels; ++channel) {
        if (channelChunks_[static_cast<std::size_t>(channel)] == found->second.chunk.get() &&
            Mix_Playing(channel) != 0) {
            ++voices;
        }
    }
    return voices;
}

void SdlAudio::PlayOneShot(std::string_view clipName, float volume) {
    if (!open_) return;
    Clip* clip = Find(clipName);
    if (clip == nullptr) return;
    const std::uint32_t now = SDL_GetTicks();
    // Unsigned subtraction gives the right gap even when the tick counter wraps around.
    if (clip->lastStarted != 0 && now - clip->lastStarted < kRepeatMilliseconds) return;
    if (VoicesPlaying(clipName) >= kVoicesPerClip) return;
    // The more voices already sound, the softer a new one starts, so a crowd of clips
    // stays about as loud as a few.
    const int sounding = Mix_Playing(-1) - (Mix_Playing(kMusicChannel) != 0 ? 1 : 0);
    // With nothing else sounding the factor is 1, with two voices about 0.71 and with six 0.5.
    // Music is not counted.
    const float crowd = 1.0f / std::sqrt(1.0f + static_cast<float>(sounding) * 0.5f);
    const int channel = Mix_PlayChannel(-1, clip->chunk.get(), 0);
    if (channel < 0) return;  // every voice is busy: this one is not missed in the din
    // Zero stands for never started, so a start at tick 0 is stored as 1.
    clip->lastStarted = std::max<std::uint32_t>(now, 1);
    channelChunks_[static_cast<std::size_t>(channel)] = clip->chunk.get();
    Mix_Volume(channel, MixerVolume(volume * crowd));
}

void SdlAudio::PlayMusic(std::string_view track, bool loop, float volume) {
    if (!open_) return;
    Clip* clip = Find(track);
    if (clip == nullptr) {
        // A later request replaces the one waiting, so only the last track asked for will start.
        if (synthesising()) waitingMusic_ = MusicRequest{std::string(track), loop, volume};
        return;
    }
    waitingMusic_.reset();
    // Asking again for the track already playing changes its volume but does not restart it, and
    // the loop argument has no effect then.
    if (channelChunks_[kMusicChannel] == clip->chunk.get() && Mix_Playing(kMusicChannel) != 0) {
        SetMusicVolume(volume);
        return;
    }
    Mix_PlayChannel(kMusicChannel, clip->chunk.get(), loop ? -1 : 0);
    channelChunks_[kMusicChannel] = clip->chunk.get();
    SetMusicVolume(volume);
}

void SdlAudio::StopMusic() {
    if (!open_) return;
    waitingMusic_.reset();
    Mix_HaltChannel(kMusicChannel);
    channelChunks_[kMusicChannel] = nullptr;
}

// Music still being synthesised starts at the volume last asked for.
void SdlAudio::SetMusicVolume(float volume) {
    if (waitingMusic_) waitingMusic_->volume = volume;
    if (open_) Mix_Volume(kMusicChannel, MixerVolume(volume));
}

}  // namespace tessera
