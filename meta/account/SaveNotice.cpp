/*
 * Shows a pending save notice at start by copying the stored name into the menu's label and
 * opening the menu.
 */
#include "meta/account/SaveNotice.h"

#include <string>

#include "meta/menus/MenuLookup.h"
#include "platform/ISettingsStore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

void SaveNotice::Start() {
    ISettingsStore& settings = *world().services().settings;
    if (!settings.HasKey(ISettingsStore::kSaveNoticeKey)) return;
    const std::string copy = settings.GetString(ISettingsStore::kSaveNoticeKey);
    GameObject* menu = MenuLookup::Find(world(), kMenu);
    // Returning ahead of the delete keeps the key, so a later start that does find the menu can
    // still show the notice.
    if (menu == nullptr) return;
    GameObject* label = menu->Find(kCopyLabel);
    if (auto* text = label ? label->GetComponent<TextLabel>() : nullptr) text->text = copy;
    menu->SetActive(true);
    settings.DeleteKey(ISettingsStore::kSaveNoticeKey);
    settings.Flush();
}

}  // namespace tessera
