#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>

#include "app/desktop/sdl/ArtAtlas.h"
#include "app/desktop/sdl/GradientBands.h"
#include "app/desktop/sdl/ScaledCopies.h"
#include "app/desktop/sdl/TextCache.h"
#include "app/render/Canvas.h"
#include "app/render/DrawCommandList.h"
#include "platform/engine/Color.h"
#include "platform/services/InstallLayout.h"

namespace tessera {

class GameObject;
class InputField;
class Letterbox;
class World;
struct Placement;

// Paints a world's draw commands (DrawCommandList) onto an SDL renderer: bars beside the
// letterboxed view, pictures tinted, turned, scaled and flipped, labels in DejaVu Sans Bold
// with their outline. Given the surface a software renderer draws on, it blends flat shades
// into it itself and blits its scaled copies onto it as run-length coded surfaces, SDL's
// fastest blended copy.
class SdlRenderer : private Canvas {
public:
    SdlRenderer(SDL_Renderer* renderer, const ArtBook& book, SDL_Surface* softwareTarget = nullptr,
                const std::string& fontPath = InstallLayout::Font().string());

    // The pressed button (or nullptr) is drawn pushed in, the focused field with its caret.
    void Draw(const World& world, const Letterbox& letterbox, const GameObject* pressedButton,
              const InputField* focusedField = nullptr);
    // Draws only when the frame would look unlike the last one drawn (FrameSignature), or
    // after Invalidate; true when it drew.
    bool DrawIfChanged(const World& world, const Letterbox& letterbox, const GameObject* pressedButton,
                       const InputField* focusedField);
    // The next DrawIfChanged draws: the window's picture was lost or resized.
    void Invalidate() { drawn_.reset(); }

private:
    void Paint(const Letterbox& letterbox);
    void DrawBackdrop(const DrawCommand& command) override;
    void SetClip(const PixelRect* area) override;
    void DrawPicture(const DrawCommand& command) override;
    void DrawText(const DrawCommand& command) override;

    bool FillBands(SDL_Surface& picture, const SDL_Rect& view);
    void Blit(const AtlasEntry& entry, const Placement& placement, Color tint, bool sliced);
    void BlitSliced(const AtlasEntry& entry, const SDL_FRect& target, float unit);
    bool BlitSlicedCopy(const AtlasEntry& entry, const SDL_FRect& target, float unit, Color tint);
    bool BlitTurnedCopy(const AtlasEntry& entry, const SDL_FRect& target, const Placement& placement,
                        Color tint);
    bool DrawCopy(const ScaledCopies::Copy& copy, const SDL_Rect& at, Color tint);
    bool BlitPart(SDL_Surface& pixels, SDL_Rect part, int x, int y);
    bool BlitAroundMiddle(SDL_Surface& pixels, const ScaledCopies::UniformMiddle& middle, const SDL_Rect& at,
                          const SDL_Rect& clip);
    void FillFlat(const AtlasEntry& entry, const SDL_FRect& target, Color tint);
    bool ShadeOwnTarget(const SDL_FRect& target, SDL_Color colour);
    void CopyUpright(const AtlasEntry& entry, const SDL_FRect& target);

    SDL_Renderer* renderer_;
    const ArtBook& book_;
    SDL_Surface* softwareTarget_;
    ArtAtlas atlas_;
    TextCache text_;
    DrawCommandList commands_;
    bool software_;
    ScaledCopies scaled_;
    GradientBands backdropBands_;
    std::optional<std::uint64_t> drawn_;
};

}  // namespace tessera
