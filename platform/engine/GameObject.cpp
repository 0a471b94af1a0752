/*
 * Keeps an object's place in the tree, its active state, its tag and its components in step with
 * the world's indexes. SetActive and SetParent both end in RefreshActive, which carries a change
 * of active state through the components first and then down the children. Children that leave are
 * blanked to null rather than erased, so walks by index stay valid until CompactChildren runs.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldScope.h"

namespace tessera {

GameObject::GameObject(World& world, std::string name, GameObjectHandle handle)
    : world_(&world), name_(std::move(name)), handle_(handle), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetTag(std::string tag) {
    if (tag == tag_) return;
    // Both tags are forgotten before the move below, while tag_ still holds the old one and tag
    // the new.
    world_->tagIndex_.Forget(tag_);
    world_->tagIndex_.Forget(tag);
    tag_ = std::move(tag);
}

void GameObject::SetActive(bool active) {
    if (destroyed_ || activeSelf_ == active) return;
    activeSelf_ = active;
    WorldScope scope(*world_);
    // A root counts as having an active parent. Under an inactive parent only activeSelf_ changes,
    // and RefreshActive finds nothing to do.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool active = ActiveUnder(parentActive);
    if (active == activeInHierarchy_) return;
    // The flag and the holds change before the first callback, so callbacks already see the new
    // state.
    SetActiveInHierarchy(active);
    world_->tagIndex_.Forget(tag_);
    // Callbacks may add components or children, or flip this object back; indices and
    // the re-check keep the walk sound.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_ == active; ++i) {
        auto* behaviour = components_[i]->asBehaviour();
        if (!behaviour) continue;
        if (active) {
            world_->behaviours_.Activate(*behaviour);
        } else {
            if (behaviour->awake_ && behaviour->enabled()) world_->behaviours_.Disable(*behaviour);
            // Runs for a disabled behaviour too: its coroutines end with the object's activity,
            // though it gets no Disable call.
            behaviour->StopAllCoroutines();
        }
    }
    // A callback flipped the object back, and that nested call has already dealt with the
    // children.
    if (activeInHierarchy_ != active) return;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // The flag is read afresh for each child, since an earlier child's callbacks may have
        // changed this object.
        if (GameObject* child = children_[i]) child->RefreshActive(activeInHierarchy_);
    }
}

void GameObject::SetActiveInHierarchy(bool active) {
    activeInHierarchy_ = active;
    for (const auto& component : components_) {
        if (Behaviour* behaviour = component->asBehaviour()) behaviour->Hold(Behaviour::kInactive, !active);
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (destroyed_ || parent == parent_) return;
    // IsAncestor(*parent) is true when the new parent lies below this object; linking them would
    // close a loop and the walks up and down would never end.
    if (parent && (parent == this || IsAncestor(*parent) || parent->destroyed_ || parent->world_ != world_)) {
        Log::Error("\"" + name_ + "\" cannot be put under \"" + parent->name_ + "\"");
        return;
    }
    // The world placement is only read back when it must stay; reading it has no effects.
    Vector3 position;
    float rotation = 0.0f;
    Vector3 scale;
    if (worldPositionStays) {
        position = transform_.position();
        rotation = transform_.rotation();
        scale = transform_.lossyScale();
    }
    if (parent_) {
        parent_->DetachChild(*this);
    } else {
        world_->RemoveRoot(*this);
    }
    parent_ = parent;
    // The transform keeps its own parent link, which must change together with parent_.
    transform_.parent_ = parent ? &parent->transform_ : nullptr;
    ForgetTagsBelow();
    if (parent_) {
        // Most objects hold a few children; growing one place at a time costs more.
        if (parent_->children_.capacity() == 0) parent_->children_.reserve(4);
        parent_->children_.push_back(this);
        ++parent_->liveChildren_;
    } else {
        world_->AddRoot(*this);
    }
    if (worldPositionStays) {
        // Done only after relinking, so the saved world placement is applied under the new parent.
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        transform_.SetLossyScale(scale);
    }
    // Most moves keep the object as active as it was: nothing wakes or sleeps.
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    if (ActiveUnder(parentActive) == activeInHierarchy_) return;
    WorldScope scope(*world_);
    RefreshActive(parentActive);
}

void GameObject::ForgetTagsBelow() const {
    if (!world_->tagIndex_.keepsAny()) return;
    world_->tagIndex_.Forget(tag_);
    for (const GameObject* child : children()) child->ForgetTagsBelow();
}

bool GameObject::IsAncestor(const GameObject& other) const {
    for (const GameObject* above = other.parent_; above; above = above->parent_) {
        if (above == this) return true;
    }
    return false;
}

void GameObject::DetachChild(GameObject& child) {
    // From the back, like the roots: the children that leave a long list are most often
    // among the latest added.
    for (auto slot = children_.rbegin(); slot != children_.rend(); ++slot) {
        if (*slot != &child) continue;
        *slot = nullptr;
        // The slot stays, so children_.size() may exceed liveChildren_ until the holes are
        // compacted.
        --liveChildren_;
        world_->NoteHoles(this);
        return;
    }
}

// Shifts later children to lower indices, so it must not run while a walk by index is under way.
void GameObject::CompactChildren() { std::erase(children_, nullptr); }

GameObject* GameObject::GetChild(int index) const {
    // Counts live children, not slots: with A, null, B, index 1 gives B and index 2 gives null.
    if (index < 0 || index >= liveChildren_) return nullptr;
    for (GameObject* child : children()) {
        if (index-- == 0) return child;
    }
    return nullptr;
}

GameObject* GameObject::FindPath(std::string_view path, bool activeOnly) const {
    const GameObject* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b/" finds the same object as "a/b".
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (GameObject* child : current->children()) {
            if (child->name_ == part && (!activeOnly || child->activeInHierarchy_)) {
                next = child;
                // The first match is final: if two children are named "a" and only the second
                // holds "b", "a/b" finds nothing.
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<GameObject*>(current);
}

GameObject* GameObject::Find(std::string_view path) const {
    // FindPath answers an empty path with the starting object itself; here it means not found.
    if (path.empty()) return nullptr;
    return FindPath(path, false);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Behaviour* behaviour = component->asBehaviour();
    // Point queries answer only the first collider of an object. Until it is destroyed an
    // object lists its first collider, so a listed one tells that it has one.
    if (component->isCollider_ && !destroyed_ && !collider_) {
        collider_ = static_cast<Collider2D*>(component.get());
        world_->ListCollider(*collider_);
    }
    if (components_.capacity() == 0) components_.reserve(4);
    components_.push_back(std::move(component));
    // Comes last because adopting may wake the behaviour at once, and its callbacks need the owner
    // set and the component listed.
    if (behaviour && !destroyed_) world_->behaviours_.Adopt(*behaviour);
}

void GameObject::SendMessage(std::string_view operation) {
    // The size is read each turn, so components added by a handler get the message too.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (auto* behaviour = components_[i]->asBehaviour()) behaviour->Invoke(operation);
    }
}

}  // namespace tessera
