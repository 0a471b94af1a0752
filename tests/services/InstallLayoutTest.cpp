#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/services/InstallLayout.h"
#include "tests/services/TempFolder.h"

namespace tessera {
namespace {

using testing::TempFolder;

// A program finds the level files of its install prefix or of the checkout it was built
// in, the nearest first, and nothing when neither is above it.
TEST(InstallLayoutTest, AProgramFindsTheLevelsOfItsPrefixOrOfItsCheckout) {
    TempFolder root;
    const std::filesystem::path installedLevels = root / "prefix/share/tessera/levels";
    const std::filesystem::path checkoutLevels = root / "checkout/data/levels";
    std::filesystem::create_directories(installedLevels);
    std::filesystem::create_directories(checkoutLevels);
    std::filesystem::create_directories(root / "prefix/bin");
    std::filesystem::create_directories(root / "checkout/build/app/sim");
    std::filesystem::create_directories(root / "elsewhere/bin");

    struct Case {
        std::string program;
        std::optional<std::filesystem::path> found;
    };
    const Case cases[] = {
        {"prefix/bin", installedLevels},
        {"checkout/build/app/sim", checkoutLevels},
        {"checkout", checkoutLevels},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InstallLayout::Find(root / c.program, "levels", "data/levels"), c.found) << c.program;
    }
    // Whatever lies above the temporary folder, a folder with neither finds no levels in it.
    const auto outside = InstallLayout::Find(root / "elsewhere/bin", "levels", "data/levels");
    EXPECT_TRUE(!outside || outside->string().find(root.path().string()) == std::string::npos);
}

}  // namespace
}  // namespace tessera
