#pragma once

#include <filesystem>

#include "platform/ICredentialStore.h"

namespace tessera {

// The remembered sign-in in a file of the data directory that only the user can read or
// write (0600), replaced whole through a temporary file so a crash never leaves half a token.
class FileCredentialStore : public ICredentialStore {
public:
    static constexpr const char* kFileName = "credentials";

    explicit FileCredentialStore(std::filesystem::path directory);

    const std::filesystem::path& path() const { return path_; }

    Stored Load() const override;
    std::string Save(std::string_view token) override;
    std::string Clear() override;

private:
    std::filesystem::path path_;
};

}  // namespace tessera
