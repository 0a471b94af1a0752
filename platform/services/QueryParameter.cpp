/*
 * Percent-encodes text byte by byte, so a multi-byte UTF-8 character becomes several escapes.
 */
#include "platform/services/QueryParameter.h"

#include <cctype>

namespace tessera {

std::string QueryParameter(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    static constexpr std::string_view kKept = "-_.!~*'()";
    std::string encoded;
    for (const char character : value) {
        // Unsigned, as std::isalnum is undefined for most negative values and the shift below must
        // give 0 to 15.
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) != 0 || kKept.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            encoded += '%';
            // A space, 0x20, gives "%20".
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

}  // namespace tessera
