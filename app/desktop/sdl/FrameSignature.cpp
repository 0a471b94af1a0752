/*
 * Folds the state behind a frame into one 64-bit number, byte by byte. Of takes the frame-wide
 * facts first and then the items in list order, with AddItem choosing what counts for each kind of
 * item, and everything ends in the same running hash. Whatever newly affects the picture has to be
 * fed in here as well, or a change in it leaves the digest as it was.
 */
#include "app/desktop/sdl/FrameSignature.h"

#include <SDL.h>

#include "platform/engine/Button.h"
#include "platform/engine/Camera.h"
#include "platform/engine/FillBar.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InputField.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr std::uint64_t kFnvPrime = 1099511628211ull;

}  // namespace

std::uint64_t FrameSignature::Of(const World& world, const std::vector<DrawItem>& items, const SDL_Rect& view,
                                 const GameObject* pressedButton, const InputField* focusedField) {
    FrameSignature signature;
    signature.Add(&view, sizeof view);
    // Without a main camera nothing is added for it, and the rest of the digest is still made.
    if (const Camera* camera = world.mainCamera()) {
        const Vector3 at = camera->transform().position();
        signature.Add(at.x);
        signature.Add(at.y);
        signature.Add(camera->orthographicSize);
    }
    signature.Add(pressedButton);
    signature.Add(focusedField);
    signature.Add(static_cast<int>(items.size()));
    for (const DrawItem& item : items) signature.AddItem(item);
    return signature.hash_;
}

void FrameSignature::Add(const void* bytes, std::size_t size) {
    const auto* byte = static_cast<const unsigned char*>(bytes);
    // FNV-1a: xor first, then multiply, wrapping at 64 bits. Each step builds on the last, so the
    // same values in another order give another digest.
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ byte[i]) * kFnvPrime;
}

void FrameSignature::AddItem(const DrawItem& item) {
    const GameObject& object = *item.object;
    const Transform& transform = object.transform();
    const Vector3 position = transform.position();
    const Vector3 scale = transform.lossyScale();
    Add(static_cast<const void*>(&object));
    Add(static_cast<int>(item.kind));
    Add(item.board);
    // Floats are hashed by their bits, so the smallest movement counts, and 0.0 and -0.0 differ
    // although they compare equal.
    for (float value : {position.x, position.y, position.z, scale.x, scale.y, transform.rotation(),
                        transform.sizeDelta.x, transform.sizeDelta.y})
        Add(value);
    if (!item.warp.identity) {
        const DrawWarp& warp = item.warp;
        for (float value : {warp.m00, warp.m01, warp.m10, warp.m11, warp.t.x, warp.t.y, warp.rotation,
                            warp.scale.x, warp.scale.y})
            Add(value);
        Add(&warp.tint, sizeof warp.tint);
    }
    if (const auto* sprite = object.GetComponent<SpriteRenderer>()) {
        Add(sprite->sprite);
        Add(&sprite->color, sizeof sprite->color);
        // Packs both flips into 0 to 3: flipX alone gives 2, flipY alone 1.
        Add(static_cast<int>(sprite->flipX) * 2 + static_cast<int>(sprite->flipY));
    }
    if (item.kind == DrawKind::Text) {
        if (const auto* label = object.GetComponent<TextLabel>()) {
            Add(label->text);
            Add(&label->color, sizeof label->color);
            Add(&label->outlineColor, sizeof label->outlineColor);
            // Doubling leaves room for the outline flag: size 24 gives 48 plain and 49 outlined.
            Add(label->fontSize * 2 + static_cast<int>(label->outline));
        }
        if (const auto* field = object.GetComponent<InputField>()) {
            // Each string goes in after its length, so text "ab" with placeholder "c" differs from
            // "a" with "bc".
            Add(field->text);
            Add(field->placeholder);
        }
    }
    if (item.kind == DrawKind::Bar) {
        if (const auto* bar = object.GetComponent<FillBar>()) Add(bar->fillAmount());
    }
    // Asked whatever the item's kind, since a button can change its look by being disabled.
    if (const auto* button = object.GetComponent<Button>()) Add(static_cast<int>(button->interactable));
}

}  // namespace tessera
