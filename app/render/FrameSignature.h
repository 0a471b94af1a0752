#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/render/DrawCommand.h"
#include "platform/engine/Fnv1a.h"

namespace tessera {

// A digest of a frame's draw commands: everything its picture depends on. Two frames with
// the same digest look the same, so a window need not paint the second.
class FrameSignature {
public:
    static std::uint64_t Of(const std::vector<DrawCommand>& commands);

private:
    FrameSignature() = default;
    void Add(const void* bytes, std::size_t size) { digest_.Add(bytes, size); }
    void Add(float value) { Add(&value, sizeof value); }
    void Add(int value) { Add(&value, sizeof value); }
    void Add(Color colour);
    void Add(std::string_view text) {
        Add(static_cast<int>(text.size()));
        Add(text.data(), text.size());
    }
    void AddCommand(const DrawCommand& command);

    Fnv1a digest_;
};

}  // namespace tessera
