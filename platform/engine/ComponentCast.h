#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "platform/engine/Component.h"

namespace tessera::detail {

// The component as a T, or nullptr: dynamic_cast, as plainly as it is spelt.
template <class T>
T* PlainComponentCast(Component* component) {
    return dynamic_cast<T*>(component);
}

// PlainComponentCast, but the answer for a class already seen costs a table lookup instead
// of a walk of the class tree (lookups by type run many times a frame). The table
// remembers, per exact type_info object, whether that class is a T (in the low bit of the
// entry); a slot taken by another class only costs a fresh dynamic_cast. A T reached
// through a Component is a static downcast. The answers are kept per class, which holds
// because a component has one Component part (AddComponent cannot take a class with two).
template <class T>
T* ComponentCast(Component* component) {
    constexpr unsigned kSlotBits = 7;
    thread_local std::uintptr_t seen[std::size_t{1} << kSlotBits];
    if (!component) return nullptr;
    const std::type_info* type = &typeid(*component);
    // Exactly a T: the downcast needs no search.
    if (type == &typeid(T)) return static_cast<T*>(component);
    const auto key = reinterpret_cast<std::uintptr_t>(type);
    // type_info objects are aligned, so the low bit is free for the answer.
    static_assert(alignof(std::type_info) > 1);
    // Fibonacci hashing in 64 bits whatever a pointer's width (32 bits on WebAssembly).
    std::uintptr_t& slot = seen[(std::uint64_t{key} * 0x9E3779B97F4A7C15u) >> (64 - kSlotBits)];
    if ((slot & ~std::uintptr_t{1}) == key) return (slot & 1) ? static_cast<T*>(component) : nullptr;
    T* found = PlainComponentCast<T>(component);
    // Only a found T that the static downcast gives back may be answered that way later.
    if (!found) {
        slot = key;
    } else if (found == static_cast<T*>(component)) {
        slot = key | 1;
    }
    return found;
}

}  // namespace tessera::detail
