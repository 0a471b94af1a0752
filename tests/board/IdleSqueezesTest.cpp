#include <gtest/gtest.h>

#include <array>
#include <cstddef>

#include "board/IdleSqueezes.h"
#include "platform/engine/Time.h"
#include "tests/board/PieceAt.h"
#include "tests/support/BoardFixture.h"

namespace tessera {
namespace {

using testing::BoardFixture;
using testing::PieceAt;

constexpr const char* kNineCells = "SIZE 3/3\nCOLOR LIMIT 4\n10 10 10\n10 10 10\n10 10 10";
constexpr const char* kNinePieces = "0 1 2\n1 2 3\n2 3 0";
constexpr float kSqueeze = 0.05f;

// One piece's loop stepped on its own, the way a single piece would step it.
struct OwnLoop {
    float width;
    float height;
    float squeezedWidth;
    float restWidth;
    float speed;
    bool shrinking = true;

    void Step(float deltaTime) {
        if (shrinking ? !(width > squeezedWidth) : !(width < restWidth)) shrinking = !shrinking;
        const float squeeze = deltaTime * speed;
        if (shrinking) {
            width -= squeeze;
            height += squeeze;
        } else {
            width += squeeze;
            height -= squeeze;
        }
    }
};

// Nine pieces squeezing in one list, some leaving and one held back until its object is
// active: every listed piece's scale is, float for float, what its own loop gives, and a
// piece that left keeps the scale it had.
class IdleSqueezesTest : public ::testing::Test {
protected:
    IdleSqueezesTest() : board_(kNineCells, kNinePieces) {}

    Item& Piece(std::size_t index) {
        return PieceAt(board_, static_cast<int>(index % 3), static_cast<int>(index / 3));
    }

    // Joins the piece with a speed fast enough to turn every few steps.
    void Join(std::size_t index) {
        Item& piece = Piece(index);
        // The piece's width and height are its scale once it has left a list.
        squeezes_.Join(piece, 0.0f, 1.0f, 0.0f);
        squeezes_.Leave(piece);
        const Vector3 scale = piece.transform().localScale;
        const float speed = 0.5f + 0.125f * static_cast<float>(index);
        loops_[index] = {scale.x, scale.y, scale.x - kSqueeze, scale.x, speed};
        squeezes_.Join(piece, scale.x - kSqueeze, speed, Time::deltaTime());
        loops_[index].Step(Time::deltaTime());
        listed_[index] = true;
        joined_[index] = true;
    }

    void Leave(std::size_t index) {
        squeezes_.Leave(Piece(index));
        listed_[index] = false;
    }

    void StepAndCompare(int steps, std::size_t heldBack = kNone) {
        for (int step = 0; step < steps; ++step) {
            squeezes_.Step();
            for (std::size_t index = 0; index < loops_.size(); ++index) {
                if (!joined_[index]) continue;
                if (listed_[index] && index != heldBack) loops_[index].Step(Time::deltaTime());
                const Vector3 scale = Piece(index).transform().localScale;
                ASSERT_EQ(scale.x, loops_[index].width) << "piece " << index << ", step " << step;
                ASSERT_EQ(scale.y, loops_[index].height) << "piece " << index << ", step " << step;
                ASSERT_EQ(scale.z, 1.0f);
            }
        }
    }

    static constexpr std::size_t kNone = 99;
    BoardFixture board_;
    IdleSqueezes squeezes_;
    std::array<OwnLoop, 9> loops_{};
    std::array<bool, 9> listed_{};
    std::array<bool, 9> joined_{};
};

TEST_F(IdleSqueezesTest, EveryListedPieceStepsAsItsOwnLoopWouldAndOneThatLeftStays) {
    ASSERT_GT(Time::deltaTime(), 0.0f);
    for (std::size_t index = 0; index < 9; ++index) Join(index);
    StepAndCompare(40);
    // The first, a middle one, the last and one made last by the moves before it.
    for (std::size_t index : {0u, 5u, 8u, 1u}) {
        Leave(index);
        StepAndCompare(25);
    }
    Join(0);
    Join(5);
    StepAndCompare(25);
    for (std::size_t index : {2u, 3u, 4u, 6u, 7u, 0u, 5u}) Leave(index);
    StepAndCompare(5);
}

TEST_F(IdleSqueezesTest, PieceJoinedWhileInactiveStepsOnceActive) {
    Join(1);
    Join(2);
    Item& held = Piece(3);
    held.gameObject().SetActive(false);
    Join(3);
    StepAndCompare(20, 3);
    held.gameObject().SetActive(true);
    StepAndCompare(20);
    Leave(1);
    Leave(3);
    StepAndCompare(10);
}

}  // namespace
}  // namespace tessera
