#pragma once

#include <cstddef>

// Four floats worked on side by side, the same float operation on each lane, every lane
// rounded exactly as the lone float would be. Two spellings: PlainLanes, an array and a
// loop any compiler takes, and, with GCC, VectorLanes, its vector types, one instruction
// a step for all four (GCC's own choice to vectorise the loop changes with the
// optimisation level). Code written against lanes is a template over the two, so a test
// can hold one against the other; TESSERA_PLAIN_LANES asks GCC for the plain one too.
#if defined(__GNUC__) && !defined(__clang__) && !defined(TESSERA_PLAIN_LANES)
#define TESSERA_VECTOR_LANES 1
#else
#define TESSERA_VECTOR_LANES 0
#endif

namespace tessera {

inline constexpr std::size_t kFloatLanes = 4;

struct PlainLanes {
    float lane[kFloatLanes];

    float& operator[](std::size_t at) { return lane[at]; }
    float operator[](std::size_t at) const { return lane[at]; }

    template <class Operation>
    static PlainLanes Each(PlainLanes a, PlainLanes b, Operation operation) {
        PlainLanes result;
        for (std::size_t at = 0; at < kFloatLanes; ++at) result.lane[at] = operation(a.lane[at], b.lane[at]);
        return result;
    }
    friend PlainLanes operator+(PlainLanes a, PlainLanes b) {
        return Each(a, b, [](float x, float y) { return x + y; });
    }
    friend PlainLanes operator-(PlainLanes a, PlainLanes b) {
        return Each(a, b, [](float x, float y) { return x - y; });
    }
    friend PlainLanes operator*(PlainLanes a, PlainLanes b) {
        return Each(a, b, [](float x, float y) { return x * y; });
    }
};

// Each lane divided, a lane dividing by zero answering zero.
inline PlainLanes DivideOrZero(PlainLanes value, PlainLanes by) {
    return PlainLanes::Each(value, by, [](float x, float y) { return y != 0.0f ? x / y : 0.0f; });
}

#if TESSERA_VECTOR_LANES
using VectorLanes = float __attribute__((vector_size(kFloatLanes * sizeof(float))));
using VectorLaneMask = int __attribute__((vector_size(kFloatLanes * sizeof(int))));

// All lanes divided at once, then the lanes whose divisor is zero cleared (a comparison
// gives all ones for true).
inline VectorLanes DivideOrZero(VectorLanes value, VectorLanes by) {
    const VectorLaneMask nonZero = by != VectorLanes{};
    return reinterpret_cast<VectorLanes>(reinterpret_cast<VectorLaneMask>(value / by) & nonZero);
}

// The lanes the build works with.
using FloatLanes = VectorLanes;
#else
using FloatLanes = PlainLanes;
#endif

}  // namespace tessera
