#include "app/sim/commands/ContinueAnswer.h"

#include "app/sim/commands/HeadlessGame.h"
#include "level/LevelManager.h"
#include "meta/menus/AnimationManager.h"
#include "meta/menus/MenuLookup.h"
#include "meta/menus/PreFailed.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// The banner comes in within a second or two of game time.
constexpr float kBannerLimitSeconds = 10.0f;

}  // namespace

std::optional<ContinueAnswer::Choice> ContinueAnswer::Parse(const std::string& value, std::string& fault) {
    if (value == "gems") return Choice::Gems;
    if (value == "advert") return Choice::Advert;
    if (value == "giveup") return Choice::GiveUp;
    fault = "--continue needs gems, advert or giveup, not \"" + value + "\"";
    return std::nullopt;
}

void ContinueAnswer::AnswerOffer(HeadlessGame& game, Choice choice) {
    LevelManager& level = game.controller();
    World& world = level.world();
    GameObject* offer = MenuLookup::Find(world, "PreFailed");
    if (level.gameStatus() != GameState::PreFailed || !offer || !offer->activeInHierarchy()) return;
    const PreFailed* panel = offer->GetComponent<PreFailed>();
    AnimationManager* menu = offer->GetComponent<AnimationManager>();
    if (!panel || !menu) return;
    world.RunUntil([panel] { return panel->BannerStopped(); }, kBannerLimitSeconds,
                   HeadlessGame::kFrameSeconds);
    switch (choice) {
        case Choice::Gems:
            if (GameObject* buy = offer->Find("Buy")) {
                if (auto* button = buy->GetComponent<Button>()) button->Click();
            }
            break;
        case Choice::Advert:
            // The button shows only when a video is ready; the action behind it is asked for anyway.
            menu->ShowAds();
            break;
        case Choice::GiveUp:
            menu->GiveUp();
            break;
    }
    // A taken offer runs its banner out and closes; one that is back, or still unpaid, holds again.
    world.RunUntil([offer, panel] { return !offer->activeInHierarchy() || panel->BannerStopped(); },
                   kBannerLimitSeconds, HeadlessGame::kFrameSeconds);
    game.RunUntilStill();
}

}  // namespace tessera
