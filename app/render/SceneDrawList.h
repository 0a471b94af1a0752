#pragma once

#include <string_view>
#include <vector>

#include "app/render/DrawWarp.h"
#include "platform/engine/Vector2.h"

namespace tessera {

class GameObject;
class World;

enum class DrawKind { Sprite, Text, Bar };

struct DrawItem {
    GameObject* object = nullptr;
    DrawKind kind = DrawKind::Sprite;
    // The interface canvas the object belongs to; nullptr for the world.
    const GameObject* canvas = nullptr;
    int layer = 0;
    int order = 0;
    float depth = 0.0f;
    int sequence = 0;
    // The animations' effect on how it is drawn (see DrawWarp).
    DrawWarp warp;
    // The board it is cut to (an index into boards()), or -1 when it may show anywhere.
    int board = -1;
};

// The cells of a board: pieces on it are drawn within their bounds, so a piece entering from
// above shows from the board's top edge.
struct BoardArea {
    // The centres of the outermost cells, in world units.
    Vector2 min;
    Vector2 max;
    // One of its cells, to size the cells by.
    const GameObject* cell = nullptr;
};

// What one frame draws, back to front. The world comes first: by sorting layer, sorting
// order, depth (farther first) and then scene order, which follows creation. The interface
// follows: every object under a canvas (an object named "Canvas..." or tagged "Canvas",
// unless tagged "WorldCanvas": such a canvas holds world objects, like floating scores),
// by sorting layer and order, then scene order, so children cover parents.
// Labels and bars without a picture of their own sort with their nearest pictured
// ancestor, just above it. An object's animator pose and those of its ancestors warp it;
// a piece (tagged "Item") of a board (the parent of objects named "Square") is cut to it.
class SceneDrawList {
public:
    void Collect(const World& world);
    const std::vector<DrawItem>& items() const { return items_; }
    const std::vector<BoardArea>& boards() const { return boards_; }

    static constexpr const char* kWorldCanvasTag = "WorldCanvas";
    // An object so tagged is not drawn: its sprite names the picture behind the whole view.
    static constexpr const char* kBackdropTag = "Backdrop";
    // That picture's name, empty when no active backdrop object names one.
    std::string_view backdrop() const { return backdrop_; }
    static bool IsCanvas(const GameObject& object);

private:
    struct Inherited {
        const GameObject* canvas = nullptr;
        int layer = 0;
        int order = 0;
        DrawWarp warp;
        int boardArea = -1;
        int board = -1;
    };
    void Visit(const World& world, GameObject& object, Inherited inherited);
    // The index of the board whose cells are among the object's children, or -1.
    int AddBoard(const GameObject& object);

    std::vector<DrawItem> items_;
    std::vector<BoardArea> boards_;
    std::string_view backdrop_;
    int sequence_ = 0;
};

}  // namespace tessera
