/*
 * Steps the idle squeeze of many pieces together, holding their loops in packed blocks of lanes. A
 * piece enters through Join, which takes the first step and then either gives it a lane or holds
 * it back; Step moves held-back pieces into lanes once they are live, then advances every block.
 * Leave hands the current width and height back to the piece. Lanes stay dense: lane i belongs to
 * pieces_[i], and each piece stores its own lane number.
 */
#include "board/IdleSqueezes.h"

#include <algorithm>
#include <cstddef>

#include "board/IdleSqueezeStep.h"
#include "board/Item.h"
#include "platform/engine/FloatLanes.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace tessera {

namespace {

using Squeeze = IdleSqueezeStep<FloatLanes>;

}  // namespace

IdleSqueezes::~IdleSqueezes() {
    for (Item* piece : pieces_) piece->idleSqueezes_ = nullptr;
    for (const HeldBack& held : heldBack_) held.piece->idleSqueezes_ = nullptr;
}

// Leaving any earlier list comes first because it refreshes xScale and yScale, which the new loop
// starts from; xScale also becomes the rest width. With width and height 1, squeezed width 0.9,
// speed 1 and a step of 0.02, the first step gives width 0.98 and height 1.02.
void IdleSqueezes::Join(Item& piece, float squeezedWidth, float speed, float deltaTime) {
    if (piece.idleSqueezes_) piece.idleSqueezes_->Leave(piece);
    Loop loop{piece.xScale, piece.yScale, squeezedWidth, piece.xScale, -speed};
    Squeeze::Loop(loop.width, loop.height, loop.velocity, loop.squeezedWidth, loop.restWidth, deltaTime);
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
        IdleSqueezeBlock& added = blocks_.emplace_back();
        // A block step writes through all its scale pointers, so lanes without a piece need a
        // valid target.
        std::fill(std::begin(added.scale), std::end(added.scale), &unusedScale_);
    }
    IdleSqueezeBlock& block = blocks_[lane / kLanes];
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
    // If the leaving piece holds the last lane, the copies below change nothing and only the
    // removal counts.
    IdleSqueezeBlock& block = blocks_[lane / kLanes];
    const std::size_t at = lane % kLanes;
    LeaveWith(piece, block.width[at], block.height[at]);
    // The last lane's loop moves into the freed one.
    const std::size_t last = pieces_.size() - 1;
    IdleSqueezeBlock& lastBlock = blocks_[last / kLanes];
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
    // The last lane was the only one used in its block: with four lanes and five pieces, lane 4 is
    // lane 0 of block 1.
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
        // The last entry fills the gap, so i stays put to examine it next.
        heldBack_[i] = heldBack_.back();
        heldBack_.pop_back();
    }
    const float deltaTime = Time::deltaTime();
    for (IdleSqueezeBlock& block : blocks_) Squeeze::Block(block, deltaTime);
}

}  // namespace tessera
