#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "board/IdleSqueezeBlock.h"
#include "platform/engine/FloatLanes.h"
#include "platform/engine/Vector3.h"

namespace tessera {

// One step of the idle squeeze: narrower and taller down to the squeezed width, then back
// up to the rest width. Over PlainLanes a block steps lane by lane as a lone loop does;
// over VectorLanes all four lanes take each float operation at once and each lane's
// width and height go to its piece's scale in one store. Both give the very same floats.
template <class Lanes>
struct IdleSqueezeStep {
    // Narrowing by the speed times the step and widening by its negation give the same
    // floats as subtracting and adding the product.
    static void Loop(float& width, float& height, float& velocity, float squeezedWidth, float restWidth,
                     float deltaTime) {
        // The turn is decided before the step, on the width the previous step left.
        const bool narrowing = velocity < 0.0f;
        if (narrowing ? !(width > squeezedWidth) : !(width < restWidth)) velocity = -velocity;
        const float squeeze = deltaTime * velocity;
        width += squeeze;
        height -= squeeze;
    }

    static void Block(IdleSqueezeBlock& block, float deltaTime) {
        if constexpr (std::is_same_v<Lanes, PlainLanes>) {
            for (std::size_t lane = 0; lane < IdleSqueezeBlock::kLanes; ++lane) {
                Loop(block.width[lane], block.height[lane], block.velocity[lane], block.squeezedWidth[lane],
                     block.restWidth[lane], deltaTime);
                block.scale[lane]->x = block.width[lane];
                block.scale[lane]->y = block.height[lane];
            }
        } else {
#if TESSERA_VECTOR_LANES
            AllLanes(block, deltaTime);
#endif
        }
    }

private:
#if TESSERA_VECTOR_LANES
    static Lanes Load(const float (&from)[IdleSqueezeBlock::kLanes]) {
        static_assert(sizeof(Lanes) == sizeof from);
        Lanes lanes;
        std::memcpy(&lanes, from, sizeof lanes);
        return lanes;
    }
    static void Store(float (&to)[IdleSqueezeBlock::kLanes], Lanes lanes) {
        std::memcpy(to, &lanes, sizeof to);
    }

    static void AllLanes(IdleSqueezeBlock& block, float deltaTime) {
        const Lanes width = Load(block.width);
        const Lanes velocity = Load(block.velocity);
        // Loop for all lanes: a lane's comparison gives all ones for true.
        const auto narrowing = velocity < 0.0f;
        const auto turn = (narrowing & ~(width > Load(block.squeezedWidth))) |
                          (~narrowing & ~(width < Load(block.restWidth)));
        const Lanes turned = turn ? -velocity : velocity;
        const Lanes squeeze = deltaTime * turned;
        const Lanes squeezedTo = width + squeeze;
        const Lanes heightTo = Load(block.height) - squeeze;
        Store(block.velocity, turned);
        Store(block.width, squeezedTo);
        Store(block.height, heightTo);
        // The lanes' widths and heights paired as a scale holds them, width then height:
        // each pair then goes with one store, unrolled, from the register it was paired
        // in. The depth scale was set to 1 when the piece joined, and nothing else sets a
        // listed piece's scale (a bomb swelling leaves first).
        float shape[2 * IdleSqueezeBlock::kLanes];
        for (std::size_t lane = 0; lane < IdleSqueezeBlock::kLanes; ++lane) {
            shape[2 * lane] = squeezedTo[lane];
            shape[2 * lane + 1] = heightTo[lane];
        }
        static_assert(std::is_trivially_copyable_v<Vector3> && std::is_standard_layout_v<Vector3>);
        static_assert(offsetof(Vector3, x) == 0 && offsetof(Vector3, y) == sizeof(float));
#pragma GCC unroll 4
        for (std::size_t lane = 0; lane < IdleSqueezeBlock::kLanes; ++lane) {
            std::memcpy(static_cast<void*>(block.scale[lane]), &shape[2 * lane], 2 * sizeof(float));
        }
    }
#endif
};

}  // namespace tessera
