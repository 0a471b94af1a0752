#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace tessera {

// The picture beside the limit counter: moves or a clock, chosen when a level is loaded.
class MovesLabel : public Behaviour {
public:
    // 0: a moves-limited level, 1: a time-limited one.
    std::vector<std::string> sprites;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowLimitKind();
};

}  // namespace tessera
