/*
 * Builds one random hierarchy of 400 objects, then puts the same transform queries to the plain
 * and the vector walk and compares the answers bit by bit. All the random values come from a
 * single generator, so the order of the draws is part of the test data. Builds without vector
 * lanes skip the test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/FloatLanes.h"
#include "platform/engine/MemoryLog.h"
#include "platform/engine/TransformWalk.h"
#include "platform/engine/World.h"

namespace tessera::test {
namespace {

#if TESSERA_VECTOR_LANES
// Compares bytes because == would call two equal NaNs different and would let -0 pass for 0.
bool SameBits(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string Shown(Vector3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}
#endif

// Random chains of objects, a few deeper than the walk's list of levels, with scales that
// are sometimes zero and rotations that are mostly none, sometimes -0 or NaN: both walks
// answer every query with the same bits.
TEST(TransformWalkTest, TheVectorWalkAnswersAsThePlainOneOnRandomHierarchies) {
#if !TESSERA_VECTOR_LANES
    GTEST_SKIP() << "this build has the plain walk only";
#else
    MemoryLog log;
    World world(Services{.log = &log});
    // A fixed seed repeats the same hierarchy from run to run, so a failure can be reproduced.
    std::mt19937 random(19);
    std::uniform_real_distribution<float> coordinate(-500.0f, 500.0f);
    std::uniform_real_distribution<float> factor(-3.0f, 3.0f);
    const auto pick = [&random](int choices) {
        return std::uniform_int_distribution<int>(0, choices - 1)(random);
    };
    // One lane in eight is zero, a scale that the inverse query cannot simply divide by.
    const auto scaleLane = [&] { return pick(8) == 0 ? 0.0f : factor(random); };
    // Of eight equal choices five give no rotation, one any angle and one -0; the last gives 90
    // degrees or, one time in four, NaN, about 1 in 32 overall.
    const auto rotation = [&] {
        switch (pick(8)) {
            case 0:
                return coordinate(random);
            case 1:
                return -0.0f;
            case 2:
                return pick(4) == 0 ? std::numeric_limits<float>::quiet_NaN() : 90.0f;
            default:
                return 0.0f;
        }
    };
    std::vector<GameObject*> objects;
    for (int index = 0; index < 400; ++index) {
        GameObject* parent =
            objects.empty() || pick(10) == 0 ? nullptr : objects[objects.size() - 1 - pick(3)];
        GameObject* object = world.CreateGameObject("o" + std::to_string(index), parent);
        Transform& transform = object->transform();
        // Braces evaluate their elements from left to right, which fixes the order of the draws.
        transform.localPosition = {coordinate(random), coordinate(random), coordinate(random)};
        transform.localScale = {scaleLane(), scaleLane(), scaleLane()};
        transform.localRotation = rotation();
        objects.push_back(object);
    }
    using Plain = TransformWalk<PlainLanes>;
    using Fast = TransformWalk<VectorLanes>;
    for (GameObject* object : objects) {
        const Transform& transform = object->transform();
        const Vector3 point{coordinate(random), coordinate(random), coordinate(random)};
        // Rounded to six decimals by std::to_string, so it helps to locate a failure but does not
        // give the exact bits.
        const std::string at = object->name() + " at " + Shown(point);
        EXPECT_TRUE(SameBits(Plain::TransformPoint(transform, point), Fast::TransformPoint(transform, point)))
            << at;
        EXPECT_TRUE(SameBits(Plain::InverseTransformPoint(transform, point),
                             Fast::InverseTransformPoint(transform, point)))
            << at;
        EXPECT_TRUE(SameBits(Plain::PositionOf(transform), Fast::PositionOf(transform))) << at;
        EXPECT_TRUE(SameBits(Plain::LossyScale(transform), Fast::LossyScale(transform))) << at;
    }
#endif
}

}  // namespace
}  // namespace tessera::test
