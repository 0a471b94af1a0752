#pragma once

#include <string_view>

namespace tessera {

// When a written value of a key reaches the disk.
enum class Persist {
    // With the next save point (app paused or quitting) or the next flush of another key.
    WithNextSave,
    // The store is flushed right after the write.
    AtOnce,
};

// One key of the settings store: its name, the type of its value (int, float or text as
// std::string_view) and what an absent key reads as.
template <class T>
struct SettingKey {
    std::string_view name;
    T absent;
    Persist persist = Persist::WithNextSave;
};

}  // namespace tessera
