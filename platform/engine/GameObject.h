#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/BlockCache.h"
#include "platform/engine/ChildList.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentCast.h"
#include "platform/engine/GameObjectHandle.h"
#include "platform/engine/Transform.h"

namespace tessera {

class Collider2D;
class World;

// A scene object: a name, a tag, an active flag, a place in the hierarchy, a transform
// and components. The world owns it; keep a GameObjectHandle (or a Ref to one of its
// components) rather than the pointer across frames. A destroyed object's memory stays
// valid until the end of the frame, but it is out of the scene at once.
class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    // Objects come and go by the thousand with every game: their memory is reused.
    static void* operator new(std::size_t size) { return BlockCache::Take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { BlockCache::Give(block, size); }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    bool destroyed() const { return destroyed_; }

    GameObject* parent() const { return parent_; }
    // Without worldPositionStays the local placement is kept and the world placement
    // follows the new parent; with it the object stays where it is on screen.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    ChildList children() const { return ChildList(children_); }
    int childCount() const { return liveChildren_; }
    GameObject* GetChild(int index) const;
    // A descendant by a path of child names, "Image/Boost1"; inactive ones included.
    GameObject* Find(std::string_view path) const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* found = detail::ComponentCast<T>(component.get())) return found;
        }
        return nullptr;
    }

    // This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (GameObject* child : children()) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // Calls the operation of that name on every behaviour of this object that registered
    // one; nothing happens when none did.
    void SendMessage(std::string_view operation);

    GameObjectHandle handle() const { return handle_; }
    World& world() const { return *world_; }

private:
    friend class World;
    GameObject(World& world, std::string name, GameObjectHandle handle);

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& component : components_) {
            if (auto* match = detail::ComponentCast<T>(component.get())) found.push_back(match);
        }
        for (GameObject* child : children()) child->CollectInChildren(found, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    void DetachChild(GameObject& child);
    void CompactChildren();
    void RefreshActive(bool parentActive);
    // Whether it is active in the hierarchy under a parent that is (or is not).
    bool ActiveUnder(bool parentActive) const { return activeSelf_ && parentActive && !destroyed_; }
    // Before any callback runs: the behaviours' calls follow at once.
    void SetActiveInHierarchy(bool active);
    // This object and its descendants moved in the scene order.
    void ForgetTagsBelow() const;
    bool IsAncestor(const GameObject& other) const;
    GameObject* FindPath(std::string_view path, bool activeOnly) const;

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    GameObjectHandle handle_;
    Transform transform_;
    GameObject* parent_ = nullptr;
    ObjectList children_;
    int liveChildren_ = 0;
    std::vector<std::unique_ptr<Component>, CachedAllocator<std::unique_ptr<Component>>> components_;
    // The collider the world's point queries test for this object (its first), if listed.
    Collider2D* collider_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool keptOnLoad_ = false;
};

inline Transform& Component::transform() const { return gameObject_->transform(); }

}  // namespace tessera
