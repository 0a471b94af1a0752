/*
 * Builds the kept advert object once: a house network, its two hidden overlays, the interstitial
 * scheduler and the rewarded-video manager. The network component comes first, since the overlays'
 * close buttons call it and the scheduler and the manager both point at it. The overlays are then
 * handed back to the network as handles, which it uses to show and hide them.
 */
#include "meta/adverts/AdvertsScene.h"

#include "meta/adverts/AdsScheduler.h"
#include "meta/adverts/HouseAdvertNetwork.h"
#include "meta/adverts/RewardedVideoManager.h"
#include "meta/menus/OverlayParts.h"
#include "platform/engine/ConstructionScope.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// Above every menu.
constexpr int kOverlayOrder = 1000;
constexpr Vector2 kScreenSize{1080.0f, 1920.0f};
constexpr Vector2 kPanelSize{900.0f, 1200.0f};
constexpr Vector2 kCloseSize{96.0f, 96.0f};
constexpr Vector3 kCloseAt{400.0f, 550.0f, 0.0f};
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.7f};
// Words on the light panel, in the panels' ink.
constexpr Color kInk = Color::FromBytes(0x3A, 0x2A, 0x4A);

// A dimmed screen with a panel, a headline and the close button; the overlay starts hidden.
GameObject& Overlay(const OverlayParts& parts, GameObject& canvas, const char* name, const char* headline,
                    HouseAdvertNetwork& network, void (HouseAdvertNetwork::*close)()) {
    GameObject& overlay = parts.Picture(canvas, name, "ui/white", kScreenSize, Vector3::zero());
    if (auto* dim = overlay.GetComponent<SpriteRenderer>()) dim->color = kDim;
    GameObject& panel = parts.Picture(overlay, "Image", "ui/panel", kPanelSize, Vector3::zero());
    parts.Label(panel, "Text", headline, {0.0f, 200.0f, 0.0f}).color = kInk;
    // The close action arrives as a member pointer, so one builder serves both overlays while each
    // button ends its own kind of advert.
    parts.Action(overlay, "Close", "ui/close", kCloseSize, kCloseAt, &network,
                 [&network, close] { (network.*close)(); });
    overlay.SetActive(false);
    return overlay;
}

}  // namespace

void AdvertsScene::Build(World& world) {
    if (world.Find(kName)) return;
    // Components below receive their fields after AddComponent, yet AdsScheduler uses its network
    // in Awake, so the wiring has to be finished before they wake.
    const ConstructionScope scope(world);
    GameObject* adverts = world.CreateGameObject(kName);
    adverts->SetTag("Canvas");
    world.DontDestroyOnLoad(adverts);
    const OverlayParts parts(world, kOverlayOrder);

    auto& network = adverts->AddComponent<HouseAdvertNetwork>();
    GameObject& interstitial = Overlay(parts, *adverts, "Interstitial", "Tessera: a new puzzle every day!",
                                       network, &HouseAdvertNetwork::CloseInterstitial);
    network.interstitial = interstitial.handle();
    // The network needs this button apart from its overlay because it hides the button while the
    // interstitial is new.
    if (GameObject* close = interstitial.Find("Close")) network.interstitialClose = close->handle();
    GameObject& video = Overlay(parts, *adverts, "RewardedVideo", "Tessera: collect every star!", network,
                                &HouseAdvertNetwork::CloseRewardedVideo);
    network.rewardedVideo = video.handle();
    // The countdown shares the panel with the headline: it sits at the centre, the headline 200
    // units higher.
    if (GameObject* panel = video.Find("Image"))
        network.countdown = &parts.Label(*panel, "Countdown", "", Vector3::zero());
    if (network.countdown) network.countdown->color = kInk;

    auto& scheduler = adverts->AddComponent<AdsScheduler>();
    scheduler.network = &network;
    scheduler.adAppUnitId = kAppUnitId;
    scheduler.adsEvents.push_back({GameState::Win, AdType::PrimaryInterstitial, kWinsPerInterstitial, 0});

    auto& videos = adverts->AddComponent<RewardedVideoManager>();
    videos.network = &network;
    videos.rewardedAdUnitId = kRewardedUnitId;
}

}  // namespace tessera
