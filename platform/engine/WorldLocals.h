#pragma once

#include <array>
#include <cstddef>

namespace tessera {

// The values a game keeps once, held by its world so that two games share nothing even on
// one thread (see WorldPointer, WorldLocal, WorldEvent). Each declaration reserves a slot
// when the program starts; every world has all the slots. A pointer lives in its slot as it
// is; any other value is made on first use and destroyed with the world's other values,
// after its objects are gone.
class WorldLocals {
public:
    // Slots for every declaration in the program; reserving past it stops the program.
    static constexpr std::size_t kCapacity = 64;

    WorldLocals() = default;
    ~WorldLocals();
    WorldLocals(const WorldLocals&) = delete;
    WorldLocals& operator=(const WorldLocals&) = delete;

    // A slot of its own for the declaration called `name`.
    static std::size_t Reserve(const char* name);
    // Stops the program: `name` was reached on a thread where no world is current.
    [[noreturn]] static void FailWithoutWorld(const char* name);

    void*& pointer(std::size_t slot) { return slots_[slot]; }
    // The slot's value, made as a copy of `initial` on first use.
    template <class T>
    T& value(std::size_t slot, const T& initial) {
        void*& held = slots_[slot];
        if (!held) [[unlikely]] {
            held = new T(initial);
            deleters_[slot] = [](void* made) { delete static_cast<T*>(made); };
        }
        return *static_cast<T*>(held);
    }

private:
    std::array<void*, kCapacity> slots_{};
    // Set only for the values made here, so pointers are never deleted.
    std::array<void (*)(void*), kCapacity> deleters_{};
};

}  // namespace tessera
