#include <gtest/gtest.h>

#include "meta/map/MapCamera.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldScope.h"

namespace tessera {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A camera 4 units high (half height 2) on a 1000 x 1000 screen, over a map 8 x 20 units.
class MapView {
public:
    // The scope needs a finished world, so world is declared before scope_. The closing step gives
    // the new components one frame before a test uses them.
    MapView() : scope_(world) {
        world.SetScreenSize(1000, 1000);
        GameObject* object = world.CreateGameObject("Main Camera");
        object->SetTag("MainCamera");
        object->transform().localPosition = {0.0f, 0.0f, -10.0f};
        object->AddComponent<Camera>().orthographicSize = 2.0f;
        camera = &object->AddComponent<MapCamera>();
        camera->Bounds = {{-4.0f, -10.0f}, {4.0f, 10.0f}};
        world.Step(kFrame);
    }
    Vector2 position() const { return camera->transform().position().xy(); }
    // Screen pixels per world unit: 1000 pixels show 4 units.
    static constexpr float kPixelsPerUnit = 250.0f;

    World world;
    MapCamera* camera = nullptr;

private:
    WorldScope scope_;
};

TEST(MapCamera, SetPositionKeepsTheViewInsideTheBounds) {
    struct Case {
        Vector2 asked;
        Vector2 placed;
    };
    // The view reaches 2 units to each side of its centre, which leaves x from -2 to 2 and y from
    // -8 to 8. So 3.5 becomes 2 and -9.5 becomes -8.
    for (const Case& move : {Case{{1.0f, 3.0f}, {1.0f, 3.0f}}, Case{{3.5f, 0.0f}, {2.0f, 0.0f}},
                             Case{{-9.0f, -9.5f}, {-2.0f, -8.0f}}, Case{{0.0f, 50.0f}, {0.0f, 8.0f}}}) {
        MapView view;
        view.camera->SetPosition(move.asked);
        EXPECT_EQ(view.position(), move.placed) << move.asked.x << ", " << move.asked.y;
        EXPECT_FLOAT_EQ(view.camera->transform().position().z, -10.0f);
    }
}

TEST(MapCamera, AViewLargerThanTheBoundsIsCentredOnThem) {
    MapView view;
    // These bounds are 2 x 2 and the view is 4 x 4, so no position fits and the middle, (0, 3), is
    // used.
    view.camera->Bounds = {{-1.0f, 2.0f}, {1.0f, 4.0f}};
    view.camera->SetPosition({5.0f, 5.0f});
    EXPECT_EQ(view.position(), (Vector2{0.0f, 3.0f}));
}

TEST(MapCamera, TheMapFollowsTheFingerThenGlidesOnAndStopsAtTheBounds) {
    MapView view;
    view.world.input().PointerDown({500.0f, 500.0f});
    view.world.Step(kFrame);
    // The finger moves down by one world unit: the camera goes up by one, so the map follows.
    view.world.input().PointerMove({500.0f, 500.0f - MapView::kPixelsPerUnit});
    view.world.Step(kFrame);
    EXPECT_NEAR(view.position().y, 1.0f, 1e-4f);
    view.world.input().PointerUp({500.0f, 500.0f - MapView::kPixelsPerUnit});
    view.world.Step(kFrame);

    const float released = view.position().y;
    view.world.Step(kFrame);
    EXPECT_GT(view.position().y, released);
    view.world.RunFor(5.0f, kFrame);
    // The glide ends where the view's top edge meets the bounds: 10 - 2 = 8.
    EXPECT_FLOAT_EQ(view.position().y, 8.0f);
    EXPECT_FLOAT_EQ(view.position().x, 0.0f);
}

// Each notch up moves the view up the path by a step, once, and the wheel stops at the bounds.
TEST(MapCamera, TheWheelStepsTheViewAlongThePath) {
    MapView view;
    view.world.input().Scroll(2.0f);
    view.world.Step(kFrame);
    const float twoNotches = view.position().y;
    EXPECT_GT(twoNotches, 1.0f);
    view.world.RunFor(1.0f, kFrame);
    EXPECT_FLOAT_EQ(view.position().y, twoNotches);
    view.world.input().Scroll(-1.0f);
    view.world.Step(kFrame);
    EXPECT_NEAR(view.position().y, twoNotches / 2.0f, 1e-4f);
    view.world.input().Scroll(-100.0f);
    view.world.Step(kFrame);
    EXPECT_FLOAT_EQ(view.position().y, -8.0f);
}

}  // namespace
}  // namespace tessera
