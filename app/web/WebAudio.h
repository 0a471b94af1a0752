#pragma once

#include <string_view>

#include "platform/IAudio.h"

namespace tessera {

// The game's sounds through the page's Web Audio: a clip or loop is synthesised (SoundRecipes)
// and handed to the page the first time it is asked for, then played by name. The page keeps
// its audio suspended until the first touch or key, as browsers require; sounds asked for
// before then are not heard.
class WebAudio : public IAudio {
public:
    void PlayOneShot(std::string_view clip, float volume) override;
    void PlayMusic(std::string_view track, bool loop, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;

private:
    // False for a name no recipe makes.
    static bool Ready(const std::string& name);
};

}  // namespace tessera
