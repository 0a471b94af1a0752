#pragma once

#include "platform/engine/Behaviour.h"

namespace tessera {

// The buttons of the map and of the play screen that are not menus of their own. Each
// plays the click first.
class GUIEvents : public Behaviour {
public:
    void Settings();
    // Shows this object's "Loading" child and loads the scene "game".
    void Play();
    // Opens the pause menu, only while a level is being played.
    void Pause();
    void GemWheel();
    void UISound();
};

}  // namespace tessera
