#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "level/GameSceneLayout.h"
#include "level/GameSceneLayoutKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

using Kit = GameSceneLayoutKit;

// World units: dots this far apart, none within a marker's reach.
constexpr float kDotSpacing = 0.38f;
constexpr float kMarkerReach = 0.55f;
// Over the landscape (order 0, made first), under the markers (order 1).
constexpr int kPathOrder = 0;
// A marker's number: text size in hundredths of a world unit.
constexpr int kNumberSize = 46;
// Interface units: a plate under a purse icon and its count.
constexpr Vector2 kLifeAt{-400.0f, 885.0f};
constexpr Vector2 kGemAt{320.0f, 885.0f};
constexpr Vector2 kPlateOffset{45.0f, 0.0f};
constexpr Vector2 kPlateSize{230.0f, 110.0f};
// The heart's plate also holds the countdown to the next life.
constexpr Vector2 kLifePlateOffset{95.0f, 0.0f};
constexpr Vector2 kLifePlateSize{330.0f, 110.0f};
constexpr int kPurseCountSize = 52;
constexpr int kUnderTheIcon = -1;
// A marker's goal icon, on its upper right: large enough to tell a piece from a block at a
// glance, its middle still beside the marker's rim.
constexpr float kGoalIconScale = 0.5f;
constexpr Vector3 kGoalIconAt{0.5f, 0.42f, 0.0f};

void DressNumber(GameObject& marker) {
    GameObject* number = marker.Find("NumberPlate/Number");
    if (number == nullptr) return;
    number->transform().localScale = Vector3::one();
    Kit::Style(number, kNumberSize, Color::white(), Kit::kCounterOutline);
}

// The lives and gems over the map, each on a plate of the bars' colour drawn under its icon.
void DressPurse(GameObject& map) {
    GameObject* canvas = map.Find("CanvasMap");
    if (canvas == nullptr) return;
    for (const auto& [holder, at] : {std::pair{"Life", kLifeAt}, std::pair{"Gem", kGemAt}}) {
        GameObject* icon = canvas->Find(holder);
        if (icon == nullptr) continue;
        Kit::Place(icon, at);
        const bool life = std::string_view(holder) == "Life";
        // Under its icon, whose button the whole plate then is.
        Kit::Decoration(*icon, "PursePlate", "ui/panel", life ? kLifePlateOffset : kPlateOffset,
                        life ? kLifePlateSize : kPlateSize, kUnderTheIcon, Kit::kBarTint);
        for (const char* counter : {"Lifes", "Gems"}) {
            Kit::Style(icon->Find(counter), kPurseCountSize, Color::white(), Kit::kCounterOutline);
        }
    }
}

void DotsBetween(GameObject& map, Vector3 from, Vector3 to) {
    const Vector3 step = to - from;
    const float length = std::sqrt(step.x * step.x + step.y * step.y);
    for (float along = kMarkerReach; along <= length - kMarkerReach; along += kDotSpacing) {
        GameObject* dot = map.world().CreateGameObject("PathDot", &map);
        dot->AddComponent<SpriteRenderer>("map/path_dot").sortingOrder = kPathOrder;
        dot->transform().localPosition = from + step * (along / length);
    }
}

// The child named "Level" + std::to_string(n) that Find would give, at n - 1, for every n
// up to the first missing one (and nullptr there): one walk of the map's children instead
// of a walk for each of its 40 markers.
std::vector<GameObject*> Markers(const GameObject& map) {
    constexpr std::string_view kPrefix = "Level";
    std::vector<GameObject*> markers;
    for (GameObject* child : map.children()) {
        const std::string_view name = child->name();
        if (!name.starts_with(kPrefix)) continue;
        const std::string_view digits = name.substr(kPrefix.size());
        // The digits std::to_string writes: no sign, no leading zero.
        if (digits.empty() || digits.front() == '0') continue;
        std::size_t number = 0;
        const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (fault != std::errc{} || end != digits.data() + digits.size()) continue;
        // Marker n is reached only past n - 1 others, each a child of its own.
        if (number > static_cast<std::size_t>(map.childCount())) continue;
        if (markers.size() < number) markers.resize(number, nullptr);
        if (markers[number - 1] == nullptr) markers[number - 1] = child;
    }
    markers.push_back(nullptr);
    return markers;
}

}  // namespace

// The markers "Level1", "Level2", ... lie along the path; dots draw it between them.
void GameSceneLayout::DressMap(GameObject& map) {
    DressPurse(map);
    GameObject* previous = nullptr;
    for (GameObject* marker : Markers(map)) {
        if (marker == nullptr) break;
        DressNumber(*marker);
        if (GameObject* goal = marker->Find("TargetIcon")) {
            goal->transform().localScale = {kGoalIconScale, kGoalIconScale, 1.0f};
            goal->transform().localPosition = kGoalIconAt;
        }
        if (previous != nullptr)
            DotsBetween(map, previous->transform().localPosition, marker->transform().localPosition);
        previous = marker;
    }
}

}  // namespace tessera
