#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "app/render/Canvas.h"

namespace tessera {

class ArtBook;

// The page's canvas as the shared painting's Canvas: every picture of the book is handed to
// the page once, by number, the first time it is drawn (a grey copy for greyed buttons), and
// each command becomes one call of the page's host. A name the book lacks draws the
// placeholder and logs one warning, as on the desktop.
class WebCanvas : public Canvas {
public:
    explicit WebCanvas(const ArtBook& book);

    void DrawBackdrop(const DrawCommand& command) override;
    void SetClip(const PixelRect* area) override;
    void DrawPicture(const DrawCommand& command) override;
    void DrawText(const DrawCommand& command) override;

private:
    struct Uploaded {
        int id = 0;
        int sliceInset = 0;
    };
    const Uploaded& Picture(std::string_view name, bool grey);

    const ArtBook& book_;
    std::map<std::string, Uploaded, std::less<>> pictures_;
    std::map<std::string, Uploaded, std::less<>> greys_;
    std::set<std::string, std::less<>> warned_;
    int nextId_ = 0;
};

}  // namespace tessera
