#include "app/desktop/CloudHost.h"

#include <algorithm>
#include <cstdlib>

#include "app/desktop/UsageError.h"
#include "meta/account/AccountScene.h"

namespace tessera {

std::vector<std::string> CloudHost::TakeArguments(std::vector<std::string> args) {
    AccountScene::UseServiceAddress(AddressFrom(args, std::getenv(kVariable)));
    return args;
}

std::string CloudHost::AddressFrom(std::vector<std::string>& args, const char* variable) {
    std::string address = variable != nullptr ? variable : "";
    auto option = std::find(args.begin(), args.end(), kOption);
    while (option != args.end()) {
        // An empty value counts as missing, so the option cannot silently fall back to the default
        // address.
        if (std::next(option) == args.end() || std::next(option)->empty())
            throw UsageError(std::string(kOption) + " needs the address of the cloud service");
        address = *std::next(option);
        option = std::find(args.erase(option, option + 2), args.end(), kOption);
    }
    return address;
}

}  // namespace tessera
