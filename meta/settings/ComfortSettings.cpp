/*
 * Keeps one stored flag and turns it into the factors that effects multiply by. The static queries
 * read the settings store on each call and hold no copy, so a change counts from the next query
 * on. The menu toggle writes the same flag and then redraws its mark from the store.
 */
#include "meta/settings/ComfortSettings.h"

#include <string>
#include <utility>

#include "meta/settings/SoundBase.h"
#include "meta/settings/StoredSettings.h"
#include "platform/engine/Button.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// Interface units: as wide as the two sound toggles above it together.
constexpr Vector2 kToggleSize{640.0f, 140.0f};
constexpr Vector2 kMarkSize{96.0f, 96.0f};
constexpr Vector3 kMarkAt{260.0f, 0.0f, 0.0f};
constexpr int kCaptionSize = 44;
constexpr Color kCaptionOutline = Color::FromBytes(0x1E, 0x6F, 0xB0);  // the secondary button's

GameObject& Picture(GameObject& parent, std::string_view name, std::string sprite, Vector2 size, Vector3 at) {
    GameObject* object = parent.world().CreateGameObject(std::string(name), &parent);
    object->AddComponent<SpriteRenderer>(std::move(sprite)).sortingLayer = "UI";
    object->transform().sizeDelta = size;
    object->transform().localPosition = at;
    return *object;
}

}  // namespace

bool ComfortSettings::ReducedFlashing() {
    const World* world = World::current();
    // The false returned without a world makes both scales 1, so effects then run at full
    // strength.
    return world && ReducedFlashing(*world->services().settings);
}

bool ComfortSettings::ReducedFlashing(const ISettingsStore& settings) {
    // Any stored number but 0 counts as on, while the setter writes just 1 or 0.
    return StoredSettings::Read(settings, StoredSettings::ReducedFlashing) != 0;
}

void ComfortSettings::ReducedFlashing(ISettingsStore& settings, bool on) {
    StoredSettings::Write(settings, StoredSettings::ReducedFlashing, on ? 1 : 0);
}

float ComfortSettings::ShakeScale() { return ReducedFlashing() ? kReducedShake : 1.0f; }

float ComfortSettings::FlashScale() { return ReducedFlashing() ? kReducedFlash : 1.0f; }

void ComfortSettings::Soften(GameObject& effect) {
    // Multiplies the scale the effect has now, so it belongs once after creation: a second call
    // would leave 0.6 * 0.6 = 0.36 of the size. The setting comes from the effect's own world, not
    // the current one.
    if (ReducedFlashing(*effect.world().services().settings)) effect.transform().localScale *= kReducedBurst;
}

// In a row of its own: the scene's layout gives the panel's own buttons one size, made for
// one-word captions.
GameObject& ComfortSettings::AddToggle(GameObject& panel, Vector3 at) {
    GameObject* row = panel.world().CreateGameObject(std::string(kRowName), &panel);
    row->transform().localPosition = at;
    GameObject& toggle = Picture(*row, kToggleName, "ui/button_secondary", kToggleSize, Vector3::zero());
    auto& caption =
        toggle.world().CreateGameObject("Text", &toggle)->AddComponent<TextLabel>("Reduced flashing");
    caption.fontSize = kCaptionSize;
    caption.color = Color::white();
    caption.outline = true;
    caption.outlineColor = kCaptionOutline;
    // Made before the behaviour is added, so the mark is already there whenever OnEnable looks it
    // up by name. It starts hidden and ShowMark decides from then on.
    Picture(toggle, kOnMark, "ui/star", kMarkSize, kMarkAt).SetActive(false);
    auto& comfort = toggle.AddComponent<ComfortSettings>();
    // The captured reference is to a component on the button's own object, which ties the two
    // lifetimes together.
    toggle.AddComponent<Button>().onClick.Subscribe(&comfort, [&comfort] { comfort.Toggle(); });
    return toggle;
}

void ComfortSettings::Toggle() {
    SoundBase::Play(&SoundBase::click);
    ISettingsStore& settings = *world().services().settings;
    // The new value is stored before ShowMark runs, because ShowMark reads the store again instead
    // of being told the value.
    ReducedFlashing(settings, !ReducedFlashing(settings));
    ShowMark();
}

// The store may have changed while the menu was closed (another menu's toggle, a load).
void ComfortSettings::OnEnable() { ShowMark(); }

void ComfortSettings::ShowMark() const {
    if (GameObject* mark = gameObject().Find(kOnMark))
        mark->SetActive(ReducedFlashing(*world().services().settings));
}

}  // namespace tessera
