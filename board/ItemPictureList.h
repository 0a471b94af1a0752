#pragma once

#include <cstddef>
#include <vector>

namespace tessera {

// A piece's pictures of one kind, by colour (or by slot). Every piece the template makes
// shows the same ones, so a piece refers to the template's list instead of holding a copy;
// the list must outlive the piece. It reads like a constant vector.
template <class Picture>
class ItemPictureList {
public:
    ItemPictureList() = default;
    explicit ItemPictureList(const std::vector<Picture>& pictures) : pictures_(&pictures) {}

    std::size_t size() const { return pictures_ ? pictures_->size() : 0; }
    bool empty() const { return size() == 0; }
    const Picture& operator[](std::size_t index) const { return (*pictures_)[index]; }
    const Picture& at(std::size_t index) const { return Pictures().at(index); }
    auto begin() const { return Pictures().begin(); }
    auto end() const { return Pictures().end(); }

private:
    const std::vector<Picture>& Pictures() const {
        static const std::vector<Picture> kNone;
        return pictures_ ? *pictures_ : kNone;
    }

    const std::vector<Picture>* pictures_ = nullptr;
};

}  // namespace tessera
