#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/WorldPointer.h"

namespace tessera {

class ISettingsStore;

// The effect clips of the game, played one-shot by name. Exists once per run and is kept
// across scene loads; a second one removes itself. Lists hold variants picked by index or
// at random (three destroy pops, open and close swishes, ...).
class SoundBase : public Behaviour {
public:
    static inline WorldPointer<SoundBase> Instance{"SoundBase::Instance"};

    std::string click = "click";
    std::vector<std::string> swish{"swish_open", "swish_close"};
    std::vector<std::string> destroy{"destroy_0", "destroy_1", "destroy_2"};
    std::vector<std::string> drop{"drop_0", "drop_1"};
    std::string wrongMatch = "wrongMatch";
    std::string alert = "alert";
    std::string timeOut = "timeOut";
    std::vector<std::string> star{"star_0", "star_1", "star_2"};
    std::string cash = "cash";
    std::string complete = "complete";
    std::vector<std::string> gameOver{"gameOver_0", "gameOver_1"};
    std::string noMatch = "noMatch";
    std::string block_destroy = "block_destroy";
    std::string boostBomb = "boostBomb";
    std::string boostColorReplace = "boostColorReplace";
    std::string appearStipedColorBomb = "appearStipedColorBomb";
    std::string appearPackage = "appearPackage";
    std::string strippedExplosion = "strippedExplosion";
    std::string destroyPackage = "destroyPackage";
    std::string explosion = "explosion";
    std::string colorBombExpl = "colorBombExpl";
    std::string getStarIngr = "getStarIngr";
    std::string tickClip = "tick";

    // Plays the clip unless sound is switched off.
    void PlayOneShot(std::string_view clip);
    // Plays a uniformly chosen entry of the list (nothing for an empty list).
    void PlayRandom(const std::vector<std::string>& clips);
    // Plays one through the current instance, when there is one.
    static void Play(std::string_view clip);
    // The same for a clip named by its field (SoundBase::click), or by entry of a list.
    static void Play(const std::string SoundBase::*clip);
    static void Play(const std::vector<std::string> SoundBase::*clips, std::size_t entry);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The "Sound" toggle, read again only when the store changed since it last was: every
    // popping piece plays a clip.
    bool SoundOn();

    struct SoundToggle {
        const ISettingsStore* store = nullptr;
        std::uint64_t change = 0;
        bool on = true;
    };
    SoundToggle soundSeen_;
};

}  // namespace tessera
