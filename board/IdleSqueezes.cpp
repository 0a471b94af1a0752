#include "board/IdleSqueezes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "board/Item.h"
#include "platform/engine/BitCast.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace tessera {

// Inline: it runs for every squeezing piece every physics step. Narrowing by the speed
// times the step and widening by its negation give the same floats as subtracting and
// adding the product.
inline void IdleSqueezes::StepLoop(float& width, float& height, float& velocity, float squeezedWidth,
                                   float restWidth, float deltaTime) {
    // The turn is decided before the step, on the width the previous step left.
    const bool narrowing = velocity < 0.0f;
    const bool turn = (narrowing & !(width > squeezedWidth)) | (!narrowing & !(width < restWidth));
    // Turning flips the sign bit, which is what negating does.
    constexpr std::uint32_t kSign = 0x80000000u;
    velocity = BitCast<float>(BitCast<std::uint32_t>(velocity) ^ (turn ? kSign : 0u));
    const float squeeze = deltaTime * velocity;
    width += squeeze;
    height -= squeeze;
}

inline void IdleSqueezes::StepBlock(Block& block, float deltaTime) {
    // StepLoop for all lanes: a lane's comparisons give all ones for true.
    const auto narrowing = block.velocity < 0.0f;
    const auto turn =
        (narrowing & ~(block.width > block.squeezedWidth)) | (~narrowing & ~(block.width < block.restWidth));
    block.velocity = turn ? -block.velocity : block.velocity;
    const Lanes squeeze = deltaTime * block.velocity;
    block.width += squeeze;
    block.height -= squeeze;
    // The lanes' widths and heights paired as a scale holds them, width then height: each
    // pair then goes with one store, unrolled, from the register it was paired in. The
    // depth scale was set to 1 when the piece joined, and nothing else sets a listed
    // piece's scale (a bomb swelling leaves first).
    float shape[2 * kLanes];
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
        shape[2 * lane] = block.width[lane];
        shape[2 * lane + 1] = block.height[lane];
    }
    static_assert(std::is_trivially_copyable_v<Vector3>);
    static_assert(offsetof(Vector3, x) == 0 && offsetof(Vector3, y) == sizeof(float));
#pragma GCC unroll 4
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
        std::memcpy(static_cast<void*>(block.scale[lane]), &shape[2 * lane], 2 * sizeof(float));
    }
}

IdleSqueezes::~IdleSqueezes() {
    for (Item* piece : pieces_) piece->idleSqueezes_ = nullptr;
    for (const HeldBack& held : heldBack_) held.piece->idleSqueezes_ = nullptr;
}

void IdleSqueezes::Join(Item& piece, float squeezedWidth, float speed, float deltaTime) {
    if (piece.idleSqueezes_) piece.idleSqueezes_->Leave(piece);
    Loop loop{piece.xScale, piece.yScale, squeezedWidth, piece.xScale, -speed};
    StepLoop(loop.width, loop.height, loop.velocity, loop.squeezedWidth, loop.restWidth, deltaTime);
    piece.transform().localScale = {loop.width, loop.height, 1.0f};
    piece.idleSqueezes_ = this;
    if (piece.lifeStarted_ && piece.isActiveAndEnabled()) {
        Place(piece, loop);
    } else {
        piece.idleSqueezeLane_ = kHeldBackLane;
        heldBack_.push_back({&piece, loop});
    }
}

void IdleSqueezes::Place(Item& piece, const Loop& loop) {
    const std::size_t lane = pieces_.size();
    if (lane % kLanes == 0) {
        Block& added = blocks_.emplace_back();
        std::fill(std::begin(added.scale), std::end(added.scale), &unusedScale_);
    }
    Block& block = blocks_[lane / kLanes];
    const std::size_t at = lane % kLanes;
    block.width[at] = loop.width;
    block.height[at] = loop.height;
    block.squeezedWidth[at] = loop.squeezedWidth;
    block.restWidth[at] = loop.restWidth;
    block.velocity[at] = loop.velocity;
    block.scale[at] = &piece.transform().localScale;
    piece.idleSqueezeLane_ = lane;
    pieces_.push_back(&piece);
}

void IdleSqueezes::LeaveWith(Item& piece, float width, float height) {
    piece.idleSqueezes_ = nullptr;
    piece.xScale = width;
    piece.yScale = height;
}

void IdleSqueezes::Leave(Item& piece) {
    if (piece.idleSqueezes_ != this) return;
    const std::size_t lane = piece.idleSqueezeLane_;
    if (lane == kHeldBackLane) {
        const auto place = std::find_if(heldBack_.begin(), heldBack_.end(),
                                        [&piece](const HeldBack& held) { return held.piece == &piece; });
        LeaveWith(piece, place->loop.width, place->loop.height);
        *place = heldBack_.back();
        heldBack_.pop_back();
        return;
    }
    Block& block = blocks_[lane / kLanes];
    const std::size_t at = lane % kLanes;
    LeaveWith(piece, block.width[at], block.height[at]);
    // The last lane's loop moves into the freed one.
    const std::size_t last = pieces_.size() - 1;
    Block& lastBlock = blocks_[last / kLanes];
    const std::size_t lastAt = last % kLanes;
    block.width[at] = lastBlock.width[lastAt];
    block.height[at] = lastBlock.height[lastAt];
    block.squeezedWidth[at] = lastBlock.squeezedWidth[lastAt];
    block.restWidth[at] = lastBlock.restWidth[lastAt];
    block.velocity[at] = lastBlock.velocity[lastAt];
    block.scale[at] = lastBlock.scale[lastAt];
    lastBlock.scale[lastAt] = &unusedScale_;
    pieces_[lane] = pieces_[last];
    pieces_[lane]->idleSqueezeLane_ = lane;
    pieces_.pop_back();
    if (lastAt == 0) blocks_.pop_back();
}

void IdleSqueezes::Step() {
    // As the engine would call them: only pieces that have started and are live, enabled
    // and in an active object.
    for (std::size_t i = 0; i < heldBack_.size();) {
        Item& piece = *heldBack_[i].piece;
        if (!(piece.lifeStarted_ && piece.isActiveAndEnabled())) {
            ++i;
            continue;
        }
        Place(piece, heldBack_[i].loop);
        heldBack_[i] = heldBack_.back();
        heldBack_.pop_back();
    }
    const float deltaTime = Time::deltaTime();
    for (Block& block : blocks_) StepBlock(block, deltaTime);
}

}  // namespace tessera
