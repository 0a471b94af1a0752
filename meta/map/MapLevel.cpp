/*
 * Shows a level's lock and stars, and turns a press and release on the marker into a selection.
 * UpdateState and UpdateStars store and draw what they are given; taps come from Update, which
 * polls the pointer and hands Number to LevelsMap::OnLevelSelected. Hover and press scaling goes
 * through ScaleBy and RestoreScale, which both start from the scale stored in Awake.
 */
#include "meta/map/MapLevel.h"

#include "meta/map/LevelsMap.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

void SetShown(GameObjectHandle object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void MapLevel::Awake() { initialScale_ = transform().localScale; }

void MapLevel::UpdateState(std::int32_t starsCount, bool isLocked) {
    UpdateStars(starsCount);
    IsLocked = isLocked;
    SetShown(Lock, isLocked);
}

void MapLevel::UpdateStars(std::int32_t starsCount) {
    StarsCount = starsCount;
    SetShown(Star1, starsCount > 0);
    SetShown(Star2, starsCount > 1);
    SetShown(Star3, starsCount > 2);
    // The index is the star count, so at most one picture is on: 2 shows Star1, Star2 and
    // SolidStars[2], while -1 matches nothing and hides them all.
    for (std::size_t count = 0; count < SolidStars.size(); ++count) {
        SetShown(SolidStars[count], starsCount == static_cast<std::int32_t>(count));
    }
}

void MapLevel::UpdateStarsType(StarsType type) {
    SetShown(StarsHoster, type == StarsType::Separated);
    SetShown(SolidStarsHoster, type == StarsType::Solid);
}

void MapLevel::Update() {
    if (!LevelsMap::GetIsClickEnabled()) return;
    const bool over = PointerIsOver();
    if (Input::GetMouseButtonDown(0) && over) pressed_ = true;
    if (Input::GetMouseButtonUp(0)) {
        // Both ends of the tap must lie over the marker; a press that slides off and is released
        // elsewhere selects nothing.
        const bool clicked = pressed_ && over;
        pressed_ = false;
        RestoreScale();
        if (clicked && LevelsMap::_instance) LevelsMap::_instance->OnLevelSelected(Number);
        return;
    }
    if (!over) {
        RestoreScale();
    } else {
        ScaleBy(pressed_ && Input::GetMouseButton(0) ? ClickScale : OverScale);
    }
}

void MapLevel::OnDisable() {
    pressed_ = false;
    RestoreScale();
}

bool MapLevel::PointerIsOver() const {
    const Camera* camera = world().mainCamera();
    if (!camera) return false;
    const Vector2 point = camera->ScreenToWorldPoint(Input::mousePosition()).xy();
    // Only the marker's own touch area can make the world's answer this marker; testing
    // it first spares the search of the whole world for every marker the pointer misses.
    const Collider2D* own = gameObject().GetComponent<Collider2D>();
    if (!own || !own->OverlapPoint(point)) return false;
    // Where touch areas overlap, the world's single answer decides, so one tap does not select two
    // markers.
    const Collider2D* hit = world().OverlapPoint(point);
    return hit && &hit->gameObject() == &gameObject();
}

void MapLevel::ScaleBy(float factor) {
    transform().localScale = initialScale_ * factor;
    scaled_ = true;
}

void MapLevel::RestoreScale() {
    // With no ScaleBy before it this writes nothing, so a scale set elsewhere is kept.
    if (!scaled_) return;
    transform().localScale = initialScale_;
    scaled_ = false;
}

}  // namespace tessera
