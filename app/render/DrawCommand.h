#pragma once

#include <string>
#include <string_view>

#include "app/render/PixelRect.h"
#include "app/render/ViewMapping.h"
#include "platform/engine/Color.h"

namespace tessera {

enum class DrawCommandKind {
    // The opaque picture behind everything, filling `area`.
    Backdrop,
    // Later commands stay inside `area`; an empty area lifts the clip.
    Clip,
    Picture,
    Text,
};

// One step of a frame, resolved from the scene: what to paint, where and in which colour, so a
// back end only has to put pixels down. Picture names are those of the art book; a name the
// book lacks is the back end's placeholder.
struct DrawCommand {
    DrawCommandKind kind = DrawCommandKind::Picture;
    PixelRect area;
    std::string_view picture;
    // The picture in greys (a button that cannot be pressed); the colour is already softened.
    bool grey = false;
    // Nine-sliced to the placement when the picture has a slice inset: interface pictures.
    bool sliced = false;
    Placement placement;
    // A picture's tint, or the text's colour (its alpha a modulation, so fades reuse glyphs).
    Color colour = Color::white();
    // Text: what to write, centred on the placement, at this height in pixels.
    std::string text;
    float pixelSize = 0.0f;
    bool outline = false;
    Color outlineColour = Color::black();
    // An empty field's placeholder, drawn at half alpha.
    bool placeholder = false;
    // An input field's inner width in pixels (0 for any other text): text longer than it shows
    // its end, by the caret, cut at the field's left edge as if scrolled.
    float fieldWidth = 0.0f;
};

}  // namespace tessera
