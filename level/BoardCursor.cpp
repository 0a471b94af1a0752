#include "level/BoardCursor.h"

#include <limits>
#include <string>

#include "board/Item.h"
#include "board/Square.h"
#include "level/LevelManager.h"
#include "meta/menus/MenuKeyboard.h"
#include "meta/shops/BoostIcon.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr Color kFree = Color::white();
constexpr Color kHolding{1.0f, 0.827f, 0.302f, 1.0f};  // the gold of the palette
// Towards the viewer, so the ring is never hidden behind the piece it frames.
constexpr float kLift = 0.5f;

struct Step {
    Key key;
    int dCol;
    int dRow;
};
// Rows count downwards on the board.
constexpr Step kSteps[] = {{Key::Left, -1, 0}, {Key::Right, 1, 0}, {Key::Up, 0, -1}, {Key::Down, 0, 1}};

// With several arrows pressed in one frame the first in table order wins, so Left beats Up and a
// step is never diagonal.
const Step* ArrowPressed() {
    for (const Step& step : kSteps) {
        if (Input::GetKeyDown(step.key)) return &step;
    }
    return nullptr;
}

bool Playable(const Square* cell) { return cell != nullptr && !cell->IsNone(); }

// A tap boost waits for the cell it acts on; that is the pointer's business.
bool TapBoostArmed(const LevelManager& level) {
    const BoostIcon* boost = level.ActivatedBoost();
    return boost && (boost->type == BoostType::Bomb || boost->type == BoostType::Random_color);
}

}  // namespace

Item* BoardCursor::Picked() const { return picked_.get(); }

void BoardCursor::Start() {
    level_ = gameObject().GetComponent<LevelManager>();
    GameObject* marker = world().CreateGameObject(std::string(kMarkerName), &gameObject());
    marker->AddComponent<SpriteRenderer>(std::string(kPicture)).sortingOrder = kSortingOrder;
    marker->SetActive(false);
    marker_ = marker->handle();
}

// Inline: every frame asks it, and the cursor is mostly hidden.
inline void BoardCursor::PlaceMarker() {
    if (GameObject* marker = marker_.get(); marker && marker->activeSelf()) Place(*marker);
}

void BoardCursor::Update() {
    const bool menuHasKeys = MenuKeyboard::AnyMenuOpen(world(), menuCanvas_);
    const bool keysTaken = menuHasKeys || menuHadKeys_;
    menuHadKeys_ = menuHasKeys;
    if (!level_ || level_->gameStatus() != GameState::Playing || Input::GetMouseButtonDown(0) ||
        menuHasKeys) {
        Hide();
        return;
    }
    // Without a key edge this frame no key reads as pressed.
    const bool keyEdge = world().input().AnyKeyEdge();
    const Step* arrow = keyEdge ? ArrowPressed() : nullptr;
    const bool pick = keyEdge && (Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Space));
    if (keysTaken || (!arrow && !pick)) {
        PlaceMarker();
        return;
    }
    if (!marker_ || !marker_->activeSelf()) {
        // The first key only shows where the cursor is.
        Show();
    } else if (picked_ && arrow) {
        SwapTowards(arrow->dCol, arrow->dRow);
    } else if (picked_) {
        picked_.reset();
    } else if (arrow) {
        Move(arrow->dCol, arrow->dRow);
    } else {
        Pick();
    }
    PlaceMarker();
}

void BoardCursor::Hide() {
    picked_.reset();
    if (GameObject* marker = marker_.get(); marker && marker->activeSelf()) marker->SetActive(false);
}

void BoardCursor::Show() {
    // Cell() is more than a test here: it can move col_ and row_, which start at -1, to a playable
    // cell before the marker appears.
    if (GameObject* marker = marker_.get(); marker && Cell()) marker->SetActive(true);
}

void BoardCursor::Move(int dCol, int dRow) {
    if (!Cell()) return;
    // From column 2 going right with holes at 3 and 4, the loop lands on 5. If it runs off the
    // board first, col_ and row_ keep their values.
    for (int col = col_ + dCol, row = row_ + dRow;
         col >= 0 && row >= 0 && col < level_->maxCols && row < level_->maxRows; col += dCol, row += dRow) {
        if (Playable(level_->GetSquare(col, row))) {
            col_ = col;
            row_ = row;
            return;
        }
    }
}

// The checks of a touch on the piece: input free, no cage over it, no tap boost waiting.
void BoardCursor::Pick() {
    // Raised ahead of the checks, so it goes out even when the pick is then refused.
    LevelManager::OnStartPlay.Raise();
    const Square* cell = Cell();
    Item* piece = cell ? cell->item.get() : nullptr;
    if (!piece || piece->destroying || level_->DragBlocked() || cell->type == SquareTypes::WIREBLOCK ||
        TapBoostArmed(*level_)) {
        return;
    }
    picked_ = piece;
}

// SwitchDirection reads a drag's delta, which points from the pointer back to where it
// was pressed: the opposite of the way the partner lies.
void BoardCursor::SwapTowards(int dCol, int dRow) {
    Item* piece = picked_.get();
    // Cleared before the check below, so a pick is spent whether or not the swap goes ahead.
    picked_.reset();
    // The piece may have left the cursor's cell since it was picked; then nothing is swapped.
    if (!piece || piece->square.get() != Cell()) return;
    // Right (1, 0) gives a delta of -squareWidth in x. Down (0, 1) gives +squareHeight in y,
    // because rows grow downwards while world y grows upwards.
    const Vector3 delta{-static_cast<float>(dCol) * level_->squareWidth,
                        static_cast<float>(dRow) * level_->squareHeight, 0.0f};
    piece->SwitchDirection(delta);
}

Square* BoardCursor::Cell() {
    if (!level_) return nullptr;
    if (Square* cell = level_->GetSquare(col_, row_); Playable(cell)) return cell;
    // Eight columns give a middle of 3.5, so columns 3 and 4 are equally near; the strict
    // comparison below keeps the one met first, the lower row and then the lower column.
    const float midCol = static_cast<float>(level_->maxCols - 1) * 0.5f;
    const float midRow = static_cast<float>(level_->maxRows - 1) * 0.5f;
    Square* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (int row = 0; row < level_->maxRows; ++row) {
        for (int col = 0; col < level_->maxCols; ++col) {
            Square* cell = level_->GetSquare(col, row);
            const float dc = static_cast<float>(col) - midCol;
            const float dr = static_cast<float>(row) - midRow;
            if (Playable(cell) && dc * dc + dr * dr < best) {
                best = dc * dc + dr * dr;
                nearest = cell;
            }
        }
    }
    if (nearest) {
        col_ = nearest->col;
        row_ = nearest->row;
    }
    return nearest;
}

void BoardCursor::Place(GameObject& marker) {
    const Square* cell = Cell();
    if (!cell) {
        Hide();
        return;
    }
    marker.transform().SetPosition(cell->transform().position() - Vector3{0.0f, 0.0f, kLift});
    marker.transform().SetLossyScale(cell->transform().lossyScale());
    if (auto* picture = marker.GetComponent<SpriteRenderer>()) picture->color = picked_ ? kHolding : kFree;
}

}  // namespace tessera
