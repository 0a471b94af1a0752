/*
 * Turns the scene into a flat list of paint commands in pixels, then replays that list on a
 * canvas. Build starts afresh from the world: it stores the view, collects the items, works out
 * the board clips and hands each item to the routine for its kind, which adds one command or none.
 * PaintOn only reads the finished list, so it can be repeated until the next Build. The view has
 * to be stored before items are added, as the out-of-view test reads it.
 */
#include "app/render/DrawCommandList.h"

#include <algorithm>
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

// Applied to the placed size, so a button 100 pixels wide is drawn 94 wide about the same centre.
constexpr float kPressedScale = 0.94f;
// Multiplies red, green and blue but not alpha, so a half-faded button stays half faded while
// pressed.
constexpr float kPressedShade = 0.82f;
// The share of a field's width its text may fill, leaving a margin each side.
constexpr float kFieldTextShare = 0.9f;

// The placeholder a back end draws for an unknown name covers one world unit.
Vector2 WorldSizeOf(const ArtBook& book, std::string_view name) {
    const Picture* picture = book.Find(name);
    return picture != nullptr ? picture->worldSize : Vector2{1.0f, 1.0f};
}

}  // namespace

// The commands hold picture names as views, not copies, so the strings behind them must last as
// long as the list is used. Label text is owned by its command.
void DrawCommandList::Build(const World& world, const Letterbox& letterbox, const ArtBook& book,
                            const GameObject* pressedButton, const InputField* focusedField) {
    commands_.clear();
    const PixelRect& view = letterbox.view();
    view_ = view;
    scene_.Collect(world);
    // This reference is good only until the next Add, which may move the commands, so the backdrop
    // is filled in first.
    DrawCommand& backdrop = Add(DrawCommandKind::Backdrop);
    backdrop.area = view;
    backdrop.picture = scene_.backdrop().empty() ? std::string_view(kBackdrop) : scene_.backdrop();
    Add(DrawCommandKind::Clip).area = view;
    const ViewMapping mapping(world, letterbox);
    const std::vector<PixelRect> boards = BoardClips(mapping, book, view);
    // -1 stands for the view's own clip, which was set just above; items that belong to no board
    // need no clip command until a board has changed it.
    int clippedTo = -1;
    for (const DrawItem& item : scene_.items()) {
        // World items need a camera to be placed; those on a canvas are still drawn without one.
        if (item.canvas == nullptr && !mapping.hasCamera()) continue;
        // A clip is added only when the board changes, so a run of pieces from one board shares a
        // single command.
        if (item.board != clippedTo) {
            clippedTo = item.board;
            Add(DrawCommandKind::Clip).area =
                clippedTo >= 0 ? boards[static_cast<std::size_t>(clippedTo)] : view;
        }
        if (item.kind == DrawKind::Sprite) AddSprite(item, mapping, book, pressedButton);
        if (item.kind == DrawKind::Bar) AddBar(item, mapping, book);
        if (item.kind == DrawKind::Text) AddText(item, mapping, focusedField);
    }
    // Its area is left empty, which lifts the clip, so the canvas is not left cut to the last
    // board.
    Add(DrawCommandKind::Clip);
}

// The cells' bounds in pixels, within the view: what the pieces of each board are cut to. An
// empty area (a board wholly out of view) is kept one pixel wide, as an empty clip lifts it.
std::vector<PixelRect> DrawCommandList::BoardClips(const ViewMapping& mapping, const ArtBook& book,
                                                   const PixelRect& view) const {
    std::vector<PixelRect> clips;
    for (const BoardArea& board : scene_.boards()) {
        const auto* picture = board.cell->GetComponent<SpriteRenderer>();
        // The cell is placed like a sprite to learn its size in pixels. Without a sprite the size
        // is zero and the clip runs only between the outer cells' positions.
        const Vector2 cell =
            picture != nullptr ? mapping.Place(*board.cell, nullptr, WorldSizeOf(book, picture->sprite)).size
                               : Vector2{};
        // The bounds are grown by half a cell each way. With cells of 40 pixels and outer
        // positions at 100 and 340, the clip runs from 80 to 360: seven whole cells.
        const Vector2 topLeft = mapping.PixelOf(board.min) + Vector2{-cell.x, cell.y} * 0.5f;
        const Vector2 bottomRight = mapping.PixelOf(board.max) + Vector2{cell.x, -cell.y} * 0.5f;
        const int left = std::max(view.x, static_cast<int>(std::lround(topLeft.x)));
        const int right = std::min(view.x + view.w, static_cast<int>(std::lround(bottomRight.x)));
        // Pixel rows count downwards, so the top edge comes from the board's max corner and the
        // bottom from its min.
        const int top = std::max(view.y, static_cast<int>(std::lround(bottomRight.y)));
        const int bottom = std::min(view.y + view.h, static_cast<int>(std::lround(topLeft.y)));
        clips.push_back({left, top, std::max(1, right - left), std::max(1, bottom - top)});
    }
    return clips;
}

// Wholly outside the view at any turn: the map's far tiles and markers. A back end would
// only clip them away, after making a scaled copy of each.
bool DrawCommandList::OutOfView(const Placement& placement) const {
    // Half the diagonal is the farthest a corner can get from the centre at any angle: 25 pixels
    // for a 30 by 40 picture. The test may keep a picture that just misses the view, but never
    // drops one that shows.
    const float reach = 0.5f * std::hypot(placement.size.x, placement.size.y);
    return placement.centre.x + reach < static_cast<float>(view_.x) ||
           placement.centre.x - reach > static_cast<float>(view_.x + view_.w) ||
           placement.centre.y + reach < static_cast<float>(view_.y) ||
           placement.centre.y - reach > static_cast<float>(view_.y + view_.h);
}

// The returned reference is for filling in the new command at once; another Add may leave it
// dangling.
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
                // The canvas gets a pointer into the list, or nullptr when either side is zero.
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
    // A nameless sprite goes on only if it is on a canvas, where the plain rectangle stands in for
    // it.
    if (sprite == nullptr || (sprite->sprite.empty() && item.canvas == nullptr)) return;
    const auto* button = item.object->GetComponent<Button>();
    const bool greyed = button != nullptr && !button->interactable;
    // A greyed button never counts as pressed, so the two looks are not combined.
    const bool pressed = button != nullptr && item.object == pressedButton && !greyed;
    const std::string_view name = sprite->sprite.empty() ? std::string_view(kPlainRectangle) : sprite->sprite;
    Placement shown = mapping.Place(*item.object, item.canvas, WorldSizeOf(book, name), item.warp);
    // Flips combine as exclusive or: a placement already flipped and a sprite that flips again
    // cancel out.
    shown.flipX = shown.flipX != sprite->flipX;
    shown.flipY = shown.flipY != sprite->flipY;
    Color colour = item.warp.Tinted(sprite->color);
    if (greyed) {
        // The weights add up to 1, so brightness keeps its range, and the next step lifts it to
        // 0.45 to 1. Pure red gives 0.30 and ends as a grey of 0.615; black ends at 0.45. Alpha is
        // kept.
        const float luma = 0.30f * colour.r + 0.59f * colour.g + 0.11f * colour.b;
        const float soft = 0.45f + luma * 0.55f;
        colour = {soft, soft, soft, colour.a};
    }
    if (pressed) {
        shown.size = shown.size * kPressedScale;
        colour = {colour.r * kPressedShade, colour.g * kPressedShade, colour.b * kPressedShade, colour.a};
    }
    // Tested after the pressed scale, so it judges the size that is really drawn.
    if (OutOfView(shown)) return;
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
    // An empty bar adds no command rather than a picture of no width.
    if (fill <= 0.0f) return;
    Placement placement = mapping.Place(*item.object, item.canvas, WorldSizeOf(book, name), item.warp);
    // Shrinks towards the left end, along the bar's own axis.
    const float cut = placement.size.x * (1.0f - fill);
    // The centre moves back by half of what is cut, which holds the left end still. A bar 200
    // pixels long at a fill of 0.25 loses 150: its centre moves 75 and 50 pixels remain, still
    // starting 100 from the old centre.
    const float radians = placement.angle * std::numbers::pi_v<float> / 180.0f;
    placement.centre = placement.centre - Vector2{std::cos(radians), std::sin(radians)} * (cut * 0.5f);
    placement.size.x -= cut;
    if (OutOfView(placement)) return;
    DrawCommand& command = Add(DrawCommandKind::Picture);
    command.picture = name;
    command.sliced = item.canvas != nullptr;
    command.placement = placement;
    command.colour = item.warp.Tinted(sprite != nullptr ? sprite->color : Color::white());
}

void DrawCommandList::AddText(const DrawItem& item, const ViewMapping& mapping,
                              const InputField* focusedField) {
    const auto* label = item.object->GetComponent<TextLabel>();
    if (label == nullptr) return;
    const Placement placement = mapping.Place(*item.object, item.canvas, {}, item.warp);
    // The font size follows the placement's scale, so labels grow and shrink with what they sit
    // on.
    const float pixelSize = static_cast<float>(label->fontSize) * placement.unit;
    const Color colour = item.warp.Tinted(label->color);
    // Text under one pixel high or wholly transparent is skipped. Unlike pictures, text is not
    // tested against the view.
    if (pixelSize < 1.0f || colour.a <= 0.0f) return;
    const auto* field = item.object->GetComponent<InputField>();
    // The focus is matched by the field's address, so at most one field gets the caret.
    FieldText::Shown shown = field != nullptr ? FieldText::Of(*field, field == focusedField)
                                              : FieldText::Shown{label->text, false};
    DrawCommand& command = Add(DrawCommandKind::Text);
    command.placement = placement;
    command.colour = colour;
    command.text = std::move(shown.text);
    command.pixelSize = pixelSize;
    command.outline = label->outline;
    command.outlineColour = label->outlineColor;
    command.placeholder = shown.placeholder;
    // A field 300 pixels wide leaves 270 for its text; other labels keep 0, which means no cut.
    if (field != nullptr) command.fieldWidth = placement.size.x * kFieldTextShare;
}

}  // namespace tessera
