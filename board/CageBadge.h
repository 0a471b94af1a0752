#pragma once

#include "platform/engine/Behaviour.h"

namespace tessera {

class Square;

// The look of a wire cage: its hit badge and its picture follow the hits left in the
// cage's own Square record. A behaviour of its own, so that the board's plain cells need
// no per-frame call at all.
class CageBadge : public Behaviour {
public:
    explicit CageBadge(Square& hits) : hits_(hits) {}

protected:
    void Update() override;

private:
    // The record counts a cage's hits only while it sits on a WIREBLOCK cell.
    bool OnCage() const;

    Square& hits_;
};

}  // namespace tessera
