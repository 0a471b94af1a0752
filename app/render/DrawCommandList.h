#pragma once

#include <vector>

#include "app/render/DrawCommand.h"
#include "app/render/SceneDrawList.h"

namespace tessera {

class ArtBook;
class Canvas;
class GameObject;
class InputField;
class Letterbox;
class ViewMapping;
class World;
struct DrawItem;

// One frame as commands, back to front (SceneDrawList gives the order): the backdrop filling
// the view, a clip to the view, then every sprite, bar and label placed in pixels. Sprites take
// their colour, flips and their objects' turns; a button that cannot be pressed is greyed and
// the pressed one pushed in (smaller, darker); a bar keeps its left end and loses the rest of
// its length to its fill; an input field shows what FieldText gives. Objects are drawn as their
// animations pose them (DrawWarp), and a board's pieces are clipped to its cells.
class DrawCommandList {
public:
    // Behind everything, unless the scene names another (SceneDrawList::backdrop).
    static constexpr const char* kBackdrop = "background/game";
    static constexpr const char* kDefaultBarFill = "ui/bar_fill";
    // An interface picture without a name is a plain rectangle in its colour (dimming
    // layers); in the world it shows nothing.
    static constexpr const char* kPlainRectangle = "ui/white";

    void Build(const World& world, const Letterbox& letterbox, const ArtBook& book,
               const GameObject* pressedButton, const InputField* focusedField);
    const std::vector<DrawCommand>& commands() const { return commands_; }

    void PaintOn(Canvas& canvas) const;

private:
    DrawCommand& Add(DrawCommandKind kind);
    bool OutOfView(const Placement& placement) const;
    std::vector<PixelRect> BoardClips(const ViewMapping& mapping, const ArtBook& book,
                                      const PixelRect& view) const;
    void AddSprite(const DrawItem& item, const ViewMapping& mapping, const ArtBook& book,
                   const GameObject* pressedButton);
    void AddBar(const DrawItem& item, const ViewMapping& mapping, const ArtBook& book);
    void AddText(const DrawItem& item, const ViewMapping& mapping, const InputField* focusedField);

    SceneDrawList scene_;
    std::vector<DrawCommand> commands_;
    PixelRect view_;
};

}  // namespace tessera
