#include "app/render/DrawCommandList.h"

#include <cmath>
#include <numbers>

#include "app/render/ArtBook.h"
#include "app/render/Canvas.h"
#include "app/render/FieldText.h"
#include "app/render/Letterbox.h"
#include "app/render/ViewMapping.h"
#include "platform/engine/Button.h"
#include "platform/engine/FillBar.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InputField.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr float kPressedScale = 0.94f;
constexpr float kPressedShade = 0.82f;

// The placeholder a back end draws for an unknown name covers one world unit.
Vector2 WorldSizeOf(const ArtBook& book, std::string_view name) {
    const Picture* picture = book.Find(name);
    return picture != nullptr ? picture->worldSize : Vector2{1.0f, 1.0f};
}

}  // namespace

void DrawCommandList::Build(const World& world, const Letterbox& letterbox, const ArtBook& book,
                            const GameObject* pressedButton, const InputField* focusedField) {
    commands_.clear();
    const PixelRect& view = letterbox.view();
    DrawCommand& backdrop = Add(DrawCommandKind::Backdrop);
    backdrop.area = view;
    backdrop.picture = kBackdrop;
    Add(DrawCommandKind::Clip).area = view;
    const ViewMapping mapping(world, letterbox);
    scene_.Collect(world);
    for (const DrawItem& item : scene_.items()) {
        if (item.canvas == nullptr && !mapping.hasCamera()) continue;
        if (item.kind == DrawKind::Sprite) AddSprite(item, mapping, book, pressedButton);
        if (item.kind == DrawKind::Bar) AddBar(item, mapping, book);
        if (item.kind == DrawKind::Text) AddText(item, mapping, focusedField);
    }
    Add(DrawCommandKind::Clip);
}

DrawCommand& DrawCommandList::Add(DrawCommandKind kind) {
    DrawCommand& command = commands_.emplace_back();
    command.kind = kind;
    return command;
}

void DrawCommandList::PaintOn(Canvas& canvas) const {
    for (const DrawCommand& command : commands_) {
        switch (command.kind) {
            case DrawCommandKind::Backdrop:
                canvas.DrawBackdrop(command);
                break;
            case DrawCommandKind::Clip:
                canvas.SetClip(command.area.w > 0 && command.area.h > 0 ? &command.area : nullptr);
                break;
            case DrawCommandKind::Picture:
                canvas.DrawPicture(command);
                break;
            case DrawCommandKind::Text:
                canvas.DrawText(command);
                break;
        }
    }
}

void DrawCommandList::AddSprite(const DrawItem& item, const ViewMapping& mapping, const ArtBook& book,
                                const GameObject* pressedButton) {
    const auto* sprite = item.object->GetComponent<SpriteRenderer>();
    if (sprite == nullptr || (sprite->sprite.empty() && item.canvas == nullptr)) return;
    const auto* button = item.object->GetComponent<Button>();
    const bool greyed = button != nullptr && !button->interactable;
    const bool pressed = button != nullptr && item.object == pressedButton && !greyed;
    const std::string_view name = sprite->sprite.empty() ? std::string_view(kPlainRectangle) : sprite->sprite;
    Placement shown = mapping.Place(*item.object, item.canvas, WorldSizeOf(book, name));
    shown.flipX = shown.flipX != sprite->flipX;
    shown.flipY = shown.flipY != sprite->flipY;
    Color colour = sprite->color;
    if (greyed) {
        const float luma = 0.30f * colour.r + 0.59f * colour.g + 0.11f * colour.b;
        const float soft = 0.45f + luma * 0.55f;
        colour = {soft, soft, soft, colour.a};
    }
    if (pressed) {
        shown.size = shown.size * kPressedScale;
        colour = {colour.r * kPressedShade, colour.g * kPressedShade, colour.b * kPressedShade, colour.a};
    }
    DrawCommand& command = Add(DrawCommandKind::Picture);
    command.picture = name;
    command.grey = greyed;
    command.sliced = item.canvas != nullptr;
    command.placement = shown;
    command.colour = colour;
}

void DrawCommandList::AddBar(const DrawItem& item, const ViewMapping& mapping, const ArtBook& book) {
    const auto* bar = item.object->GetComponent<FillBar>();
    if (bar == nullptr) return;
    const auto* sprite = item.object->GetComponent<SpriteRenderer>();
    const std::string_view name = sprite != nullptr && !sprite->sprite.empty()
                                      ? std::string_view(sprite->sprite)
                                      : std::string_view(kDefaultBarFill);
    const float fill = bar->fillAmount();
    if (fill <= 0.0f) return;
    Placement placement = mapping.Place(*item.object, item.canvas, WorldSizeOf(book, name));
    // Shrinks towards the left end, along the bar's own axis.
    const float cut = placement.size.x * (1.0f - fill);
    const float radians = placement.angle * std::numbers::pi_v<float> / 180.0f;
    placement.centre = placement.centre - Vector2{std::cos(radians), std::sin(radians)} * (cut * 0.5f);
    placement.size.x -= cut;
    DrawCommand& command = Add(DrawCommandKind::Picture);
    command.picture = name;
    command.sliced = item.canvas != nullptr;
    command.placement = placement;
    command.colour = sprite != nullptr ? sprite->color : Color::white();
}

void DrawCommandList::AddText(const DrawItem& item, const ViewMapping& mapping,
                              const InputField* focusedField) {
    const auto* label = item.object->GetComponent<TextLabel>();
    if (label == nullptr) return;
    const Placement placement = mapping.Place(*item.object, item.canvas, {});
    const float pixelSize = static_cast<float>(label->fontSize) * placement.unit;
    if (pixelSize < 1.0f || label->color.a <= 0.0f) return;
    const auto* field = item.object->GetComponent<InputField>();
    FieldText::Shown shown = field != nullptr ? FieldText::Of(*field, field == focusedField)
                                              : FieldText::Shown{label->text, false};
    DrawCommand& command = Add(DrawCommandKind::Text);
    command.placement = placement;
    command.colour = label->color;
    command.text = std::move(shown.text);
    command.pixelSize = pixelSize;
    command.outline = label->outline;
    command.outlineColour = label->outlineColor;
    command.placeholder = shown.placeholder;
}

}  // namespace tessera
