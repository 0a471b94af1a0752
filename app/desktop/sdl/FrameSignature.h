#pragma once

#include <SDL.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/desktop/sdl/SceneDrawList.h"

namespace tessera {

class GameObject;
class InputField;
class World;

// A digest of everything a frame's picture depends on: each item's place, size, turn, pose,
// picture, colour, text and fill, the camera, the view, the pressed button and the focused
// field. Two frames with the same digest look the same, so the window need not draw the
// second.
class FrameSignature {
public:
    static std::uint64_t Of(const World& world, const std::vector<DrawItem>& items, const SDL_Rect& view,
                            const GameObject* pressedButton, const InputField* focusedField);

private:
    FrameSignature() = default;
    void Add(const void* bytes, std::size_t size);
    void Add(float value) { Add(&value, sizeof value); }
    void Add(int value) { Add(&value, sizeof value); }
    void Add(const void* pointer) { Add(&pointer, sizeof pointer); }
    void Add(std::string_view text) {
        Add(static_cast<int>(text.size()));
        Add(text.data(), text.size());
    }
    void AddItem(const DrawItem& item);

    std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace tessera
