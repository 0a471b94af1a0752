#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/render/ArtBook.h"
#include "tests/desktop/SharedArt.h"

namespace tessera::test {
namespace {

// Every `name` in the pictures table of the front end's README, with <c> and <BoostType>
// spelled out.
std::vector<std::string> DocumentedNames() {
    std::ifstream file(std::string(TESSERA_SOURCE_DIR) + "/app/render/README.md");
    std::stringstream text;
    text << file.rdbuf();
    const std::string readme = text.str();
    const std::string table = readme.substr(readme.find("## Pictures"));
    std::vector<std::string> names;
    const std::regex quoted("`([a-z]+/[A-Za-z0-9_/<>]+)`");
    for (auto match = std::sregex_iterator(table.begin(), table.end(), quoted);
         match != std::sregex_iterator(); ++match) {
        const std::string name = (*match)[1];
        if (name.find("<BoostType>") != std::string::npos) continue;  // listed one by one beside it
        const auto colour = name.find("<c>");
        if (colour == std::string::npos) {
            names.push_back(name);
            continue;
        }
        for (int c = 0; c < 6; ++c)
            names.push_back(name.substr(0, colour) + std::to_string(c) + name.substr(colour + 3));
    }
    return names;
}

int OpaquePixels(const RgbaImage& image) {
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) count += image.PixelAt(x, y)[3] > 128 ? 1 : 0;
    return count;
}

TEST(ArtBook, PaintsEveryDocumentedPicture) {
    const std::vector<std::string> names = DocumentedNames();
    ASSERT_GT(names.size(), 80u);
    for (const std::string& name : names) {
        const Picture* picture = SharedArt().Find(name);
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_GT(OpaquePixels(picture->image), picture->image.width * picture->image.height / 50)
            << name << " is empty";
    }
}

TEST(ArtBook, DocumentsEveryPictureItPaints) {
    const std::vector<std::string> documented = DocumentedNames();
    const std::set<std::string> known(documented.begin(), documented.end());
    for (const std::string& name : SharedArt().names())
        EXPECT_TRUE(known.contains(name)) << name << " is not in README.md";
}

// A player who cannot tell the colours apart tells the pieces by their outline.
TEST(ArtBook, EveryPieceColourHasAShapeOfItsOwn) {
    std::vector<std::vector<bool>> masks;
    for (int colour = 0; colour < 6; ++colour) {
        const RgbaImage& image = SharedArt().Find("piece/" + std::to_string(colour))->image;
        std::vector<bool> mask;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) mask.push_back(image.PixelAt(x, y)[3] > 200);
        masks.push_back(std::move(mask));
    }
    for (std::size_t a = 0; a < masks.size(); ++a) {
        for (std::size_t b = a + 1; b < masks.size(); ++b) {
            std::size_t differing = 0;
            for (std::size_t i = 0; i < masks[a].size(); ++i) differing += masks[a][i] != masks[b][i] ? 1 : 0;
            EXPECT_GT(differing, masks[a].size() / 20) << "pieces " << a << " and " << b << " look alike";
        }
    }
}

}  // namespace
}  // namespace tessera::test
