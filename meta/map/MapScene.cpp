/*
 * Builds the whole map below one object from the shipped level files. Build reads the files first,
 * because their count fixes the map's height and with it the landscape tiles and the camera's
 * bounds. It then adds LevelsMap, the character with its mover, and one marker per level, each
 * adding its standing point to the mover's path. Part and Picture create the objects, and the
 * other helpers are layered on them. The area functions map a level to its landscape and picture
 * names.
 */
#include "meta/map/MapScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "level/LevelFileMapIcon.h"
#include "meta/map/LevelsMap.h"
#include "meta/map/MapCamera.h"
#include "meta/map/MapLevel.h"
#include "meta/map/MapLevelNumber.h"
#include "meta/map/MapTargetIcon.h"
#include "meta/map/WaypointsMover.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// The map is 8 units wide; the path swings across most of it.
constexpr float kMapHalfWidth = 4.0f;
// Sideways reach in world units; with the marker radius of 0.5 a marker stays within 2.7 of the
// centre line, inside the half width of 4.
constexpr float kPathSwing = 2.2f;
// Radians of the sine per level, so a full swing left and right takes about 5.7 levels.
constexpr float kPathTurn = 1.1f;
// Room above the last level and below the first.
constexpr float kMapMargin = 3.0f;
constexpr float kBackgroundHeight = 19.2f;
constexpr float kMarkerRadius = 0.5f;
constexpr Vector3 kPivotOffset{0.0f, 0.55f, 0.0f};
constexpr float kStarsY = -0.62f;
constexpr float kStarSpacing = 0.34f;
constexpr float kStarScale = 0.3f;
constexpr float kSolidStarsScale = 0.45f;
constexpr Vector3 kTargetIconOffset{0.42f, 0.38f, 0.0f};
constexpr float kTargetIconScale = 0.35f;
constexpr float kNumberScale = 0.012f;
// Markers over the landscape, their parts over them, the character over all.
constexpr int kMarkerOrder = 1;
constexpr int kPartOrder = 2;
constexpr int kCharacterOrder = 3;

// The goal pictures a marker's icon picks from: the goals in Target's order, then the clock.
const std::vector<std::string> kTargetPictures{"ui/star",      "piece/0",      "piece/ingredient1",
                                               "block/single", "piece/0/bomb", "map/clock"};

// Levels count from 1. Level 1 lies at (0, -4.5), level 2 at about (1.96, -2.5): the height grows
// evenly while the sine moves the path sideways.
Vector3 LevelPosition(int number) {
    const float step = static_cast<float>(number - 1);
    return {kPathSwing * std::sin(step * kPathTurn), MapScene::kFirstLevelY + step * MapScene::kLevelSpacing,
            0.0f};
}

// The position is local to the parent, so a marker's parts are given as offsets from its centre.
GameObject& Part(World& world, std::string name, GameObject& parent, Vector3 at) {
    GameObject* part = world.CreateGameObject(std::move(name), &parent);
    part->transform().localPosition = at;
    return *part;
}

GameObject& Picture(World& world, std::string name, GameObject& parent, std::string picture, Vector3 at,
                    float scale, int order = kPartOrder) {
    GameObject& part = Part(world, std::move(name), parent, at);
    part.AddComponent<SpriteRenderer>(std::move(picture)).sortingOrder = order;
    part.transform().localScale = {scale, scale, 1.0f};
    return part;
}

// Shares its height with the solid row; MapLevel::UpdateStarsType shows one hoster and hides the
// other, so the two do not overlap on screen.
void BuildSeparatedStars(World& world, GameObject& marker, MapLevel& level) {
    GameObject& hoster = Part(world, "StarsHoster", marker, {0.0f, kStarsY, 0.0f});
    level.StarsHoster = hoster.handle();
    GameObjectHandle* stars[] = {&level.Star1, &level.Star2, &level.Star3};
    for (int star = 0; star < 3; ++star) {
        // Gives -0.34, 0 and 0.34, which centres the three stars under the marker.
        const float x = static_cast<float>(star - 1) * kStarSpacing;
        *stars[star] =
            Picture(world, "Star" + std::to_string(star + 1), hoster, "ui/star", {x, 0.0f, 0.0f}, kStarScale)
                .handle();
    }
}

// One picture per star count: the empty stars for none, a row of gold ones otherwise.
void BuildSolidStars(World& world, GameObject& marker, MapLevel& level) {
    GameObject& hoster = Part(world, "SolidStarsHoster", marker, {0.0f, kStarsY, 0.0f});
    level.SolidStarsHoster = hoster.handle();
    for (std::size_t count = 0; count < level.SolidStars.size(); ++count) {
        const char* picture = count == 0 ? "ui/star_empty" : "ui/star";
        GameObject& stars = Picture(world, "SolidStars" + std::to_string(count), hoster, picture,
                                    Vector3::zero(), kSolidStarsScale);
        level.SolidStars[count] = stars.handle();
    }
}

MapLevel& BuildMarker(World& world, GameObject& map, int number, const LevelFileMapIcon& icon) {
    // The name is data: MapLevelNumber and MapTargetIcon read the level number back out of it, so
    // a change of its form must be matched there.
    GameObject& marker = Picture(world, "Level" + std::to_string(number), map, "map/marker",
                                 LevelPosition(number), 1.0f, kMarkerOrder);
    // MapLevel::PointerIsOver looks for the collider on the marker's own object; on a child it
    // would never register a tap.
    marker.AddComponent<Collider2D>(kMarkerRadius);
    auto& level = marker.AddComponent<MapLevel>();
    level.Number = number;
    level.Lock = Picture(world, "Lock", marker, "map/marker_locked", Vector3::zero(), 1.0f).handle();
    level.PathPivot = Part(world, "PathPivot", marker, kPivotOffset).handle();
    BuildSeparatedStars(world, marker, level);
    BuildSolidStars(world, marker, level);
    // The plate carries no picture, but MapLevelNumber takes its marker from two objects up, so
    // the label must stay below this extra object.
    GameObject& plate = Part(world, "NumberPlate", marker, Vector3::zero());
    GameObject& label = Part(world, "Number", plate, Vector3::zero());
    label.AddComponent<TextLabel>();
    label.AddComponent<MapLevelNumber>();
    label.transform().localScale = {kNumberScale, kNumberScale, 1.0f};
    auto& target = Picture(world, "TargetIcon", marker, "", kTargetIconOffset, kTargetIconScale)
                       .AddComponent<MapTargetIcon>();
    target.targetSprite = kTargetPictures;
    // Passes on the icon already parsed in Build, so MapTargetIcon::ReadIcon need not load the
    // file while the number matches.
    target.KnowIcon(number, icon);
    return level;
}

// A tile of the landscape spans about ten levels: tile k shows area k.
void BuildLandscape(World& world, GameObject& map, float bottom, float top) {
    std::size_t area = 0;
    // y is a tile's centre, and tiles are added while their lower edge is below the top. With 10
    // levels the map runs from -7.5 to 16.5: the tiles start at -7.5 and 11.7, and a third at 30.9
    // is not needed.
    for (float y = bottom + kBackgroundHeight * 0.5f; y - kBackgroundHeight * 0.5f < top;
         y += kBackgroundHeight) {
        Picture(world, "Background", map, MapScene::MapPicture(area), {0.0f, y, 0.0f}, 1.0f, 0);
        // Stops at the last area, so a longer map repeats its picture.
        area = std::min(area + 1, MapScene::kAreas.size() - 1);
    }
}

}  // namespace

std::size_t MapScene::AreaOfLevel(int level) {
    // Levels 1 to 10 give 0, 11 gives 1, and 41 upwards give 4 after the cap. The test for zero
    // and below matters because a negative area would turn into a huge unsigned number and come
    // out as the last one.
    const int area = level > 0 ? (level - 1) / kLevelsPerArea : 0;
    return std::min(static_cast<std::size_t>(area), kAreas.size() - 1);
}

std::string MapScene::MapPicture(std::size_t area) {
    return "map/" + std::string(kAreas[std::min(area, kAreas.size() - 1)]);
}

std::string MapScene::BackdropPicture(std::size_t area) {
    return "background/" + std::string(kAreas[std::min(area, kAreas.size() - 1)]);
}

void MapScene::Build(World& world, GameObject& map) {
    // The level files are read once here, for the count and for the markers' goal icons.
    std::vector<LevelFileMapIcon> icons;
    // The icons are stored in call order and later fetched by number - 1, which relies on one call
    // per level, ascending from 1.
    const int count = LevelsMap::ForEachLevel(
        world, [&icons](std::int32_t, const std::string& text) { icons.push_back(ReadMapIcon(text)); });
    const float bottom = kFirstLevelY - kMapMargin;
    // With no level files the map is still sized as for one level, from -7.5 to -1.5, rather than
    // ending below the first position.
    const float top = LevelPosition(std::max(count, 1)).y + kMapMargin;
    BuildLandscape(world, map, bottom, top);

    auto& levels = map.AddComponent<LevelsMap>();
    levels.IsClickEnabled = true;
    GameObject& character =
        Picture(world, "Character", map, "map/pin", Vector3::zero(), 1.0f, kCharacterOrder);
    auto& mover = character.AddComponent<WaypointsMover>();
    mover.Curved = true;
    levels.WaypointsMover = mover;
    for (int number = 1; number <= count; ++number) {
        MapLevel& level = BuildMarker(world, map, number, icons[static_cast<std::size_t>(number - 1)]);
        level.UpdateStarsType(levels.StarsType);
        // Waypoint i belongs to level i + 1, so the loop must run in ascending order. The marker
        // and its pivot are already placed, so the world position read here is final.
        mover.Waypoints.push_back(level.PathPivot->transform().position());
    }

    if (GameObject* camera = world.Find("Main Camera")) {
        if (auto* scrolling = camera->GetComponent<MapCamera>()) {
            // The same bottom and top as the landscape, so the view cannot scroll past the tiles.
            // Without the camera or its MapCamera the map is still built, and levels.MapCamera
            // stays unset.
            scrolling->Bounds = {{-kMapHalfWidth, bottom}, {kMapHalfWidth, top}};
            levels.MapCamera = scrolling;
        }
    }
}

}  // namespace tessera
