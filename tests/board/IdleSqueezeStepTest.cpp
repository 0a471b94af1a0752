/*
 * Runs the same random squeeze loops through the plain and the vector form of the step and demands
 * identical bits after each step. Both start from one block and get the same frame times, so a
 * difference points to the step itself. The seed is fixed, which lets a failing trial be repeated.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <random>

#include "board/IdleSqueezeBlock.h"
#include "board/IdleSqueezeStep.h"
#include "platform/engine/FloatLanes.h"

namespace tessera {
namespace {

// The block writes scales through pointers, so each copy is pointed at its own array; with a
// shared one, comparing the scales would prove nothing. Copying a SteppedBlock would keep pointers
// into the first one's array.
struct SteppedBlock {
    IdleSqueezeBlock block;
    std::array<Vector3, IdleSqueezeBlock::kLanes> scales;

    explicit SteppedBlock(const IdleSqueezeBlock& from) : block(from) {
        for (std::size_t lane = 0; lane < scales.size(); ++lane) block.scale[lane] = &scales[lane];
    }
};

// Random loops, some at or past their turns, stepped a few hundred times by the lane-wise
// step and by the plain one: the widths, heights, speeds and written scales keep the very
// same bits.
TEST(IdleSqueezeStepTest, TheVectorStepAnswersAsThePlainOneOnRandomLoops) {
#if !TESSERA_VECTOR_LANES
    GTEST_SKIP() << "this build has the plain step only";
#else
    std::mt19937 random(19);
    std::uniform_real_distribution<float> width(0.7f, 1.1f);
    std::uniform_real_distribution<float> speed(0.05f, 3.0f);
    std::uniform_real_distribution<float> deltaTime(0.0f, 0.05f);
    for (int trial = 0; trial < 200; ++trial) {
        IdleSqueezeBlock start;
        for (std::size_t lane = 0; lane < IdleSqueezeBlock::kLanes; ++lane) {
            // Drawn independently of the two turning widths, so a lane may start beyond either.
            start.width[lane] = width(random);
            start.height[lane] = width(random);
            start.squeezedWidth[lane] = width(random);
            start.restWidth[lane] = width(random);
            start.velocity[lane] = (random() % 2 ? -1.0f : 1.0f) * speed(random);
        }
        SteppedBlock plain(start);
        SteppedBlock fast(start);
        for (int step = 0; step < 300; ++step) {
            const float dt = deltaTime(random);
            IdleSqueezeStep<PlainLanes>::Block(plain.block, dt);
            IdleSqueezeStep<VectorLanes>::Block(fast.block, dt);
            // Compares bytes, not values: 0.0 and -0.0 would differ here though they are equal as
            // floats. The first mismatch ends the test, as later steps build on it.
            ASSERT_EQ(std::memcmp(plain.block.width, fast.block.width, sizeof plain.block.width), 0) << trial;
            ASSERT_EQ(std::memcmp(plain.block.height, fast.block.height, sizeof plain.block.height), 0)
                << trial;
            ASSERT_EQ(std::memcmp(plain.block.velocity, fast.block.velocity, sizeof plain.block.velocity), 0)
                << trial;
            ASSERT_EQ(std::memcmp(plain.scales.data(), fast.scales.data(), sizeof plain.scales), 0) << trial;
        }
    }
#endif
}

}  // namespace
}  // namespace tessera
