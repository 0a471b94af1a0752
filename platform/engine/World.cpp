/*
 * Makes, finds and destroys the scene objects of a World and drives them frame by frame. Objects
 * live in slots that handles point at; destroying one moves it to the graveyard, frees its slot
 * for reuse and keeps its memory until the end of the frame. Lists that game code may change while
 * they are walked get null holes in place of erased entries, and CompactAfterFrame closes these
 * once the frame's passes are over. Scene loads and delayed destructions are likewise recorded
 * when asked for and carried out late in StepFrame.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ILog.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/ConstructionScope.h"
#include "platform/engine/FallbackServices.h"
#include "platform/engine/Log.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/WorldScope.h"

namespace tessera {

namespace {
// Absorbs float rounding in time sums. ProcessDelayedDestructions and RunUntil apply it to
// seconds, RunFor to a number of frames.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

World::World(Services services)
    : fallbacks_(std::make_unique<FallbackServices>()), routines_(*this), behaviours_(*this) {
    services_ = fallbacks_->Complete(services);
    freeSlots_.reserve(256);
    roots_.reserve(64);
    graveyard_.reserve(64);
    parentsWithHoles_.reserve(64);
    delayedDestructions_.reserve(64);
    // A thread that already has a current world keeps it; this one then becomes current through a
    // WorldScope.
    if (!threadCurrent_) {
        threadCurrent_ = this;
        ownsThreadCurrent_ = true;
    }
}

World::~World() {
    {
        // Makes this world current for the callbacks. The loop goes by index because OnDestroy may
        // create objects, which are appended to the roots and must be destroyed too.
        WorldScope scope(*this);
        for (std::size_t i = 0; i < roots_.size(); ++i) {
            if (GameObject* root = roots_[i]) DestroyTree(*root);
        }
        // Inside the scope, so the destructors of the objects also run with this world current.
        graveyard_.clear();
    }
    if (threadCurrent_ == this) threadCurrent_ = nullptr;
}

// ----- objects -----

GameObject* World::CreateGameObject(std::string name, GameObject* parent) {
    GameObjectSlot* slot;
    // A reused slot had its generation raised when its last object was destroyed, so handles to
    // that object do not match the new one.
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = &slots_.emplace_back();
    }
    slot->object.reset(new GameObject(*this, std::move(name), GameObjectHandle(slot, slot->generation)));
    GameObject* object = slot->object.get();
    // Listed as a root first even when a parent is given; SetParent then moves it from there.
    AddRoot(*object);
    if (parent) object->SetParent(parent);
    return object;
}

// Gives nullptr for an empty handle and also for a live object that belongs to another world.
GameObject* World::Resolve(GameObjectHandle handle) const {
    GameObject* object = handle.get();
    return object && object->world_ == this ? object : nullptr;
}

void World::AddRoot(GameObject& object) {
    roots_.push_back(&object);
    // A list kept for this tag may now lack the object or hold it in the wrong place, so the next
    // lookup has to walk the scene again.
    tagIndex_.Forget(object.tag());
}

void World::RemoveRoot(GameObject& object) {
    // From the back: an object leaving the roots is most often one just made (a template
    // put under its parent).
    const auto found = std::find(roots_.rbegin(), roots_.rend(), &object);
    if (found == roots_.rend()) return;
    *found = nullptr;
    // The entry was nulled, not erased, so that loops over the roots keep their index while
    // callbacks move or destroy objects. CompactAfterFrame erases the holes when this flag is set.
    rootsHaveHoles_ = true;
}

void World::NoteHoles(GameObject* parent) { parentsWithHoles_.push_back(parent); }

void World::ListCollider(Collider2D& collider) {
    // The collider remembers its own index, which lets UnlistCollider remove it without a search.
    collider.listedAt_ = colliders_.size();
    colliders_.push_back(&collider);
}

void World::UnlistCollider(Collider2D& collider) {
    if (collider.listedAt_ == Collider2D::kUnlisted) return;
    Collider2D* last = colliders_.back();
    // The last collider fills the gap: taking A out of {A, B, C} leaves {C, B}, with C now listed
    // at 0. When the collider is itself the last, these lines write its own index back, so it must
    // be marked unlisted after them.
    colliders_[collider.listedAt_] = last;
    last->listedAt_ = collider.listedAt_;
    colliders_.pop_back();
    collider.listedAt_ = Collider2D::kUnlisted;
}

bool World::PrecedesInScene(const GameObject& a, const GameObject& b) const {
    // Each object's places among its siblings from the root down; holes left by objects
    // that moved away keep the order of the rest.
    const auto path = [this](const GameObject& object) {
        std::vector<std::size_t> places;
        for (const GameObject* at = &object; at; at = at->parent_) {
            const ObjectList& siblings = at->parent_ ? at->parent_->children_ : roots_;
            places.push_back(
                static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), at) - siblings.begin()));
        }
        std::reverse(places.begin(), places.end());
        return places;
    };
    // Compared place by place, with a parent ahead of its children: the root at 0 gives {0}, its
    // child at 2 gives {0, 2} and the next root {1}, in that order.
    return path(a) < path(b);
}

GameObject* World::Find(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    const bool fromRoot = nameOrPath.front() == '/';
    if (fromRoot) nameOrPath.remove_prefix(1);
    // "Canvas/Panel/Button" splits into "Canvas" and "Panel/Button". Without a slash the rest is
    // empty and the first match is the answer.
    const std::size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    GameObject* found = nullptr;
    VisitActive([&](GameObject& object) {
        if (object.name() != first || (fromRoot && object.parent())) return false;
        // When the rest is not found below this object the walk goes on, so a later object of the
        // same name can still match.
        found = rest.empty() ? &object : object.FindPath(rest, true);
        return found != nullptr;
    });
    return found;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    if (const std::vector<GameObject*>* kept = tagIndex_.Find(tag))
        return kept->empty() ? nullptr : kept->front();
    // This walk stops at the first match and so never has the whole list; nothing is stored in the
    // index here.
    GameObject* found = nullptr;
    VisitActive([&](GameObject& object) {
        if (object.CompareTag(tag)) found = &object;
        return found != nullptr;
    });
    return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    if (const std::vector<GameObject*>* kept = tagIndex_.Find(tag)) return *kept;
    std::vector<GameObject*> found;
    VisitActive([&](GameObject& object) {
        if (object.CompareTag(tag)) found.push_back(&object);
        return false;
    });
    // An empty result is stored as well, so a tag that no active object carries need not be
    // searched for again until it is forgotten.
    tagIndex_.Store(tag, found);
    return found;
}

// ----- destruction -----

void World::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->destroyed_ || object->world_ != this) return;
    if (delaySeconds > 0.0f) {
        // Holds a handle, not a pointer: if the object is destroyed earlier by other means, the
        // handle reads empty and the later Destroy does nothing.
        delayedDestructions_.push_back({object->handle(), time_.preciseTime() + delaySeconds});
        return;
    }
    WorldScope scope(*this);
    // Just the top object is unhooked from its parent or the roots. Its descendants stay in their
    // child lists, through which DestroyTree reaches them.
    if (object->parent_) {
        object->parent_->DetachChild(*object);
    } else {
        RemoveRoot(*object);
    }
    DestroyTree(*object);
}

void World::DestroyTree(GameObject& object) {
    if (object.destroyed_) return;
    // Out of the scene before any callback runs: handles read empty, lookups miss it.
    object.destroyed_ = true;
    // Read before the object is switched off below, as it decides whether its behaviours are
    // disabled further down.
    const bool wasActive = object.activeInHierarchy_;
    object.SetActiveInHierarchy(false);
    tagIndex_.Forget(object.tag_);
    if (object.collider_) UnlistCollider(*object.collider_);
    GameObjectSlot& slot = *object.handle_.slot_;
    // Raising the generation makes existing handles stale. The object itself moves to the
    // graveyard, so the reference used below stays valid, while the slot may already be taken
    // again by an object that a callback creates.
    ++slot.generation;
    graveyard_.push_back(std::move(slot.object));
    freeSlots_.push_back(&slot);

    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        auto* behaviour = object.components_[i]->asBehaviour();
        if (!behaviour) continue;
        if (wasActive && behaviour->awake_ && behaviour->enabled()) behaviours_.Disable(*behaviour);
        behaviour->StopAllCoroutines();
    }
    // Children go between the two passes over the components: a parent's behaviours are disabled,
    // then each child goes through this whole method, then the parent's behaviours are retired. By
    // index, since callbacks may change the lists.
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        if (GameObject* child = object.children_[i]) DestroyTree(*child);
    }
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        if (auto* behaviour = object.components_[i]->asBehaviour()) behaviours_.Retire(*behaviour);
    }
}

void World::DontDestroyOnLoad(GameObject* object) {
    // The mark goes on the topmost object because LoadRequestedScene tests roots and nothing below
    // them.
    if (!object) return;
    while (object->parent_) object = object->parent_;
    object->keptOnLoad_ = true;
}

void World::ProcessDelayedDestructions() {
    if (delayedDestructions_.empty()) return;
    const double now = time_.preciseTime() + kTimeTolerance;
    // Destroy runs game code that may add delayed destructions and make this vector grow, so the
    // loop goes by index and holds no reference across the call.
    for (std::size_t i = 0; i < delayedDestructions_.size(); ++i) {
        if (delayedDestructions_[i].due > now) continue;
        // Emptying the entry first marks it for the erase after the loop.
        const GameObjectHandle object = std::exchange(delayedDestructions_[i].object, {});
        Destroy(object.get());
    }
    std::erase_if(delayedDestructions_, [](const DelayedDestruction& pending) { return !pending.object; });
}

void World::RunFixedSteps(int steps) {
    for (int step = 0; step < steps; ++step) {
        time_.BeginFixedStep();
        behaviours_.RunFixedUpdates();
        routines_.ResumeReady(RoutineScheduler::Pass::FixedStep);
        time_.EndFixedStep();
    }
}

// ----- templates and scenes -----

void World::RegisterTemplate(std::string path, std::function<GameObject*(World&)> factory) {
    templates_.Set(path, std::move(factory));
}

bool World::HasTemplate(std::string_view path) const { return templates_.Contains(path); }

GameObject* World::Instantiate(std::string_view path, Vector3 position, float rotation, GameObject* parent) {
    WorldScope scope(*this);
    const auto* found = templates_.Find(path);
    if (!found) {
        Log::Error("No template is registered under \"" + std::string(path) + "\"");
        return nullptr;
    }
    // A copy: the factory may register templates while it runs.
    const std::function<GameObject*(World&)> factory = *found;
    // Ends when the method returns, after parent, position and rotation are set, and while this
    // world is still current.
    ConstructionScope construction(*this);
    GameObject* made = factory ? factory(*this) : nullptr;
    if (!made) {
        Log::Error("The template \"" + std::string(path) + "\" built nothing");
        return nullptr;
    }
    // Parent before position: the position is a world position, so it has to be set once the
    // object is in its final place in the tree.
    if (parent) made->SetParent(parent);
    made->transform().SetPosition(position);
    made->transform().SetRotation(rotation);
    return made;
}

void World::RegisterScene(std::string name, std::function<void(World&)> builder) {
    scenes_.Set(name, std::move(builder));
}

void World::LoadScene(std::string_view name) {
    if (!scenes_.Contains(name)) {
        WorldScope scope(*this);
        Log::Error("No scene is registered under \"" + std::string(name) + "\"");
        return;
    }
    // A second request in the same frame replaces the first.
    requestedScene_ = name;
    sceneRequested_ = true;
}

void World::LoadRequestedScene() {
    if (!sceneRequested_) return;
    // Cleared before the builder runs, so a LoadScene call made by the builder is kept for the end
    // of the next frame.
    sceneRequested_ = false;
    // Destroy turns the root's entry into a hole without shortening the list, so the index stays
    // right. Roots created by callbacks meanwhile are appended and met as well.
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        GameObject* root = roots_[i];
        if (root && !root->keptOnLoad_) Destroy(root);
    }
    const auto* found = scenes_.Find(requestedScene_);
    // A copy, so the builder may register scenes while it runs. The name is set before the call,
    // so the builder already reads the new one.
    const std::function<void(World&)> builder = found ? *found : nullptr;
    sceneName_ = requestedScene_;
    ConstructionScope construction(*this);
    if (builder) builder(*this);
}

// ----- frames -----

void World::Step(float realDeltaSeconds) {
    // Read anew each frame: a frame may end the fast-forward.
    for (int frame = 0; frame < framesPerStep_; ++frame) StepFrame(realDeltaSeconds);
}

void World::StepFrame(float realDeltaSeconds) {
    WorldScope scope(*this);
    if (stepping_) {
        Log::Error("A frame was started inside a frame; ignored");
        return;
    }
    stepping_ = true;
    // Cleared however the frame ends, so a fault escaping game code does not jam the world.
    struct ClearOnExit {
        bool& flag;
        ~ClearOnExit() { flag = false; }
    } clearStepping{stepping_};
    input_.BeginFrame();
    const int fixedSteps = time_.BeginFrame(realDeltaSeconds);
    behaviours_.RunPendingStarts();
    RunFixedSteps(fixedSteps);
    behaviours_.RunPendingStarts();
    behaviours_.RunUpdates();
    routines_.ResumeReady(RoutineScheduler::Pass::Frame);
    if (drawHook_) drawHook_();
    routines_.ResumeReady(RoutineScheduler::Pass::EndOfFrame);
    ProcessDelayedDestructions();
    LoadRequestedScene();
    // Comes last because it closes holes and frees memory that the steps above may still be
    // walking or pointing at.
    CompactAfterFrame();
}

void World::CompactAfterFrame() {
    routines_.Compact();
    behaviours_.Compact();
    for (GameObject* parent : parentsWithHoles_) {
        if (!parent->destroyed_) parent->CompactChildren();
    }
    parentsWithHoles_.clear();
    if (rootsHaveHoles_) {
        std::erase(roots_, nullptr);
        rootsHaveHoles_ = false;
    }
    // After the loop over the parents, which reads destroyed_ from objects that the graveyard
    // still owns.
    graveyard_.clear();
}

void World::RunFor(float seconds, float frameSeconds) {
    WorldScope scope(*this);
    // Written as a negation so that a NaN frame length is refused along with zero and negative
    // ones.
    if (!(frameSeconds > 0.0f)) return;
    // With 0.3 seconds in frames of 0.1 the float quotient is about 3.00000007, which would round
    // up to 4; less the tolerance it gives 3. This counts calls of Step, so at two frames per step
    // twice as many frames run.
    const auto frames =
        static_cast<long>(std::ceil(static_cast<double>(seconds) / frameSeconds - kTimeTolerance));
    for (long frame = 0; frame < frames; ++frame) Step(frameSeconds);
}

bool World::RunUntil(const std::function<bool()>& condition, float limitSeconds, float frameSeconds) {
    WorldScope scope(*this);
    if (!(frameSeconds > 0.0f)) return condition();
    double elapsed = 0.0;
    while (!condition()) {
        // Tested after the condition, so a condition that comes true in the last frame still
        // counts. With limit 0.3 and frames of 0.1, three frames add up to slightly less than the
        // float 0.3; the tolerance prevents a fourth.
        if (elapsed + kTimeTolerance >= limitSeconds) return false;
        Step(frameSeconds);
        elapsed += frameSeconds;
    }
    return true;
}

// ----- queries -----

int World::SortingLayerRank(std::string_view layer) const {
    const auto found = std::find(sortingLayers_.begin(), sortingLayers_.end(), layer);
    return found == sortingLayers_.end() ? 0 : static_cast<int>(found - sortingLayers_.begin());
}

Collider2D* World::OverlapPoint(Vector2 worldPoint) const {
    struct Rank {
        int layer;
        int order;
        float depth;
    };
    // Only the few colliders hit are put in scene order, which settles ties.
    hits_.clear();
    for (Collider2D* collider : colliders_) {
        if (collider->OverlapPoint(worldPoint)) hits_.push_back(collider);
    }
    // UnlistCollider shuffles the collider list, so its order says nothing about the scene.
    std::sort(hits_.begin(), hits_.end(), [this](const Collider2D* a, const Collider2D* b) {
        return PrecedesInScene(a->gameObject(), b->gameObject());
    });
    Collider2D* best = nullptr;
    Rank bestRank{};
    for (Collider2D* collider : hits_) {
        const GameObject& object = collider->gameObject();
        const SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>();
        const Rank rank{sprite ? SortingLayerRank(sprite->sortingLayer) : 0,
                        sprite ? sprite->sortingOrder : 0, object.transform().position().z};
        // The layer decides before the order, and the order before the depth: layer 1 with order 0
        // beats layer 0 with order 9. The <= lets a full tie go to the later hit, which is the
        // later one in scene order.
        const bool above =
            !best || rank.layer > bestRank.layer ||
            (rank.layer == bestRank.layer &&
             (rank.order > bestRank.order || (rank.order == bestRank.order && rank.depth <= bestRank.depth)));
        if (above) {
            best = collider;
            bestRank = rank;
        }
    }
    return best;
}

Camera* World::mainCamera() const {
    // The handle is resolved before the camera is touched, since the plain pointer may outlive its
    // object. While these tests pass, the last answer is reused without a walk.
    if (mainCamera_ && Resolve(mainCameraObject_) && mainCamera_->enabled() &&
        mainCamera_->gameObject().activeInHierarchy()) {
        return mainCamera_;
    }
    Camera* tagged = nullptr;
    Camera* any = nullptr;
    VisitActive([&](GameObject& object) {
        Camera* camera = object.GetComponent<Camera>();
        if (!camera || !camera->enabled()) return false;
        // Remembers the first enabled camera as a stand-by while the walk goes on looking for a
        // tagged one.
        if (!any) any = camera;
        if (object.CompareTag("MainCamera")) tagged = camera;
        return tagged != nullptr;
    });
    mainCamera_ = tagged ? tagged : any;
    mainCameraObject_ = mainCamera_ ? mainCamera_->gameObject().handle() : GameObjectHandle{};
    return mainCamera_;
}

void World::SetTargetFrameRate(int framesPerSecond) {
    // Zero is accepted; a refused rate leaves the earlier one in force.
    if (framesPerSecond < 0) {
        WorldScope scope(*this);
        Log::Error("A target frame rate of " + std::to_string(framesPerSecond) +
                   " frames a second was refused");
        return;
    }
    targetFrameRate_ = framesPerSecond;
}

void World::SetScreenSize(int widthPixels, int heightPixels) {
    // Both sides must be positive, and a refusal changes neither, so width and height stay a
    // matching pair.
    if (widthPixels <= 0 || heightPixels <= 0) {
        WorldScope scope(*this);
        Log::Error("A screen size of " + std::to_string(widthPixels) + " x " + std::to_string(heightPixels) +
                   " pixels was refused");
        return;
    }
    screenWidth_ = widthPixels;
    screenHeight_ = heightPixels;
}

}  // namespace tessera
