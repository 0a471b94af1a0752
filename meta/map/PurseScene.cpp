/*
 * Adds the working parts to the map's top bar: the heart opens the life offer and carries the
 * countdown, the gem opens its shop, and a settings button is created. Without the canvas nothing
 * is built, while a missing heart or gem skips just its own part.
 */
#include "meta/map/PurseScene.h"

#include <functional>
#include <utility>

#include "meta/menus/AnimationManager.h"
#include "meta/menus/GUIEvents.h"
#include "meta/menus/MenuLookup.h"
#include "meta/menus/OverlayParts.h"
#include "meta/settings/LIFESAddCounter.h"
#include "meta/settings/SoundBase.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// Interface units, relative to the heart icon: the countdown sits on the plate beside the
// count, where the plate reaches furthest.
constexpr Vector3 kTimerOffset{185.0f, -2.0f, 0.0f};
constexpr int kTimerSize = 34;
// Between the two plates at the top of the map.
constexpr int kButtonOrder = 4;
constexpr Vector2 kSettingsSize{230.0f, 100.0f};
constexpr Vector3 kSettingsAt{55.0f, 885.0f, 0.0f};
constexpr int kCaptionSize = 40;

// Adds a new Button on each call, so it is meant for a plate that has none yet.
void MakeButton(GameObject& plate, std::function<void()> action) {
    plate.AddComponent<Button>().onClick.Subscribe(&plate, std::move(action));
}

}  // namespace

void PurseScene::Build(World& world) {
    GameObject* canvas = world.Find("LevelsMap/CanvasMap");
    if (canvas == nullptr) return;
    if (GameObject* heart = canvas->Find("Life")) {
        // The world is captured by reference and must outlive the button.
        MakeButton(*heart, [&world] { AnimationManager::OfferLifeShop(world); });
        const OverlayParts parts(world, kButtonOrder);
        // Being a child of the heart, the label takes its offset from the icon and moves along
        // with it.
        TextLabel& timer = parts.Label(*heart, kTimerName, "", kTimerOffset);
        timer.fontSize = kTimerSize;
        timer.outline = true;
        timer.outlineColor = Color::FromBytes(148, 61, 95);
        timer.gameObject().AddComponent<LIFESAddCounter>();
    }
    if (GameObject* gem = canvas->Find("Gem")) {
        MakeButton(*gem, [&world] {
            SoundBase::Play(&SoundBase::click);
            MenuLookup::Open(world, "GemsShop");
        });
    }
    const OverlayParts parts(world, kButtonOrder);
    // The component sits on the canvas, the settings button's parent, and the click handler below
    // keeps a reference to it; removing it while the button remains would leave that reference
    // dangling.
    auto& events = canvas->AddComponent<GUIEvents>();
    GameObject& settings = parts.Action(*canvas, "Settings", "ui/button_secondary", kSettingsSize,
                                        kSettingsAt, &events, [&events] { events.Settings(); });
    TextLabel& caption = parts.Label(settings, "Text", "Settings", Vector3::zero());
    caption.fontSize = kCaptionSize;
    caption.outline = true;
    caption.outlineColor = Color::FromBytes(0x1E, 0x6F, 0xB0);
}

}  // namespace tessera
