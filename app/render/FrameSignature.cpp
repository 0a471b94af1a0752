/*
 * Folds a frame's draw commands, in order, into one 64-bit number by feeding their fields to a
 * running FNV-1a digest. Of starts a new signature per call, so nothing carries over between
 * frames. A field added to DrawCommand has to be fed in here too, or a change in it goes
 * unnoticed.
 */
#include "app/render/FrameSignature.h"

namespace tessera {

std::uint64_t FrameSignature::Of(const std::vector<DrawCommand>& commands) {
    FrameSignature signature;
    signature.Add(static_cast<int>(commands.size()));
    for (const DrawCommand& command : commands) signature.AddCommand(command);
    return signature.digest_.value();
}

void FrameSignature::Add(Color colour) {
    for (float channel : {colour.r, colour.g, colour.b, colour.a}) Add(channel);
}

// Field by field: the structures have padding whose bytes mean nothing.
void FrameSignature::AddCommand(const DrawCommand& command) {
    const Placement& placement = command.placement;
    Add(static_cast<int>(command.kind));
    for (int value : {command.area.x, command.area.y, command.area.w, command.area.h}) Add(value);
    Add(command.picture);
    // Six flags share one int, a bit apiece: grey with flipX gives 1 + 16 = 17.
    Add(static_cast<int>(command.grey) | static_cast<int>(command.sliced) << 1 |
        static_cast<int>(command.outline) << 2 | static_cast<int>(command.placeholder) << 3 |
        static_cast<int>(placement.flipX) << 4 | static_cast<int>(placement.flipY) << 5);
    for (float value : {placement.centre.x, placement.centre.y, placement.size.x, placement.size.y,
                        placement.angle, placement.unit, command.pixelSize, command.fieldWidth})
        Add(value);
    Add(command.colour);
    Add(command.outlineColour);
    Add(command.text);
}

}  // namespace tessera
