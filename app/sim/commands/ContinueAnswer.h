#pragma once

#include <optional>
#include <string>

namespace tessera {

class HeadlessGame;

// What the simulated player does when the continue offer opens after a failed level:
// pay the gems it asks for, watch the video, or give up and take the failed menu.
class ContinueAnswer {
public:
    enum class Choice { Gems, Advert, GiveUp };

    // The choice named by "gems", "advert" or "giveup"; nullopt with `fault` naming the value.
    static std::optional<Choice> Parse(const std::string& value, std::string& fault);

    // When the offer is open, waits until it holds for a choice, answers it and runs the game
    // until it is still again. The offer may stay open: too few gems opens the gem shop, a
    // video without a reward brings the offer back; the answer is given once.
    static void AnswerOffer(HeadlessGame& game, Choice choice);
};

}  // namespace tessera
