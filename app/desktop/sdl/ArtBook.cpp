/*
 * Hands the new book to five painters in turn, so it is complete once constructed. Add and Alias
 * fill two tables, name to finished picture and name to other name, which Find reads one after the
 * other.
 */
#include "app/desktop/sdl/ArtBook.h"

#include "app/desktop/sdl/ArtKit.h"
#include "app/desktop/sdl/Painters.h"

namespace tessera {

ArtBook::ArtBook() {
    PaintPieces(*this);
    PaintBoard(*this);
    PaintEffects(*this);
    PaintInterface(*this);
    PaintMap(*this);
}

const Picture* ArtBook::Find(std::string_view name) const {
    // An alias wins over a picture of the same name. Only one step is followed, so an alias whose
    // target is another alias finds nothing unless a picture bears that name too.
    if (auto alias = aliases_.find(name); alias != aliases_.end()) name = alias->second;
    auto found = pictures_.find(name);
    return found != pictures_.end() ? &found->second : nullptr;
}

std::vector<std::string> ArtBook::names() const {
    std::vector<std::string> all;
    for (const auto& [name, picture] : pictures_) all.push_back(name);
    for (const auto& [name, target] : aliases_) all.push_back(name);
    return all;
}

void ArtBook::Add(std::string name, const Raster& painted, Vector2 worldSize, int sliceInset) {
    // Adding a name a second time replaces its picture.
    pictures_[std::move(name)] = Picture{painted.ToSurface(), worldSize, sliceInset};
}

void ArtBook::Alias(std::string name, std::string_view existing) { aliases_[std::move(name)] = std::string(existing); }

SurfacePtr ArtBook::PaintPlaceholder() {
    using namespace shapes;
    Raster raster(64, 64, 100.0f);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            const Rgba tone = (row + col) % 2 == 0 ? Rgba::Hex(0xFF00FF) : Rgba::Hex(0x200020);
            // Columns and rows are centred at -37.5, -12.5, 12.5 and 37.5: steps of 25 that share
            // out 100 units around zero.
            const Vector2 centre{-37.5f + 25.0f * static_cast<float>(col), -37.5f + 25.0f * static_cast<float>(row)};
            raster.Fill(RoundedBox(centre, {12.5f, 12.5f}, 0.0f), tone);
        }
    }
    raster.Fill(Union(Capsule({-40.0f, -40.0f}, {40.0f, 40.0f}, 5.0f), Capsule({-40.0f, 40.0f}, {40.0f, -40.0f}, 5.0f)),
                art::kWhite);
    return raster.ToSurface();
}

}  // namespace tessera
