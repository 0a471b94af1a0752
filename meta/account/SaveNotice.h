#pragma once

#include "platform/engine/Behaviour.h"

namespace tessera {

// Tells the player, once, that saved data could not be read and where the copy was kept:
// the store (or the record's loader) leaves the copy's name under
// ISettingsStore::kSaveNoticeKey, and the first start that finds it opens the menu
// "SaveNotice" with that name and deletes the key. Sits on "CanvasGlobal".
class SaveNotice : public Behaviour {
public:
    static constexpr const char* kMenu = "SaveNotice";
    // The label of the menu's panel that names the copy.
    static constexpr const char* kCopyLabel = "Image/Copy";

protected:
    void Start() override;
};

}  // namespace tessera
