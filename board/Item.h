#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/ItemField.h"
#include "board/ItemPictureList.h"
#include "board/ScanMarks.h"
#include "board/StripedItem.h"
#include "model/ItemsTypes.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObjectHandle.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace tessera {

class Animator;
class IdleSqueezes;
class Square;
class SpriteRenderer;
class TextLabel;

// A piece on the board: plain, striped, package, colour bomb, ingredient or timed bomb.
// Colour codes: 0 .. colorLimit - 1 ordinary, 555 colour bomb, 1000 + kind ingredient.
class Item : public Behaviour {
public:
    static constexpr int kColorBomb = 555;
    static constexpr int kIngredientBase = 1000;

    // Pictures and per-colour looks, filled in by the piece template.
    ItemPictureList<std::string> items;
    std::vector<std::string> prefabs;
    ItemPictureList<StripedItem> stripedItems;
    ItemPictureList<std::string> packageItems;
    ItemPictureList<std::string> bombItems;
    ItemPictureList<std::string> megaBombItems;
    ItemPictureList<std::string> ingredientItems;
    SpriteRenderer* sprRenderer = nullptr;

    Ref<Square> square;

    // Drag state of a swap.
    ItemField<bool> dragThis{*this, false};
    Vector3 mousePos;
    Vector3 deltaPos;
    Vector3 switchDirection;

    bool falling = false;
    ItemField<ItemsTypes> currentType{*this, ItemsTypes::NONE};
    ItemField<ItemsTypes> debugType{*this, ItemsTypes::NONE};
    std::int32_t COLORView = 0;
    Animator* anim = nullptr;
    bool destroying = false;
    bool appeared = false;
    bool animationFinished = false;
    bool justCreatedItem = false;
    // Colour, type and stack were set by whoever made the piece (a board dump loads exact
    // boards this way): the start keeps them, and the piece sits on its cell without falling.
    bool preset = false;
    bool boost = false;
    Vector2 moveDirection;
    bool canStack = true;
    std::int32_t stack = 1;
    TextLabel* stackUI = nullptr;
    std::string bombSelectionPrefab;
    GameObjectHandle bombSelection;
    // Stamps of the board scans (line search, group builder).
    mutable ScanMarks scanMarks;

    int color() const { return COLOR; }
    void color(int value) {
        COLOR = value;
        colorChosen_ = true;
    }
    // Whether the piece has a colour yet: a new piece takes one when it starts, and until
    // then its colour reads as the default, 0.
    bool HasColor() const { return colorChosen_; }
    ItemsTypes NextType() const { return nextType; }
    void NextType(ItemsTypes value) { nextType = value; }

    // Colour and look.
    void GenColor(int exceptColor = -1, bool onlyNONEType = false);
    void SetColor(int col);
    void ChangeType();
    void SetAppeared();
    void StartIdleAnim();
    void StopIdleAnim();
    Item* GetLeftItem() const;
    Item* GetTopItem() const;
    // The picture of a special kind in the piece's own colour; a plain piece keeps its own.
    void SetSpriteByType(ItemsTypes type);

    // Destruction and special effects.
    void DestroyItem(bool showScore = false, const std::string& anim_name = "", bool explEffect = false);
    void DestroyHorizontal();
    void DestroyVertical();
    void DestroyPackage();
    void DestroyColor(int p);
    void PlayDestroyAnimation(const std::string& anim_name);
    void SmoothDestroy();
    void SetAnimationDestroyingFinished();

    // Falling.
    void StartFalling();
    // From where the piece is to its landing spot, both read as the fall starts (the
    // routine runs at once up to its first wait).
    Routine FallingCor(Vector3 startPosition, Vector3 landing, bool animate);
    void CheckNeedToFall(Square* target);
    bool GetNearEmptySquares();

    // Swap input: the pointer in board space, the direction a drag picks, the swap itself
    // (a routine the level controller runs).
    Vector3 GetMousePosition() const;
    void SwitchDirection(Vector3 delta);
    void ResetDrag();
    Routine Switching();

    // Special combinations of a standing swap; each acts only on its own pair of kinds.
    static void CheckChocoBomb(Item& item1, Item& item2);
    static void CheckPackageAndStripped(Item& item1, Item& item2);
    static void CheckPackageAndPackage(Item& item1, Item& item2);
    void SetStrippedExtra(Vector2 dir);

    ~Item() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The ends of the appear and destroy clips (see the piece template).
    bool InvokeOwn(std::string_view name) override;

private:
    friend class IdleSqueezes;

    Routine ChangeTypeCor();
    Routine DestroyCor(bool showScore, bool explEffect);
    // The rest of a destruction once the destroy animation is over: the cell's hit, the
    // special effect, the special piece made in its place, the removal.
    void FinishDestruction();
    // The end of a fall: the piece on its spot, the stop clip and drop sound after a
    // real drop (thud).
    void Land(Vector3 landing, bool thud);

    // Looks.
    int PickColor(int exceptColor) const;
    bool BecomeIngredient(bool onlyNONEType);
    void ShowPrefabLook();
    // Per-frame housekeeping; the drag and the timed-bomb label are filled in with the
    // swap and the timed bombs.
    void HandleDrag();
    void HandleBombCountdown();
    void HitCageUnderColorBomb();
    // Whether Update would find nothing to do until one of the fields it reads changes;
    // the piece then sleeps through the frames, and such a change wakes it.
    bool NothingToUpdate() const;
    // A field Update reads has changed (see ItemField): a sleeping piece wakes.
    void FieldChanged();
    template <class T>
    friend class ItemField;
    // Timed bombs: the countdown label, made when the piece first is one, and the
    // sequence of a bomb that ran out, from its explosion to the end of the continue offer.
    void ShowCountdownLabel();
    Routine BombFailed(GameObjectHandle obj, Vector3 startPos, Vector3 endPos, float speed);

    Ref<Square> neighborSquare;
    Ref<Item> switchItem;
    ItemsTypes nextType = ItemsTypes::NONE;
    ItemField<std::int32_t> COLOR{*this, 0};
    float xScale = 1.0f;
    float yScale = 1.0f;
    RoutineHandle typeChange_;
    // A plain piece being destroyed waits for the end of its destroy animation.
    bool awaitingDestroySignal_ = false;
    // The idle squeeze runs every physics step for the life of the piece: stepped with the
    // others by the level's IdleSqueezes, it costs far less than a routine resumed as
    // often. The list it is on while it runs, if any (xScale and yScale are kept there
    // meanwhile), and its place there.
    IdleSqueezes* idleSqueezes_ = nullptr;
    std::size_t idleSqueezeLane_ = 0;
    bool lifeStarted_ = false;
    bool colorChosen_ = false;
    bool idleRunning_ = false;
    // The running fall; a piece is sent on its way once, however often it is asked. Cleared
    // when the fall ends by itself (a stopped one is left for the scheduler to answer).
    RoutineHandle fall_;
    // The countdown label's panel: a prefab look may clear the piece's children, and the
    // label goes with them.
    GameObjectHandle countdownPanel_;
    // The count the label shows, written by HandleBombCountdown alone; a new label shows
    // none yet.
    static constexpr std::int32_t kNoLabelCount = INT32_MIN;
    std::int32_t labelCount_ = kNoLabelCount;
    // Among the live pieces of the thread (see PieceObjects.h) since it woke.
    bool live_ = false;
    // Skipping Update, see NothingToUpdate.
    bool asleep_ = false;
};

}  // namespace tessera
