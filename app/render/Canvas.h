#pragma once

#include "app/render/DrawCommand.h"

namespace tessera {

// The few operations a back end gives the shared painting: everything else (order, placement,
// tints, pressed and greyed buttons, bars, field text) is worked out in DrawCommandList.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void DrawBackdrop(const DrawCommand& command) = 0;
    // nullptr lifts the clip.
    virtual void SetClip(const PixelRect* area) = 0;
    virtual void DrawPicture(const DrawCommand& command) = 0;
    virtual void DrawText(const DrawCommand& command) = 0;
};

}  // namespace tessera
