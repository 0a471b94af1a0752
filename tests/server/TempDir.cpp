/*
 * Makes a uniquely named directory with mkdtemp and deletes the whole tree in the destructor.
 */
#include "tests/server/TempDir.h"

#include <cstdlib>
#include <stdexcept>

namespace tessera::cloud::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessera-cloud-test-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace tessera::cloud::test
