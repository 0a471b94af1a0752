#pragma once

#include <initializer_list>
#include <vector>

#include "platform/ILog.h"

namespace tessera {

// Hands every line to several logs, in the order given; the logs must outlive it.
class TeeLog : public ILog {
public:
    TeeLog(std::initializer_list<ILog*> targets);
    void Write(LogLevel level, std::string_view line) override;

private:
    std::vector<ILog*> targets_;
};

}  // namespace tessera
