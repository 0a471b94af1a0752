/*
 * Plays the same small random game repeatedly and compares the traces, to show that a World's
 * outcome depends on its seed and inputs alone. Play drives the clock and the pointer, Spawner
 * reads them through the static Input, Random and Time, and its coroutines write the trace that
 * Play returns.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace tessera::test {
namespace {

// A small game: taps spawn pieces at random places, pieces fall for a random time and
// leave; every draw and every frame goes into the trace.
class Spawner : public Behaviour {
public:
    // Must be set before the first piece finishes its fall, because the coroutine uses it without
    // a check.
    std::vector<std::string>* trace = nullptr;

protected:
    void Update() override {
        if (!Input::GetMouseButtonDown(0)) return;
        GameObject* piece = world().CreateGameObject("piece");
        piece->transform().localPosition = {Random::Range(-3.0f, 3.0f), Input::mousePosition().y, 0.0f};
        piece->AddComponent<Collider2D>(0.5f);
        // The coroutine gets a handle and not a pointer, since Play may destroy the piece between
        // two frames.
        StartCoroutine(Fall(piece->handle(), Random::Range(1, 30)));
    }

private:
    Routine Fall(GameObjectHandle piece, int frames) {
        for (int i = 0; i < frames && piece; ++i) {
            piece->transform().localPosition.y -= Random::value();
            co_await NextFrame{};
        }
        // The loop also ends when the piece is gone; such a piece leaves no line in the trace.
        if (!piece) co_return;
        trace->push_back(std::to_string(Time::frameCount()) + ":" +
                         std::to_string(piece->transform().position().x) + "," +
                         std::to_string(piece->transform().position().y));
        world().Destroy(piece.get(), Random::Range(0.0f, 0.5f));
    }
};

std::vector<std::string> Play(std::uint64_t seed) {
    // Declared before the world, so it outlives the behaviour that points to it.
    std::vector<std::string> trace;
    World world;
    world.random().Seed(seed);
    world.CreateGameObject("spawner")->AddComponent<Spawner>().trace = &trace;
    for (int frame = 0; frame < 300; ++frame) {
        // The pointer goes down on frames 0, 7, 14 and so on, and up three frames later, so every
        // down is a new press.
        if (frame % 7 == 0) world.input().PointerDown({0.0f, static_cast<float>(frame)});
        if (frame % 7 == 3) world.input().PointerUp({0.0f, 0.0f});
        world.Step(frame % 5 == 0 ? 0.033f : 1.0f / 60.0f);
        if (Collider2D* hit = world.OverlapPoint({0.0f, 0.0f})) world.Destroy(&hit->gameObject());
    }
    return trace;
}

TEST(Determinism, TheSameSeedAndInputsReplayTheSameGame) {
    const std::vector<std::string> first = Play(2024);
    // Two empty traces would also be equal, so this makes sure that something happened; 300 frames
    // hold 43 presses.
    EXPECT_GT(first.size(), 20u);
    EXPECT_EQ(Play(2024), first);
    EXPECT_NE(Play(2025), first);
}

TEST(Determinism, WorldsOnSeveralThreadsDoNotDisturbEachOther) {
    const std::vector<std::string> alone = Play(7);
    std::vector<std::vector<std::string>> results(4);
    std::vector<std::thread> threads;
    // Each thread writes to its own element, and the vector has its full size beforehand, so no
    // element moves.
    for (auto& result : results) threads.emplace_back([&result] { result = Play(7); });
    for (std::thread& thread : threads) thread.join();
    for (const auto& result : results) EXPECT_EQ(result, alone);
}

}  // namespace
}  // namespace tessera::test
