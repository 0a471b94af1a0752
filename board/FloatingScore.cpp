/*
 * Schedules its own removal at the start, then rises by frame time: about 1.5 units over the
 * default second.
 */
#include "board/FloatingScore.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace tessera {

void FloatingScore::Start() { world().Destroy(&gameObject(), lifetime); }

void FloatingScore::Update() { transform().localPosition.y += riseSpeed * Time::deltaTime(); }

}  // namespace tessera
