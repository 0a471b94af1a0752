#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "app/render/Raster.h"
#include "platform/engine/Vector2.h"

namespace tessera {

// A painted picture and the size it covers in the world (interface elements use their
// own size instead). Pictures with a slice inset stretch by nine-slicing, so panels and
// buttons of any size keep round corners.
struct Picture {
    RgbaImage image;
    Vector2 worldSize = {1.0f, 1.0f};
    int sliceInset = 0;
};

// Every picture of the game, painted by code on construction (families in parallel) and looked up by the
// names the rules use (README.md lists them). Independent of any renderer: an ArtAtlas turns the book into
// textures.
class ArtBook {
public:
    ArtBook();

    // nullptr for a name the book does not know.
    const Picture* Find(std::string_view name) const;
    std::vector<std::string> names() const;

    void Add(std::string name, const Raster& painted, Vector2 worldSize, int sliceInset = 0);
    // Another name for a picture already added.
    void Alias(std::string name, std::string_view existing);

    // The picture drawn for a name nobody has painted: loud on purpose.
    static RgbaImage PaintPlaceholder();

private:
    // Painters add from several threads while the book is made.
    std::mutex adding_;
    std::map<std::string, Picture, std::less<>> pictures_;
    std::map<std::string, std::string, std::less<>> aliases_;
};

}  // namespace tessera
