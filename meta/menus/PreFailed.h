#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace tessera {

class SpriteRenderer;

// The continue offer's panel on the "PreFailed" menu: the price of going on, the paid
// button's look for the level's limit, and the banner that runs in, waits for the player's
// choice and runs out. The banner is the menu's opening animation; stopping it holds the
// offer open.
class PreFailed : public Behaviour {
public:
    // Labels of the "Buy" and "Video" buttons saying what each gives: "+5 moves", "+30 s".
    static constexpr const char* kBuyGives = "Gives";
    static constexpr const char* kVideoGives = "Gives";

    // The paid button's picture on a move-limited and on a time-limited level.
    std::vector<std::string> buyButtons;
    Ref<SpriteRenderer> buyButton;
    // The price of this offer, taken from the level controller when the menu opens.
    std::int32_t FailedCost = 0;

    void StopBanner();
    void ResumeBanner();
    // The banner has come in and waits: the only time the paid continue is taken.
    bool BannerStopped() const;

protected:
    void OnEnable() override;

private:
    void SetText(const std::string& path, const std::string& text) const;
};

}  // namespace tessera
