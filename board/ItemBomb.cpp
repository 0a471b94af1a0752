#include <algorithm>
#include <array>
#include <charconv>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "board/BombTemplates.h"
#include "board/Item.h"
#include "board/PieceObjects.h"
#include "level/LevelManager.h"
#include "meta/settings/ComfortSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// The countdown sits on the bomb's white disc, over the piece; red at its last move.
constexpr Vector3 kCountdownOffset{0.0f, -0.08f, -0.01f};
constexpr Color kCountdownInk = Color::FromBytes(0x3A, 0x2A, 0x4A);
constexpr Color kCountdownDanger = Color::FromBytes(0xD8, 0x00, 0x00);
constexpr float kFailureSpeed = 10.0f;
constexpr int kGoingOffSortingOrder = 10;
constexpr int kFlashSortingOrder = 9;
constexpr int kRestoredSortingOrder = 3;
constexpr float kGoingOffGrowth = 3.0f;
// Closer than this to the board's centre the bomb swells where it is.
constexpr float kShortestFlight = 0.5f;
constexpr float kShakeSeconds = 1.0f;
constexpr float kShakeStartIntensity = 0.03f;
constexpr float kShakeFadePerStep = 0.002f;
constexpr float kShakeTurnShare = 0.2f;
constexpr float kFlashSeconds = 1.0f;
constexpr float kFlashGrowthPerSecond = 25.0f;
constexpr float kFlashPushPerSecond = 150.0f;
// A bomb that went off starts again from here once play goes on.
constexpr int kCountdownAfterFailure = 3;

Vector3 RandomInsideUnitBall() {
    while (true) {
        const Vector3 point{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f),
                            Random::Range(-1.0f, 1.0f)};
        if (point.sqrMagnitude() <= 1.0f) return point;
    }
}

// Freezes the board while the bomb goes off: nothing may be destroyed or counted
// meanwhile. Only the marks set here are lifted again; a piece whose destruction had
// begun before keeps it.
std::vector<Ref<Item>> FreezeBoard(const World& world) {
    std::vector<Ref<Item>> frozen;
    for (Item* piece : PieceObjects(world)) {
        if (piece->destroying) continue;
        piece->destroying = true;
        frozen.emplace_back(piece);
    }
    return frozen;
}

bool StillPreFailed() {
    return LevelManager::THIS && LevelManager::THIS->gameStatus() == GameState::PreFailed;
}

}  // namespace

void Item::HandleBombCountdown() {
    const bool bomb = currentType == ItemsTypes::BOMB && debugType == ItemsTypes::BOMB;
    // Most pieces are no bombs and never showed a countdown: nothing to do for them.
    if (!bomb && stackUI == nullptr) return;
    GameObject* panel = countdownPanel_.get();
    if (panel == nullptr) stackUI = nullptr;
    if (bomb && stackUI == nullptr) {
        ShowCountdownLabel();
        panel = countdownPanel_.get();
    }
    if (panel != nullptr && stackUI != nullptr) {
        const bool shown = bomb && stack > 0;
        if (panel->activeSelf() != shown) panel->SetActive(shown);
        // Written only when the count changed: a bomb's label is looked at every frame, and
        // only this writes it.
        if (shown && stack != labelCount_) {
            std::array<char, 12> digits{};
            const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), stack).ptr;
            const std::string_view count(digits.data(), static_cast<std::size_t>(end - digits.data()));
            if (stackUI->text != count) stackUI->text = count;
            stackUI->color = stack <= 1 ? kCountdownDanger : kCountdownInk;
            labelCount_ = stack;
        }
    }
    if (!bomb || stack > 0) return;
    LevelManager& level = *LevelManager::THIS;
    // A bomb goes off only in play; paused, it waits for play to resume.
    if (level.gameStatus() != GameState::Playing) return;
    // The first bomb to reach zero freezes every other piece, a second bomb at zero
    // included, so one failure runs however many bombs ran out on the same move.
    if (!destroying && !level.bombGoingOff) {
        level.bombGoingOff = true;
        level.Limit = 0;
        StartCoroutine(
            BombFailed(gameObject().handle(), transform().position(), Vector3::zero(), kFailureSpeed));
    }
    destroying = true;
}

void Item::ShowCountdownLabel() {
    GameObject* panel =
        world().Instantiate(kBombCountdownPrefab, transform().position(), 0.0f, &gameObject());
    if (panel == nullptr) return;
    panel->transform().localPosition = kCountdownOffset;
    countdownPanel_ = panel->handle();
    stackUI = panel->GetComponentInChildren<TextLabel>(true);
    labelCount_ = kNoLabelCount;
}

Routine Item::BombFailed(GameObjectHandle obj, Vector3 startPos, Vector3 endPos, float speed) {
    const std::vector<Ref<Item>> frozen = FreezeBoard(world());
    // The idle squeeze would undo the swelling every step; it resumes afterwards.
    StopIdleAnim();
    auto* picture = obj ? obj->GetComponent<SpriteRenderer>() : nullptr;
    const Vector3 positionBefore = obj ? obj->transform().position() : startPos;
    const float rotationBefore = obj ? obj->transform().rotation() : 0.0f;
    const Vector3 scaleBefore = obj ? obj->transform().localScale : Vector3::one();
    if (picture) picture->sortingOrder = kGoingOffSortingOrder;
    GameObject* selection =
        obj ? world().Instantiate(bombSelectionPrefab, positionBefore, 0.0f, obj.get()) : nullptr;
    bombSelection = selection ? selection->handle() : GameObjectHandle{};
    const float distance = Vector3::Distance(startPos, endPos);
    const Vector3 targetScale = scaleBefore * kGoingOffGrowth;

    if (distance > kShortestFlight) {
        const float flightStart = Time::time();
        for (float fraction = 0.0f; fraction < 1.0f && obj;) {
            co_await WaitForFixedUpdate{};
            if (!obj) break;
            fraction = std::min(1.0f, (Time::time() - flightStart) * speed / distance);
            Vector3 position = Vector3::Lerp(startPos, endPos, fraction);
            position.z = obj->transform().position().z;
            obj->transform().SetPosition(position);
            obj->transform().localScale = Vector3::Lerp(scaleBefore, targetScale, fraction);
        }
    }

    // The shake fades out; it never turns into a stronger one. A toned-down shake takes
    // the same random draws, so what the board generates afterwards stays the same.
    const Vector3 shakeFrom = obj ? obj->transform().position() : positionBefore;
    const float shakeEnd = Time::time() + kShakeSeconds;
    const float shakeScale = ComfortSettings::ShakeScale();
    for (float intensity = kShakeStartIntensity * shakeScale; Time::time() < shakeEnd && obj;
         intensity = std::max(0.0f, intensity - kShakeFadePerStep * shakeScale)) {
        obj->transform().localScale = targetScale;
        obj->transform().SetPosition(shakeFrom + RandomInsideUnitBall() * intensity);
        const float turn = Random::Range(-intensity, intensity) * kShakeTurnShare;
        obj->transform().SetRotation(rotationBefore + turn * 180.0f / std::numbers::pi_v<float>);
        co_await WaitForFixedUpdate{};
    }

    if (picture && obj) picture->enabled(false);
    if (GameObject* flash = bombSelection.get()) {
        if (auto* flashPicture = flash->GetComponent<SpriteRenderer>())
            flashPicture->sortingOrder = kFlashSortingOrder;
        const float flashEnd = Time::time() + kFlashSeconds;
        const float growth = kFlashGrowthPerSecond * ComfortSettings::FlashScale();
        while (Time::time() < flashEnd && bombSelection) {
            Transform& glow = bombSelection->transform();
            glow.localScale += Vector3::one() * (growth * Time::deltaTime());
            glow.localPosition.z += kFlashPushPerSecond * Time::deltaTime();
            co_await WaitForFixedUpdate{};
        }
    }

    // The bomb alone ends the level: no check decided anything meanwhile, so this opens the
    // one continue offer (unless the player left the level).
    if (LevelManager* level = LevelManager::THIS; level && level->bombGoingOff) {
        level->bombGoingOff = false;
        if (level->gameStatus() == GameState::Playing) level->gameStatus(GameState::PreFailed);
    }
    if (obj) {
        if (picture) {
            picture->enabled(true);
            picture->sortingOrder = kRestoredSortingOrder;
        }
        obj->transform().SetPosition(positionBefore);
        obj->transform().SetRotation(rotationBefore);
        obj->transform().localScale = scaleBefore;
    }
    StartIdleAnim();
    if (GameObject* flash = bombSelection.get()) world().Destroy(flash);
    bombSelection = {};

    co_await WaitWhile{StillPreFailed};
    for (const Ref<Item>& piece : frozen) {
        if (piece) piece->destroying = false;
    }
    for (Item* piece : PieceObjects(world())) {
        if (piece->currentType == ItemsTypes::BOMB && piece->stack <= 0)
            piece->stack = kCountdownAfterFailure;
    }
}

// A bomb leaving the board of a bomb level counts towards the goal, whatever removed it.
void Item::OnDestroy() {
    LevelManager* level = LevelManager::THIS;
    if (level && level->target == Target::BOMB && currentType == ItemsTypes::BOMB) level->OnBombRemoved();
}

}  // namespace tessera
