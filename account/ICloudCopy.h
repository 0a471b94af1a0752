#pragma once

#include <string_view>

namespace tessera {

// The cloud copy of the player record: the signed-in account's document at
// "users"/<account id>. Sign-in provides one; without it the record stays on the device.
class ICloudCopy {
public:
    virtual ~ICloudCopy() = default;
    virtual bool HasSignedInAccount() const = 0;
    // Replaces the account's whole document with the record text. Runs in the background;
    // a failed write leaves the old copy, and the next save point writes it all again.
    virtual void Replace(std::string_view recordJson) = 0;
};

}  // namespace tessera
