/*
 * Runs the screenshot command in process against the source tree's levels and judges it by its
 * return code, the exception it throws and the picture left on disk. The tests take their request
 * from one fixture, change at most one field of it, and leave the fixture's destructor to delete
 * the temporary picture.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/desktop/ScreenshotCommand.h"
#include "app/desktop/UsageError.h"

namespace tessera::test {
namespace {

const std::filesystem::path kLevels = std::string(TESSERA_SOURCE_DIR) + "/data/levels";

class ScreenshotCommandTest : public ::testing::Test {
protected:
    ~ScreenshotCommandTest() override { std::filesystem::remove(file); }

    ScreenshotRequest Request(ShotScreen screen) const {
        ScreenshotRequest request;
        request.file = file;
        request.screen = screen;
        request.width = 270;
        request.height = 480;
        return request;
    }

    // The process id keeps test processes that run side by side from overwriting each other's
    // picture.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tessera-shot-" + std::to_string(::getpid()) + ".png");
};

TEST_F(ScreenshotCommandTest, WritesAPictureOfTheAskedSize) {
    ASSERT_EQ(ScreenshotCommand::Run(Request(ShotScreen::Map), kLevels), 0);
    SDL_Surface* picture = IMG_Load(file.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 270);
    EXPECT_EQ(picture->h, 480);
    SDL_FreeSurface(picture);
}

TEST_F(ScreenshotCommandTest, ALevelThatIsNotThereIsAUsageError) {
    ScreenshotRequest request = Request(ShotScreen::Level);
    request.level = 9999;
    EXPECT_THROW(ScreenshotCommand::Run(request, kLevels), UsageError);
    // A refused request must leave no picture behind.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(ScreenshotCommandTest, AnUnwritableFileFails) {
    ScreenshotRequest request = Request(ShotScreen::Map);
    request.file = "/nonexistent/folder/shot.png";
    EXPECT_EQ(ScreenshotCommand::Run(request, kLevels), 1);
}

}  // namespace
}  // namespace tessera::test
