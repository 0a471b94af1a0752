#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

namespace tessera {

// The hint finder: looks for a possible move while the player is idle and shows it.
class AI : public Behaviour {
public:
    static inline thread_local AI* THIS = nullptr;

    // Whether the current search may still show its hint; the cascade clears it.
    bool allowShowTip = false;

    // The search, started every time play resumes.
    Routine CheckPossibleCombines();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace tessera
