/*
 * Paints the game's pictures while the book is constructed and then serves them by name. The
 * constructor splits the work into families, which run on threads where the platform has them and
 * hand their results in through Add and Alias under one lock. Find and names take no lock, so they
 * belong after construction.
 */
#include "app/render/ArtBook.h"

#include <functional>
#include <thread>

#include "app/render/ArtKit.h"
#include "app/render/Painters.h"

namespace tessera {

ArtBook::ArtBook() {
    std::vector<std::function<void()>> families = {
        [this] { PaintOtherPieces(*this); }, [this] { PaintBoard(*this); }, [this] { PaintEffects(*this); },
        [this] { PaintInterface(*this); }, [this] { PaintMap(*this); }};
    for (int colour = 0; colour < 6; ++colour)
        families.emplace_back([this, colour] { PaintPieceColour(*this, colour); });
    for (std::size_t area = 0; area < SceneryAreaCount(); ++area)
        families.emplace_back([this, area] { PaintScenery(*this, area); });
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A browser page without workers has one thread: the families are painted in turn.
    for (auto& family : families) family();
#else
    // Leaving this scope joins every jthread, so the constructor does not return before all
    // families are painted.
    std::vector<std::jthread> painters;
    for (auto& family : families) painters.emplace_back(family);
#endif
}

const Picture* ArtBook::Find(std::string_view name) const {
    // An alias is followed one step only, so its target must be a picture's own name. An alias
    // also wins over a picture of the same name.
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
    // Converted before the lock is taken, so painters hold each other up only for the map
    // insertion. Adding a name again replaces its picture.
    Picture picture{painted.ToImage(), worldSize, sliceInset};
    const std::lock_guard lock(adding_);
    pictures_[std::move(name)] = std::move(picture);
}

void ArtBook::Alias(std::string name, std::string_view existing) {
    const std::lock_guard lock(adding_);
    aliases_[std::move(name)] = std::string(existing);
}

RgbaImage ArtBook::PaintPlaceholder() {
    using namespace shapes;
    Raster raster(64, 64, 100.0f);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            const Color tone = (row + col) % 2 == 0 ? art::Hex(0xFF00FF) : art::Hex(0x200020);
            // Centres fall at -37.5, -12.5, 12.5 and 37.5; with half sides of 12.5 the sixteen
            // squares cover -50 to 50 without gaps.
            const Vector2 centre{-37.5f + 25.0f * static_cast<float>(col),
                                 -37.5f + 25.0f * static_cast<float>(row)};
            raster.Fill(RoundedBox(centre, {12.5f, 12.5f}, 0.0f), tone);
        }
    }
    raster.Fill(Union(Capsule({-40.0f, -40.0f}, {40.0f, 40.0f}, 5.0f),
                      Capsule({-40.0f, 40.0f}, {40.0f, -40.0f}, 5.0f)),
                art::kWhite);
    return raster.ToImage();
}

}  // namespace tessera
