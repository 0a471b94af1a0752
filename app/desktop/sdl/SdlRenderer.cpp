#include "app/desktop/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/sdl/ShadeFill.h"
#include "app/render/FrameSignature.h"
#include "app/render/Letterbox.h"

namespace tessera {

namespace {

constexpr SDL_Color kBarColour{14, 11, 36, 255};

std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
SDL_Color ToSdl(Color colour) { return {Byte(colour.r), Byte(colour.g), Byte(colour.b), Byte(colour.a)}; }
SDL_Rect ToSdl(const PixelRect& rect) { return {rect.x, rect.y, rect.w, rect.h}; }

SDL_FRect Rect(const Placement& placement) {
    return {placement.centre.x - placement.size.x * 0.5f, placement.centre.y - placement.size.y * 0.5f,
            placement.size.x, placement.size.y};
}

// Modulation stays on a texture after the draw, and atlas textures are shared between objects, so
// it is set anew before a copy, even for plain white.
void Tint(SDL_Texture* texture, Color colour) {
    const SDL_Color bytes = ToSdl(colour);
    SDL_SetTextureColorMod(texture, bytes.r, bytes.g, bytes.b);
    SDL_SetTextureAlphaMod(texture, bytes.a);
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // A failed query counts as not software, which leaves the SDL routes in use.
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Our own blending keeps the target's alpha as SDL's does, so takes only a target that has one, in
// the top byte (ARGB8888 and its kin).
SDL_Surface* BlendableTarget(SDL_Renderer* renderer, SDL_Surface* target) {
    // A format without alpha has an Ashift of 0 and is turned down here. The nullptr that results
    // switches off direct shading and turned copies for the renderer's whole life.
    const bool blendable = target != nullptr && IsSoftware(renderer) && target->format->BytesPerPixel == 4 &&
                           target->format->Ashift == 24;
    return blendable ? target : nullptr;
}

}  // namespace

// A window's surface is ARGB8888 or its alpha-less twin on the desktops we know.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const ArtBook& book, SDL_Surface* softwareTarget,
                         const std::string& fontPath)
    : renderer_(renderer),
      book_(book),
      softwareTarget_(BlendableTarget(renderer, softwareTarget)),
      atlas_(renderer, book),
      text_(renderer, fontPath),
      software_(IsSoftware(renderer)),
      scaled_(renderer,
              softwareTarget_ != nullptr ? softwareTarget_->format->format : Uint32{SDL_PIXELFORMAT_ARGB8888},
              softwareTarget_ != nullptr) {}

void SdlRenderer::Draw(const World& world, const Letterbox& letterbox, const GameObject* pressedButton,
                       const InputField* focusedField) {
    commands_.Build(world, letterbox, book_, pressedButton, focusedField);
    Paint(letterbox);
}

bool SdlRenderer::DrawIfChanged(const World& world, const Letterbox& letterbox,
                                const GameObject* pressedButton, const InputField* focusedField) {
    commands_.Build(world, letterbox, book_, pressedButton, focusedField);
    const std::uint64_t signature = FrameSignature::Of(commands_.commands());
    if (drawn_ == signature) return false;
    drawn_ = signature;
    Paint(letterbox);
    return true;
}

void SdlRenderer::Paint(const Letterbox& letterbox) {
    const SDL_Rect view = ToSdl(letterbox.view());
    // The opaque backdrop covers the view, so only the bars beside it need the clear, which
    // the software renderer pays for pixel by pixel over the whole target.
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    if (!software_ || view.x > 0 || view.y > 0 || view.w < width || view.h < height) {
        SDL_SetRenderDrawColor(renderer_, kBarColour.r, kBarColour.g, kBarColour.b, kBarColour.a);
        SDL_RenderClear(renderer_);
    }
    commands_.PaintOn(*this);
    text_.EndFrame();
    scaled_.EndFrame();
}

// Opaque, so it is copied without blending; a gradient the software renderer fills band by
// band, since even an unblended stretch across the view costs it a sixth of a frame.
void SdlRenderer::DrawBackdrop(const DrawCommand& command) {
    const SDL_Rect view = ToSdl(command.area);
    const AtlasEntry& backdrop = atlas_.Get(command.picture);
    if (software_ && backdrop.uniformRows && backdrop.source != nullptr && FillBands(*backdrop.source, view))
        return;
    const ScaledCopies::Copy copy = software_ && backdrop.source != nullptr
                                        ? scaled_.Get(*backdrop.source, view.w, view.h)
                                        : ScaledCopies::Copy{};
    if (copy.pixels != nullptr && DrawCopy(copy, view, Color::white())) return;
    SDL_Texture* texture = copy.texture != nullptr ? copy.texture : backdrop.texture;
    Tint(texture, Color::white());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, texture, nullptr, &view);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::SetClip(const PixelRect* area) {
    if (area == nullptr) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect clip = ToSdl(*area);
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlRenderer::DrawPicture(const DrawCommand& command) {
    const AtlasEntry& entry = command.grey ? atlas_.Grey(command.picture) : atlas_.Get(command.picture);
    Blit(entry, command.placement, command.colour, command.sliced);
}

void SdlRenderer::DrawText(const DrawCommand& command) {
    const Color& colour = command.colour;
    // The colour is rendered into the texture; alpha stays a modulation so fades reuse it.
    const Color opaque{colour.r, colour.g, colour.b, 1.0f};
    const TextStyle style{static_cast<int>(std::ceil(command.pixelSize)), ToSdl(opaque), command.outline,
                          ToSdl(command.outlineColour)};
    const TextImage* image = text_.Get(command.text, style);
    if (image == nullptr) return;
    const Placement& placement = command.placement;
    const float shrink = command.pixelSize / static_cast<float>(image->renderedSize);
    SDL_FRect target{placement.centre.x - static_cast<float>(image->width) * shrink * 0.5f,
                     placement.centre.y - static_cast<float>(image->height) * shrink * 0.5f,
                     static_cast<float>(image->width) * shrink, static_cast<float>(image->height) * shrink};
    SDL_SetTextureAlphaMod(image->texture, ToSdl(colour).a / (command.placeholder ? 2 : 1));
    if (placement.angle == 0.0f && command.fieldWidth > 0.0f && target.w > command.fieldWidth) {
        // Too long for its field: the end of the text, where the caret is, fills the field.
        const int shownWidth = std::max(1, static_cast<int>(command.fieldWidth / shrink));
        const SDL_Rect end{image->width - shownWidth, 0, shownWidth, image->height};
        target.x = placement.centre.x - command.fieldWidth * 0.5f;
        target.w = static_cast<float>(shownWidth) * shrink;
        SDL_RenderCopyF(renderer_, image->texture, &end, &target);
    } else if (placement.angle == 0.0f) {
        SDL_RenderCopyF(renderer_, image->texture, nullptr, &target);
    } else {
        SDL_RenderCopyExF(renderer_, image->texture, nullptr, &target, placement.angle, nullptr,
                          SDL_FLIP_NONE);
    }
}

void SdlRenderer::Blit(const AtlasEntry& entry, const Placement& placement, Color tint, bool sliced) {
    if (placement.size.x <= 0.0f || placement.size.y <= 0.0f) return;
    const SDL_FRect target = Rect(placement);
    const bool upright = placement.angle == 0.0f && !placement.flipX && !placement.flipY;
    if (sliced && entry.sliceInset > 0 && upright) {
        if (software_ && entry.source != nullptr && BlitSlicedCopy(entry, target, placement.unit, tint))
            return;
        Tint(entry.texture, tint);
        BlitSliced(entry, target, placement.unit);
        return;
    }
    if (entry.flat && placement.angle == 0.0f) {
        FillFlat(entry, target, tint);
        return;
    }
    if (software_ && upright && entry.source != nullptr) {
        const SDL_Rect snapped{
            static_cast<int>(std::lround(target.x)), static_cast<int>(std::lround(target.y)),
            static_cast<int>(std::lround(target.w)), static_cast<int>(std::lround(target.h))};
        if (snapped.w > 0 && snapped.h > 0 &&
            DrawCopy(scaled_.Get(*entry.source, snapped.w, snapped.h), snapped, tint))
            return;
    }
    if (softwareTarget_ != nullptr && !upright && entry.source != nullptr &&
        BlitTurnedCopy(entry, target, placement, tint)) {
        return;
    }
    Tint(entry.texture, tint);
    const int flip = (placement.flipX ? SDL_FLIP_HORIZONTAL : 0) | (placement.flipY ? SDL_FLIP_VERTICAL : 0);
    // Upright pictures take the plain copy: turning goes through temporary surfaces in software.
    if (upright) {
        CopyUpright(entry, target);
        return;
    }
    SDL_RenderCopyExF(renderer_, entry.texture, nullptr, &target, placement.angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

bool SdlRenderer::FillBands(SDL_Surface& picture, const SDL_Rect& view) {
    // Bands are worked out for the view's height and count from its top, hence view.y added to
    // each strip. An empty result sends DrawBackdrop to its next route.
    const std::vector<GradientBands::Band>& bands = backdropBands_.Of(picture, view.h);
    if (bands.empty()) return false;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    for (const GradientBands::Band& band : bands) {
        SDL_SetRenderDrawColor(renderer_, band.colour.r, band.colour.g, band.colour.b, band.colour.a);
        const SDL_Rect strip{view.x, view.y + band.top, view.w, band.height};
        SDL_RenderFillRect(renderer_, &strip);
    }
    return true;
}

// Modulated as a copy would be; flips do not change a flat picture.
void SdlRenderer::FillFlat(const AtlasEntry& entry, const SDL_FRect& target, Color tint) {
    const SDL_Color bytes = ToSdl(tint);
    const auto modulate = [](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(a * b / 255);
    };
    const SDL_Color colour{modulate(entry.flatColour.r, bytes.r), modulate(entry.flatColour.g, bytes.g),
                           modulate(entry.flatColour.b, bytes.b), modulate(entry.flatColour.a, bytes.a)};
    if (softwareTarget_ != nullptr && ShadeOwnTarget(target, colour)) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRectF(renderer_, &target);
}

// Whole pixels and the clip as the software renderer takes them (cut towards zero, at least
// one pixel), after everything it has queued has landed.
bool SdlRenderer::ShadeOwnTarget(const SDL_FRect& target, SDL_Color colour) {
    SDL_Rect area{static_cast<int>(target.x), static_cast<int>(target.y),
                  std::max(static_cast<int>(target.w), 1), std::max(static_cast<int>(target.h), 1)};
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(renderer_, &clip);
        if (!SDL_IntersectRect(&area, &clip, &area)) return true;
    }
    SDL_RenderFlush(renderer_);
    return ShadeFill::Fill(*softwareTarget_, area, colour);
}

// A picture far larger than the view (a shade over the whole board) is cut to the part in
// view first: stretching all of it costs the software renderer a full-size temporary surface
// every frame.
void SdlRenderer::CopyUpright(const AtlasEntry& entry, const SDL_FRect& target) {
    SDL_Rect view{};
    SDL_RenderGetViewport(renderer_, &view);
    const bool oversized =
        view.w > 0 && view.h > 0 &&
        (target.w > 2.0f * static_cast<float>(view.w) || target.h > 2.0f * static_cast<float>(view.h));
    if (!oversized || entry.width <= 0 || entry.height <= 0) {
        SDL_RenderCopyF(renderer_, entry.texture, nullptr, &target);
        return;
    }
    const float left = std::max(target.x, 0.0f);
    const float top = std::max(target.y, 0.0f);
    const float right = std::min(target.x + target.w, static_cast<float>(view.w));
    const float bottom = std::min(target.y + target.h, static_cast<float>(view.h));
    if (right <= left || bottom <= top) return;
    const float perPixelX = static_cast<float>(entry.width) / target.w;
    const float perPixelY = static_cast<float>(entry.height) / target.h;
    const int sourceLeft = static_cast<int>(std::floor((left - target.x) * perPixelX));
    const int sourceTop = static_cast<int>(std::floor((top - target.y) * perPixelY));
    const int sourceRight =
        std::min(entry.width, static_cast<int>(std::ceil((right - target.x) * perPixelX)));
    const int sourceBottom =
        std::min(entry.height, static_cast<int>(std::ceil((bottom - target.y) * perPixelY)));
    const SDL_Rect source{sourceLeft, sourceTop, std::max(1, sourceRight - sourceLeft),
                          std::max(1, sourceBottom - sourceTop)};
    // The cut keeps whole source pixels, so the part drawn reaches a little past the view.
    const SDL_FRect piece{target.x + static_cast<float>(source.x) / perPixelX,
                          target.y + static_cast<float>(source.y) / perPixelY,
                          static_cast<float>(source.w) / perPixelX, static_cast<float>(source.h) / perPixelY};
    SDL_RenderCopyF(renderer_, entry.texture, &source, &piece);
}

// The nine pieces made once at this size and copied unscaled; the same borders as BlitSliced,
// snapped to whole pixels.
bool SdlRenderer::BlitSlicedCopy(const AtlasEntry& entry, const SDL_FRect& target, float unit, Color tint) {
    const SDL_Rect snapped{static_cast<int>(std::lround(target.x)), static_cast<int>(std::lround(target.y)),
                           static_cast<int>(std::lround(target.w)), static_cast<int>(std::lround(target.h))};
    if (snapped.w <= 0 || snapped.h <= 0) return false;
    const float border =
        std::min({static_cast<float>(entry.sliceInset) * unit, target.w * 0.5f, target.h * 0.5f});
    return DrawCopy(scaled_.GetSliced(*entry.source, entry.sliceInset, static_cast<int>(std::lround(border)),
                                      snapped.w, snapped.h, ToSdl(tint)),
                    snapped, Color::white());
}

// Quarter turns only, placed by the software renderer's own arithmetic: the box cut to whole
// pixels towards zero, turned about the centre of the box asked for, its corner rounded.
bool SdlRenderer::BlitTurnedCopy(const AtlasEntry& entry, const SDL_FRect& target, const Placement& placement,
                                 Color tint) {
    const float quarters = std::round(placement.angle / 90.0f);
    if (quarters * 90.0f != placement.angle) return false;
    const int turns = (static_cast<int>(quarters) % 4 + 4) % 4;
    const int width = static_cast<int>(target.w);
    const int height = static_cast<int>(target.h);
    if (width <= 0 || height <= 0) return false;
    const float left = static_cast<float>(static_cast<int>(target.x));
    const float top = static_cast<float>(static_cast<int>(target.y));
    const float centreX = left + target.w * 0.5f;
    const float centreY = top + target.h * 0.5f;
    // The box's sides from the centre, before the turn.
    const float fromLeft = left - centreX;
    const float fromTop = top - centreY;
    const float fromRight = fromLeft + static_cast<float>(width);
    const float fromBottom = fromTop + static_cast<float>(height);
    const SDL_FPoint corners[4] = {{centreX + fromLeft, centreY + fromTop},
                                   {centreX - fromBottom, centreY + fromLeft},
                                   {centreX - fromRight, centreY - fromBottom},
                                   {centreX + fromTop, centreY - fromRight}};
    const bool sideways = turns % 2 == 1;
    const SDL_Rect box{static_cast<int>(std::lround(corners[turns].x)),
                       static_cast<int>(std::lround(corners[turns].y)), sideways ? height : width,
                       sideways ? width : height};
    return DrawCopy(scaled_.GetTurned(*entry.source, width, height, turns, placement.flipX, placement.flipY),
                    box, tint);
}

// Copies kept as surfaces are blitted onto the target straight, once all the renderer has
// queued has landed, under the renderer's clip (the surface's own is the renderer's, so it is
// put back); false when there is no copy.
bool SdlRenderer::DrawCopy(const ScaledCopies::Copy& copy, const SDL_Rect& at, Color tint) {
    if (copy.pixels != nullptr) {
        SDL_Rect clip{0, 0, softwareTarget_->w, softwareTarget_->h};
        if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
        SDL_RenderFlush(renderer_);
        SDL_Rect rendererClip{};
        SDL_GetClipRect(softwareTarget_, &rendererClip);
        SDL_SetClipRect(softwareTarget_, &clip);
        const SDL_Color bytes = ToSdl(tint);
        SDL_SetSurfaceColorMod(copy.pixels, bytes.r, bytes.g, bytes.b);
        SDL_SetSurfaceAlphaMod(copy.pixels, bytes.a);
        const bool untinted = bytes.r == 255 && bytes.g == 255 && bytes.b == 255 && bytes.a == 255;
        const bool drawn = copy.middle != nullptr && untinted
                               ? BlitAroundMiddle(*copy.pixels, *copy.middle, at, clip)
                               : BlitPart(*copy.pixels, {0, 0, at.w, at.h}, at.x, at.y);
        SDL_SetClipRect(softwareTarget_, &rendererClip);
        return drawn;
    }
    if (copy.texture == nullptr) return false;
    Tint(copy.texture, tint);
    SDL_RenderCopy(renderer_, copy.texture, nullptr, &at);
    return true;
}

bool SdlRenderer::BlitPart(SDL_Surface& pixels, SDL_Rect part, int x, int y) {
    // SDL writes the clipped rectangle back into the destination it is given, so it gets a local
    // one.
    SDL_Rect placed{x, y, part.w, part.h};
    return SDL_BlitSurface(&pixels, &part, softwareTarget_, &placed) == 0;
}

// The borders blitted, the middle shaded row by row.
bool SdlRenderer::BlitAroundMiddle(SDL_Surface& pixels, const ScaledCopies::UniformMiddle& middle,
                                   const SDL_Rect& at, const SDL_Rect& clip) {
    const bool borders =
        BlitPart(pixels, {0, 0, middle.left, at.h}, at.x, at.y) &&
        BlitPart(pixels, {middle.right, 0, at.w - middle.right, at.h}, at.x + middle.right, at.y);
    for (int y = 0; y < at.h; ++y) {
        SDL_Rect row{at.x + middle.left, at.y + y, middle.right - middle.left, 1};
        if (SDL_IntersectRect(&row, &clip, &row))
            ShadeFill::Fill(*softwareTarget_, row, middle.rows[static_cast<std::size_t>(y)]);
    }
    return borders;
}

// Corners keep their size, edges stretch one way, the middle both.
void SdlRenderer::BlitSliced(const AtlasEntry& entry, const SDL_FRect& target, float unit) {
    const int inset = entry.sliceInset;
    const float border = std::min({static_cast<float>(inset) * unit, target.w * 0.5f, target.h * 0.5f});
    const int sourceX[4] = {0, inset, entry.width - inset, entry.width};
    const int sourceY[4] = {0, inset, entry.height - inset, entry.height};
    const float targetX[4] = {target.x, target.x + border, target.x + target.w - border, target.x + target.w};
    const float targetY[4] = {target.y, target.y + border, target.y + target.h - border, target.y + target.h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect source{sourceX[col], sourceY[row], sourceX[col + 1] - sourceX[col],
                                  sourceY[row + 1] - sourceY[row]};
            const SDL_FRect piece{targetX[col], targetY[row], targetX[col + 1] - targetX[col],
                                  targetY[row + 1] - targetY[row]};
            if (piece.w > 0.0f && piece.h > 0.0f) SDL_RenderCopyF(renderer_, entry.texture, &source, &piece);
        }
    }
}

}  // namespace tessera
