#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace tessera::test {

// Names a parameterised case after its description, so CTest lists "nearer_depth" rather
// than the bytes of the parameter.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        std::string name;
        for (const char* c = info.param.what; *c != '\0'; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    }
};

}  // namespace tessera::test
