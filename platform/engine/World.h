#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Services.h"
#include "platform/engine/BehaviourRegistry.h"
#include "platform/engine/ChildList.h"
#include "platform/engine/FrameTime.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectHandle.h"
#include "platform/engine/GameObjectSlot.h"
#include "platform/engine/InputState.h"
#include "platform/engine/NamedList.h"
#include "platform/engine/RandomSource.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/TagIndex.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WorldLocals.h"

namespace tessera {

class Behaviour;
class Camera;
class Collider2D;
class FallbackServices;

// Owns every scene object of one game and runs its frames. One frame, World::Step:
//   1. input events reported since the last frame take effect;
//   2. Start for behaviours that have not started (so none meets FixedUpdate unstarted);
//   3. physics steps (as many as the scaled time holds, at most 16): FixedUpdate on every
//      active enabled behaviour, then the routines waiting for a physics step;
//   4. Start for behaviours made during the physics steps, then Update;
//   5. routines waiting for the next frame, for seconds or for a condition;
//   6. the draw hook;
//   7. routines waiting for the end of the frame;
//   8. delayed destructions that are due, a requested scene load, then the memory of
//      destroyed objects is released.
// Several worlds may live in one process, each used by one thread at a time.
class World {
public:
    explicit World(Services services = {});
    // Destroys every object, running their OnDisable and OnDestroy.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of this thread: set while a world steps or runs game code, or by a
    // WorldScope; the first world made on a thread also becomes its current one.
    // Inline (with the pointer below) because Time::deltaTime reads it many times a frame.
    static World* current() { return threadCurrent_; }

    // Every service is set: those left out are replaced by silent or in-memory ones.
    const Services& services() const { return services_; }

    GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
    // An active object by name anywhere, or by a path "Canvas/Panel" whose first part is
    // found anywhere and the rest below it.
    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType() const {
        T* found = nullptr;
        VisitActive([&found](GameObject& object) {
            found = object.GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        VisitActive([&found](GameObject& object) {
            if (T* component = object.GetComponent<T>()) found.push_back(component);
            return false;
        });
        return found;
    }
    // The root objects in creation order (a live view, see ChildList).
    ChildList rootObjects() const { return ChildList(roots_); }
    GameObject* Resolve(GameObjectHandle handle) const;

    // Without a delay the object and its children leave the scene now: OnDisable and
    // OnDestroy run, their routines end and their handles read empty; the memory goes at
    // the end of the frame. With a delay (game time) the same happens at the end of the
    // frame in which the delay has passed.
    void Destroy(GameObject* object, float delaySeconds = 0.0f);
    // Keeps the object's root across scene loads.
    void DontDestroyOnLoad(GameObject* object);

    void RegisterTemplate(std::string path, std::function<GameObject*(World&)> factory);
    bool HasTemplate(std::string_view path) const;
    // Builds the template registered under the path at a world position; nullptr and an
    // error line in the log when the path is unknown.
    GameObject* Instantiate(std::string_view path, Vector3 position, float rotation = 0.0f,
                            GameObject* parent = nullptr);

    void RegisterScene(std::string name, std::function<void(World&)> builder);
    // At the end of the current frame: destroys every root object not kept, then runs the
    // scene's builder. An unknown name leaves the scene as it is and logs an error.
    void LoadScene(std::string_view name);
    const std::string& sceneName() const { return sceneName_; }

    // Runs framesPerStep() frames of that length back to back.
    void Step(float realDeltaSeconds);
    // Fast-forward: a host that shows one picture per Step then plays the game this many
    // times faster, and the game runs exactly the frames it would have run at 1 (the start).
    // Values below 1 count as 1.
    void SetFramesPerStep(int frames) { framesPerStep_ = frames < 1 ? 1 : frames; }
    int framesPerStep() const { return framesPerStep_; }
    void RunFor(float seconds, float frameSeconds = 1.0f / 60.0f);
    // Steps until the condition holds (tested before each frame); false if it still does
    // not after the limit.
    bool RunUntil(const std::function<bool()>& condition, float limitSeconds,
                  float frameSeconds = 1.0f / 60.0f);
    void SetDrawHook(std::function<void()> hook) { drawHook_ = std::move(hook); }

    FrameTime& time() { return time_; }
    const FrameTime& time() const { return time_; }
    InputState& input() { return input_; }
    RandomSource& random() { return random_; }
    RoutineScheduler& routines() { return routines_; }
    // The values the game keeps once per world (WorldPointer, WorldLocal, WorldEvent): the
    // game's, not the world's own state, so a const world hands them out too.
    WorldLocals& locals() const { return locals_; }

    // The top-most collider of an active object containing the world point: by sorting
    // layer, then sorting order of the object's sprite, then nearer depth, then later
    // creation. nullptr when none does.
    Collider2D* OverlapPoint(Vector2 worldPoint) const;
    // The first active camera tagged "MainCamera", else the first active camera.
    Camera* mainCamera() const;

    // The pace the game asks the host to draw at; 0 (the start) leaves it to the host.
    // A negative rate is refused.
    void SetTargetFrameRate(int framesPerSecond);
    int targetFrameRate() const { return targetFrameRate_; }

    void SetScreenSize(int widthPixels, int heightPixels);
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

    // Sorting layers from back to front; unknown names sort with the first. The default
    // is {"Default", "UI"}.
    void SetSortingLayers(std::vector<std::string> backToFront) { sortingLayers_ = std::move(backToFront); }
    int SortingLayerRank(std::string_view layer) const;

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Component;
    friend class ConstructionScope;
    friend class BehaviourRegistry;
    friend class WorldScope;

    static inline thread_local World* threadCurrent_ = nullptr;

    struct DelayedDestruction {
        GameObjectHandle object;
        double due;
    };

    template <class Visitor>
    void VisitActive(Visitor visit) const {
        for (GameObject* root : rootObjects()) {
            if (VisitActiveTree(*root, visit)) return;
        }
    }
    template <class Visitor>
    static bool VisitActiveTree(GameObject& object, Visitor& visit) {
        if (!object.activeInHierarchy()) return false;
        if (visit(object)) return true;
        for (GameObject* child : object.children()) {
            if (VisitActiveTree(*child, visit)) return true;
        }
        return false;
    }

    // Lifecycle, driven by GameObject and Behaviour.
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);
    void NoteHoles(GameObject* parentOrNullForRoots);
    // The first collider of each object that is still in the scene, in no particular order.
    void ListCollider(Collider2D& collider);
    void UnlistCollider(Collider2D& collider);
    // Whether a comes before b in the walk of the scene (depth first, in creation order).
    bool PrecedesInScene(const GameObject& a, const GameObject& b) const;
    void DestroyTree(GameObject& object);
    void RunFixedSteps(int steps);
    void StepFrame(float realDeltaSeconds);
    void ProcessDelayedDestructions();
    void LoadRequestedScene();
    void CompactAfterFrame();

    // First, so destroyed last: the objects' OnDestroy still reaches the world's values.
    mutable WorldLocals locals_;
    Services services_;
    std::unique_ptr<FallbackServices> fallbacks_;
    FrameTime time_;
    InputState input_;
    RandomSource random_;
    RoutineScheduler routines_;
    BehaviourRegistry behaviours_;

    // A deque: handles point at their slot, so slots never move as the table grows.
    std::deque<GameObjectSlot> slots_;
    std::vector<GameObjectSlot*> freeSlots_;
    ObjectList roots_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<GameObject*> parentsWithHoles_;
    bool rootsHaveHoles_ = false;
    std::vector<DelayedDestruction> delayedDestructions_;
    mutable TagIndex tagIndex_;
    std::vector<Collider2D*> colliders_;
    mutable std::vector<Collider2D*> hits_;

    mutable GameObjectHandle mainCameraObject_;
    mutable Camera* mainCamera_ = nullptr;

    NamedList<std::function<GameObject*(World&)>> templates_;
    NamedList<std::function<void(World&)>> scenes_;
    std::string sceneName_;
    std::string requestedScene_;
    bool sceneRequested_ = false;

    std::function<void()> drawHook_;
    bool stepping_ = false;
    int targetFrameRate_ = 0;
    int framesPerStep_ = 1;
    int screenWidth_ = 1080;
    int screenHeight_ = 1920;
    std::vector<std::string> sortingLayers_ = {"Default", "UI"};
    bool ownsThreadCurrent_ = false;
};

}  // namespace tessera
