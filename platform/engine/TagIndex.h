#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessera {

class GameObject;

// The answers of tag lookups, kept until something could change them: an object of the
// tag appearing, leaving, moving in the hierarchy, changing activity or tag. The rules ask
// for every piece many times a frame while the scene mostly stands still, and a fresh
// answer means walking the whole scene.
class TagIndex {
public:
    // The active objects of the tag in scene order, or nullptr when they must be gathered.
    const std::vector<GameObject*>* Find(std::string_view tag) const;
    void Store(std::string_view tag, const std::vector<GameObject*>& found);
    // Something of the tag changed; its answer goes.
    void Forget(std::string_view tag) {
        if (kept_ > 0) ForgetKept(tag);
    }
    bool keepsAny() const { return kept_ > 0; }

private:
    struct Answer {
        std::string tag;
        std::vector<GameObject*> objects;
        bool valid = false;
    };

    void ForgetKept(std::string_view tag);

    std::vector<Answer> answers_;
    std::size_t kept_ = 0;
};

}  // namespace tessera
