/*
 * Builds the prize wheel's menu and the map button that opens it. The menu object carries the
 * wheel component, and the build links that component to the parts it drives: the turning disc,
 * each segment's picture and text, the spin button, the countdown and the back button. Positions
 * on the disc come from the wheel's own step angle, so the picture drawn under the pointer is the
 * segment that gets paid.
 */
#include "meta/wheel/GemWheelScene.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "meta/menus/AnimationManager.h"
#include "meta/menus/MenuLookup.h"
#include "meta/menus/OverlayParts.h"
#include "meta/settings/SoundBase.h"
#include "meta/wheel/GemWheel.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr int kMenuOrder = 0;
constexpr Vector2 kPanelSize{900.0f, 1300.0f};
constexpr Vector2 kWheelSize{720.0f, 720.0f};
constexpr Vector2 kSegmentSize{96.0f, 96.0f};
constexpr Vector2 kButtonSize{320.0f, 140.0f};
constexpr Vector2 kMarkSize{96.0f, 96.0f};
// Prizes sit well inside the wedges, which reach out to 300.
constexpr float kSegmentRadius = 215.0f;
constexpr float kWheelY = 120.0f;
// The rim's top edge is at 120 + 360 = 480, so the pointer's centre at 485 sits just above it and
// its lower half overlaps the rim.
constexpr Vector3 kPointerAt{0.0f, kWheelY + 365.0f, 0.0f};
constexpr Vector2 kHubSize{130.0f, 130.0f};
// The wedges reach just under the rim's band; the picture's tip is 0.48 of its height below
// its centre and its arc 0.96 of its height from the tip (see the art book's wheel/segment).
constexpr Color kPrizeOutline = Color::FromBytes(0x3A, 0x2A, 0x4A);
// The rim picture has a radius of 360, which leaves 60 for its band.
constexpr float kWedgeRadius = 300.0f;
constexpr float kWedgeHeight = kWedgeRadius / 0.96f;
// The picture is an eighth of the wheel; the prize wheel has ten segments.
const float kWedgeNarrowing = std::tan(std::numbers::pi_v<float> / static_cast<float>(GemWheel::kSegments)) /
                              std::tan(std::numbers::pi_v<float> / 8.0f);
// Two colours alternate cleanly round the circle because the number of segments is even: segment 9
// and segment 0 differ as well.
constexpr std::array<Color, 2> kWedgeColours{Color::FromBytes(0xFF, 0xD3, 0x4D),
                                             Color::FromBytes(0x8E, 0x6C, 0xF0)};
constexpr Vector3 kSpinAt{0.0f, -420.0f, 0.0f};
constexpr Vector3 kCountdownAt{0.0f, -320.0f, 0.0f};
constexpr Vector3 kBackAt{400.0f, 600.0f, 0.0f};
// Opposite the account button, in the map's bottom corner.
constexpr int kMapButtonOrder = 4;
constexpr Vector2 kMapButtonSize{280.0f, 110.0f};
constexpr Vector3 kMapButtonAt{380.0f, -870.0f, 0.0f};
constexpr int kMapCaptionSize = 44;

// The pointer stands at the top and positive angles turn the wheel anticlockwise, so the
// segment paid at angle a sits a degrees clockwise from the top of the unturned wheel.
Vector3 SegmentPlace(int segment) {
    // Segment 0 lies at 18 degrees and each further one 36 degrees on, matching the angles
    // GemWheel::SegmentAt accepts.
    const float degrees =
        GemWheel::kStepDegrees + 2.0f * GemWheel::kStepDegrees * static_cast<float>(segment);
    // Turns a clockwise angle from the top into the usual anticlockwise angle from the x axis: 18
    // becomes 72 degrees, which puts segment 0 at about (66, 204).
    const float radians = (90.0f - degrees) * std::numbers::pi_v<float> / 180.0f;
    return {kSegmentRadius * std::cos(radians), kSegmentRadius * std::sin(radians), 0.0f};
}

// A coloured wedge under a segment's prize, tip at the wheel's centre; the colours take turns.
void AddWedge(const OverlayParts& parts, GameObject& disc, int segment) {
    const float degrees =
        GemWheel::kStepDegrees + 2.0f * GemWheel::kStepDegrees * static_cast<float>(segment);
    const float radians = (90.0f - degrees) * std::numbers::pi_v<float> / 180.0f;
    // The height is 300 / 0.96 = 312.5, so the picture's centre goes 150 out from the wheel's
    // centre and its tip lands on that centre.
    const float toCentre = kWedgeHeight * 0.48f;
    // The narrowing factor is tan 18° / tan 22.5°, about 0.78, which makes the wedge about 245
    // wide.
    GameObject& wedge = parts.Picture(disc, "Wedge" + std::to_string(segment), "wheel/segment",
                                      {kWedgeHeight * kWedgeNarrowing, kWedgeHeight},
                                      {toCentre * std::cos(radians), toCentre * std::sin(radians), 0.0f});
    // Negative because positive angles turn anticlockwise; the wedge has to lean clockwise to
    // point outwards at its place.
    wedge.transform().localRotation = -degrees;
    if (auto* look = wedge.GetComponent<SpriteRenderer>())
        look->color = kWedgeColours[static_cast<std::size_t>(segment % 2)];
}

}  // namespace

void GemWheelScene::Build(World& world, GameObject& menuCanvas) {
    const OverlayParts parts(world, kMenuOrder);
    // The map button opens the menu by this name, so the two must stay the same.
    GameObject* menu = world.CreateGameObject("GemWheel", &menuCanvas);
    auto& manager = menu->AddComponent<AnimationManager>();
    auto& wheel = menu->AddComponent<GemWheel>();
    // Replaces the default of 0, at which every spin would be free.
    wheel.resetGemWheelLevels = kWinsForFreeSpin;
    wheel.tickSource = &menu->AddComponent<AudioSource>();
    wheel.tickClip = "click";

    GameObject& panel = parts.Picture(*menu, "Image", "ui/panel", kPanelSize, Vector3::zero());
    GameObject& disc = parts.Picture(panel, "Wheel", "wheel/rim", kWheelSize, {0.0f, kWheelY, 0.0f});
    // Only the disc turns; whatever has to move with it must be its child.
    wheel.gemWheel = disc.handle();
    for (int segment = 0; segment < GemWheel::kSegments; ++segment) AddWedge(parts, disc, segment);
    for (int segment = 0; segment < GemWheel::kSegments; ++segment) {
        // An empty object holds the place on the disc, so the icon and the text are laid out
        // around its centre.
        GameObject* place = world.CreateGameObject("Segment" + std::to_string(segment), &disc);
        place->transform().localPosition = SegmentPlace(segment);
        GemWheelOutput& output = wheel.gemWheelOutputs[static_cast<std::size_t>(segment)];
        // Only the name is set here; GemWheel::ShowSegments later puts the picture and the number
        // on screen. The gem values remain the defaults.
        output.sprite = "ui/gem";
        output.image =
            parts.Picture(*place, "Icon", "", kSegmentSize, Vector3::zero()).GetComponent<SpriteRenderer>();
        output.text = &parts.Label(*place, "Text", "", {0.0f, -68.0f, 0.0f});
        output.text->outline = true;
        output.text->outlineColor = kPrizeOutline;
    }
    // Hub and pointer belong to the panel, not to the disc, so they stand still during a spin.
    parts.Picture(panel, "Hub", "wheel/hub", kHubSize, {0.0f, kWheelY, 0.0f});
    parts.Picture(panel, "Pointer", "wheel/pointer", kMarkSize, kPointerAt);
    GameObject& spin = parts.Action(panel, "Spin", "ui/button_primary", kButtonSize, kSpinAt, &wheel,
                                    [&wheel] { wheel.Spin(); });
    parts.Label(spin, "Text", "Spin", Vector3::zero());
    // The wheel locks this button while no spin is free.
    wheel.button = spin.GetComponent<Button>();
    wheel.spinCdText = &parts.Label(panel, "SpinCd", "", kCountdownAt);
    // The wheel hides this button for the length of a spin, so it needs the handle as well as the
    // close action.
    wheel.backButtom = parts
                           .Action(panel, "Back", "ui/close", kMarkSize, kBackAt, &manager,
                                   [&manager] { manager.CloseMenu(); })
                           .handle();
    // Hidden last, once all parts are linked; the menu stays closed until it is opened.
    menu->SetActive(false);
}

void GemWheelScene::BuildMapButton(World& world) {
    GameObject* map = world.Find("LevelsMap");
    // A world without the map gets no button.
    if (!map) return;
    GameObject* canvas = world.CreateGameObject("CanvasWheel", map);
    const OverlayParts parts(world, kMapButtonOrder);
    const auto open = [&world] {
        // The click is left out when there is no sound object; the menu opens either way.
        if (SoundBase::Instance) SoundBase::Instance->PlayOneShot(SoundBase::Instance->click);
        MenuLookup::Open(world, "GemWheel");
    };
    GameObject& button =
        parts.Action(*canvas, "Wheel", "ui/button_primary", kMapButtonSize, kMapButtonAt, canvas, open);
    TextLabel& caption = parts.Label(button, "Text", "Wheel", Vector3::zero());
    caption.fontSize = kMapCaptionSize;
    caption.color = Color::white();
    caption.outline = true;
}

}  // namespace tessera
