/*
 * Checks how Letterbox fits a view of the reference aspect into a drawable and maps window points
 * into it. Each PointerCase is one window shape and pointer, run through WindowToScreen and then
 * Contains.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "app/render/Letterbox.h"
#include "tests/desktop/CaseName.h"

namespace tessera::test {
namespace {

struct PointerCase {
    const char* what;
    int drawableWidth;
    int drawableHeight;
    // Window size in the pointer's units; on a high DPI display it is smaller than the drawable.
    Vector2 window;
    Vector2 pointer;
    Vector2 screen;
    bool onView;
};

void PrintTo(const PointerCase& c, std::ostream* out) { *out << c.what; }

class PointerMapping : public ::testing::TestWithParam<PointerCase> {};

TEST_P(PointerMapping, WindowPointsBecomeViewPixelsFromTheBottomLeft) {
    const PointerCase& c = GetParam();
    const Letterbox letterbox(c.drawableWidth, c.drawableHeight);
    // For the high DPI case, (270, 240) doubles to (540, 480) and flips to y = 1920 - 480 = 1440.
    // Points on the bars come out unclamped, such as x = 100 - 230 = -130.
    const Vector2 screen = letterbox.WindowToScreen(c.pointer, c.window);
    EXPECT_NEAR(screen.x, c.screen.x, 0.5f) << c.what;
    EXPECT_NEAR(screen.y, c.screen.y, 0.5f) << c.what;
    // The bottom edge, y = 0, counts as on the view, but the top edge, y = 960, does not.
    EXPECT_EQ(letterbox.Contains(screen), c.onView) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PointerMapping,
    ::testing::Values(
        PointerCase{"exact fit, top left", 540, 960, {540, 960}, {0, 0}, {0, 960}, false},
        PointerCase{"exact fit, centre", 540, 960, {540, 960}, {270, 480}, {270, 480}, true},
        PointerCase{"high DPI: twice the pixels", 1080, 1920, {540, 960}, {270, 240}, {540, 1440}, true},
        PointerCase{
            "wide window: bars left and right", 1000, 960, {1000, 960}, {230 + 270, 480}, {270, 480}, true},
        PointerCase{"wide window: on the left bar", 1000, 960, {1000, 960}, {100, 480}, {-130, 480}, false},
        PointerCase{
            "tall window: bars above and below", 540, 1160, {540, 1160}, {270, 100 + 960}, {270, 0}, true},
        PointerCase{"tall window: on the top bar", 540, 1160, {540, 1160}, {270, 50}, {270, 1010}, false}),
    CaseName());

TEST(Letterbox, KeepsTheReferenceAspectAndCentresTheView) {
    const Letterbox wide(1920, 1080);
    EXPECT_EQ(wide.view().h, 1080);
    // 1080 * 9 / 16 is 607.5, which rounds up to 608.
    EXPECT_EQ(wide.view().w, 608);
    EXPECT_EQ(wide.view().x, (1920 - 608) / 2);
    EXPECT_NEAR(wide.canvasScale(), 608.0f / 1080.0f, 1e-4f);
}

}  // namespace
}  // namespace tessera::test
