#pragma once

#include <SDL.h>

#include <string>

#include "app/desktop/sdl/ArtAtlas.h"
#include "app/desktop/sdl/GradientBands.h"
#include "app/desktop/sdl/ScaledCopies.h"
#include "app/desktop/sdl/TextCache.h"
#include "app/render/SceneDrawList.h"
#include "platform/engine/Color.h"

namespace tessera {

class FillBar;
class GameObject;
class InputField;
class Letterbox;
class SpriteRenderer;
class TextLabel;
class ViewMapping;
class World;
struct Placement;

// Draws a world's scene onto an SDL renderer: the night backdrop in the letterboxed view,
// world sprites through the main camera, then the interface (see SceneDrawList for the
// order). Sprites are tinted by their colour, turned, scaled and flipped with their
// objects; labels are drawn with DejaVu Sans Bold and their outline; bars fill from the
// left; buttons look pressed while held and grey while not interactable. An input field
// shows in the style of its object's label what FieldText gives: dots for a password.
// Given the surface a software renderer draws on, it blends flat shades into it itself and
// blits its scaled copies onto it as run-length coded surfaces, SDL's fastest blended copy.
class SdlRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, const ArtBook& book, SDL_Surface* softwareTarget = nullptr,
                const std::string& fontPath = TESSERA_FONT_PATH);

    // The pressed button (or nullptr) is drawn pushed in, the focused field with its caret.
    void Draw(const World& world, const Letterbox& letterbox, const GameObject* pressedButton,
              const InputField* focusedField = nullptr);

private:
    void DrawBackdrop(const SDL_Rect& view);
    bool FillBands(SDL_Surface& picture, const SDL_Rect& view);
    void DrawSprite(const DrawItem& item, const SpriteRenderer& sprite, const ViewMapping& mapping,
                    const GameObject* pressedButton);
    void DrawBar(const DrawItem& item, const FillBar& bar, const ViewMapping& mapping);
    void DrawText(const TextLabel& label, const Placement& placement, const InputField* focusedField);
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
    SDL_Surface* softwareTarget_;
    ArtAtlas atlas_;
    TextCache text_;
    SceneDrawList list_;
    bool software_;
    ScaledCopies scaled_;
    GradientBands backdropBands_;
};

}  // namespace tessera
