/*
 * Runs an endless coroutine that moves this object along the suggested swap, one fixed update at a
 * time. Each pass reads the piece and direction from the hint finder afresh, so the hand follows a
 * new hint from its next slide on.
 */
#include "meta/tutorial/HandTutorial.h"

#include <algorithm>

#include "board/Item.h"
#include "hints/AI.h"
#include "meta/tutorial/TutorialManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace tessera {

void HandTutorial::OnEnable() { StartCoroutine(Slide()); }

Routine HandTutorial::Slide() {
    const Vector3 offset{kOffsetX, kOffsetY, 0.0f};
    while (true) {
        const AI* finder = AI::THIS;
        // Without a hint it polls again at the next fixed update; the wait keeps the endless loop
        // from spinning.
        if (!finder || !finder->tipItem) {
            co_await WaitForFixedUpdate{};
            continue;
        }
        // Positions are copied here, so the slide doesn't touch the piece again if it goes away
        // meanwhile.
        const Vector3 tip = finder->tipItem->transform().position();
        transform().SetPosition(tip);
        const Vector3 start = tip + offset;
        const Vector3 end = tip + finder->vDirection + offset;
        const float distance = Vector3::Distance(start, end);
        const float began = Time::time();
        float progress = 0.0f;
        while (progress < 1.0f) {
            co_await WaitForFixedUpdate{};
            // Seconds divided by units: over a distance of 2, one second gives 0.5. A zero
            // distance ends the slide at once instead of dividing by zero.
            progress = distance > 0.0f ? (Time::time() - began) / distance : 1.0f;
            transform().SetPosition(Vector3::Lerp(start, end, std::min(progress, 1.0f)));
        }
        co_await WaitForFixedUpdate{};
    }
}

}  // namespace tessera
