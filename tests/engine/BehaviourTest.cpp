/*
 * Checks how a behaviour answers an operation called by name, through Invoke or a message to its
 * object. A small behaviour answers one name from InvokeOwn and can later register a handler for
 * the same name; the list of calls shows which of the two ran and in which world.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldScope.h"

namespace tessera::test {
namespace {

using ::testing::ElementsAre;

// A class's own operations answer as registered ones do, in the behaviour's world; one
// registered under the same name on an instance comes first.
TEST(BehaviourOperations, OwnOperationsAnswerAfterRegisteredOnes) {
    class Piece : public Behaviour {
    public:
        explicit Piece(std::vector<std::string>& calls) : calls_(calls) {}
        void Override() {
            RegisterOperation("Appeared", [this] { calls_.emplace_back("registered"); });
        }

    protected:
        bool InvokeOwn(std::string_view name) override {
            // Returning false reports the name as unknown, and Invoke passes that on to its
            // caller.
            if (name != "Appeared") return false;
            calls_.emplace_back(World::current() == &world() ? "own, in its world" : "own, elsewhere");
            return true;
        }

    private:
        std::vector<std::string>& calls_;
    };
    World world;
    World other;
    std::vector<std::string> calls;
    Piece& piece = world.CreateGameObject("piece")->AddComponent<Piece>(calls);
    {
        // Another world is made current here, so the recorded text proves that Invoke switches to
        // the behaviour's own.
        WorldScope elsewhere(other);
        EXPECT_TRUE(piece.Invoke("Appeared"));
        EXPECT_FALSE(piece.Invoke("Unknown"));
    }
    piece.Override();
    piece.gameObject().SendMessage("Appeared");
    // Two entries for two calls: the registered handler ran instead of the class's own, not in
    // addition to it.
    EXPECT_THAT(calls, ElementsAre("own, in its world", "registered"));
}

}  // namespace
}  // namespace tessera::test
