#pragma once

namespace tessera {

class GameObject;
class World;

// The prize wheel's menu "GemWheel" under the menu canvas: the wheel "Wheel" with its ten
// segments (a picture "Icon" and a label "Text" each), the pointer at the top, the spin
// button "Spin", the countdown "SpinCd" and the close button "Back".
class GemWheelScene {
public:
    // A free spin once this many levels have been won since the last one.
    static constexpr int kWinsForFreeSpin = 3;

    static void Build(World& world, GameObject& menuCanvas);
    // The map's button "Wheel" that opens the wheel's menu; after the map is built.
    static void BuildMapButton(World& world);
};

}  // namespace tessera
