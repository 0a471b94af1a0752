#pragma once

#include <string>

#include "platform/engine/MemorySettingsStore.h"

namespace tessera {

class ILog;

// The settings store of the page: the keys live in memory, and Flush writes all of them as
// one JSON document into the page's IndexedDB in a single transaction, so a reload, a closed
// tab or a killed browser finds either the last flushed store or the one before, never a mix.
// A document that cannot be read is kept aside under another name (the page tells the
// player, and the log names the fault and the new name) and the game starts on a fresh store.
//
// Document: {"format":1,"values":{"<key>":{"int":N}|{"float":F}|{"string":"..."}}}.
class WebSettingsStore : public MemorySettingsStore {
public:
    // Reads the document the page loaded before the game started.
    explicit WebSettingsStore(ILog& log);

    void Flush() override;

    // The document of the store as it stands.
    std::string Document() const;
    // Takes a stored document's keys; false, with the fault in `fault`, when it cannot be read.
    bool Load(const std::string& document, std::string& fault);

private:
    ILog& log_;
};

}  // namespace tessera
