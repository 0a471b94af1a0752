#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace tessera {

class Item;

// Sits on a pooled explosion: the end of the explosion's clip tells the piece it belongs
// to that its destroy animation has finished.
class ItemAnimEvents : public Behaviour {
public:
    Ref<Item> item;

    void SetAnimationDestroyingFinished();

protected:
    void Awake() override;
};

}  // namespace tessera
