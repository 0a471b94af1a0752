/*
 * Turns draw commands into calls to the page's host, which knows pictures by number. Picture maps
 * a name to its number, uploading the image on first use, and the backdrop and picture calls both
 * rely on it to have done so before they pass the number on. Text and clipping need no upload.
 */
#include "app/web/WebCanvas.h"

#include <algorithm>

#include "app/render/ArtBook.h"
#include "app/render/GreyImage.h"
#include "app/web/WebHost.h"
#include "platform/engine/Log.h"

namespace tessera {

namespace {

// Placeholder, the first picture handed over.
constexpr int kPlaceholder = 0;

// A bit mask for the host: 1 for flipX, 2 for flipY, 3 for both.
int Flips(const Placement& placement) { return (placement.flipX ? 1 : 0) | (placement.flipY ? 2 : 0); }

}  // namespace

WebCanvas::WebCanvas(const ArtBook& book) : book_(book) {
    const RgbaImage placeholder = ArtBook::PaintPlaceholder();
    // Uploaded before anything is drawn, so number 0 can stand in for a missing name at once; real
    // pictures count from 1.
    tessera_host_add_picture(kPlaceholder, placeholder.bytes.data(), placeholder.width, placeholder.height);
    nextId_ = kPlaceholder + 1;
}

const WebCanvas::Uploaded& WebCanvas::Picture(std::string_view name, bool grey) {
    // Colour and grey copies have separate maps but share one counter, so the same name can hold
    // two numbers. References into a std::map stay valid as it grows, so the returned one does
    // too.
    auto& uploaded = grey ? greys_ : pictures_;
    if (auto found = uploaded.find(name); found != uploaded.end()) return found->second;
    const tessera::Picture* picture = book_.Find(name);
    if (picture == nullptr) {
        if (!warned_.contains(name)) {
            warned_.emplace(name);
            Log::Warning("No picture is painted under the name \"" + std::string(name) +
                         "\"; a placeholder is drawn");
        }
        // Its slice inset of 0 means a placeholder is stretched whole, never nine-sliced.
        static const Uploaded placeholder{kPlaceholder, 0};
        return placeholder;
    }
    const Uploaded entry{nextId_++, picture->sliceInset};
    if (grey) {
        const RgbaImage image = GreyImage(picture->image);
        tessera_host_add_picture(entry.id, image.bytes.data(), image.width, image.height);
    } else {
        tessera_host_add_picture(entry.id, picture->image.bytes.data(), picture->image.width,
                                 picture->image.height);
    }
    return uploaded.emplace(std::string(name), entry).first->second;
}

void WebCanvas::DrawBackdrop(const DrawCommand& command) {
    const PixelRect& area = command.area;
    tessera_host_backdrop(Picture(command.picture, false).id, area.x, area.y, area.w, area.h);
}

void WebCanvas::SetClip(const PixelRect* area) {
    if (area == nullptr) {
        // No clip area is passed to the host as four zeros.
        tessera_host_clip(0, 0, 0, 0);
        return;
    }
    tessera_host_clip(area->x, area->y, area->w, area->h);
}

void WebCanvas::DrawPicture(const DrawCommand& command) {
    const Placement& placement = command.placement;
    // Returning before Picture means an empty placement neither uploads an image nor logs a
    // missing name.
    if (placement.size.x <= 0.0f || placement.size.y <= 0.0f) return;
    const Uploaded& picture = Picture(command.picture, command.grey);
    // Nine-sliced as on the desktop: upright only, corners no more than half the size.
    const bool upright = placement.angle == 0.0f && !placement.flipX && !placement.flipY;
    const int inset = command.sliced && upright ? picture.sliceInset : 0;
    // The inset is scaled by the placement's unit, then capped so opposite corners cannot overlap:
    // inset 20 at unit 0.5 gives 10, but a picture 12 wide limits it to 6.
    const float border = inset > 0 ? std::min({static_cast<float>(inset) * placement.unit,
                                               placement.size.x * 0.5f, placement.size.y * 0.5f})
                                   : 0.0f;
    const Color& tint = command.colour;
    tessera_host_picture(picture.id, placement.centre.x, placement.centre.y, placement.size.x,
                         placement.size.y, placement.angle, Flips(placement), tint.r, tint.g, tint.b, tint.a,
                         inset, border);
}

void WebCanvas::DrawText(const DrawCommand& command) {
    const Placement& placement = command.placement;
    const Color& colour = command.colour;
    const Color& outline = command.outlineColour;
    // Placeholder text is drawn at half its opacity; the outline keeps its own alpha.
    const float alpha = command.placeholder ? colour.a * 0.5f : colour.a;
    tessera_host_text(command.text.c_str(), placement.centre.x, placement.centre.y, command.pixelSize,
                      placement.angle, colour.r, colour.g, colour.b, alpha, command.outline ? 1 : 0,
                      outline.r, outline.g, outline.b, outline.a);
}

}  // namespace tessera
