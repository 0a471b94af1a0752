#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessera {

// One level as it was played, enough to play it again frame for frame: the level, the
// seed the random source took when the level started, the screen the touches were made
// on, the length of every frame, and every touch and key with the frame it came in. The end is
// what the level came to when the recording stopped.
struct Replay {
    // Frames of one length, in a row.
    struct FrameRun {
        float seconds = 0.0f;
        std::uint64_t count = 0;
    };
    enum class TouchKind { Down, Move, Up };
    struct Touch {
        std::uint64_t frame = 0;  // counted from 0, the first frame after the level started
        TouchKind kind = TouchKind::Down;
        float x = 0.0f;  // screen pixels, origin at the bottom left
        float y = 0.0f;
    };
    // A key pressed or released (the back key pauses the game), by its number in Key.
    struct KeyChange {
        std::uint64_t frame = 0;
        int key = 0;
        bool down = true;
    };
    struct End {
        std::string state;
        std::int32_t score = 0;
        std::int32_t stars = 0;
        std::int32_t moves = 0;  // standing swaps
        std::int32_t limit = 0;  // moves or seconds left
        friend bool operator==(const End&, const End&) = default;
    };

    // No replay is longer: a day of frames at 120 a second.
    static constexpr std::uint64_t kMaxFrames = 24ull * 3600 * 120;

    std::int32_t level = 1;
    // The level file the game was played on (LevelFileHash); replays recorded before it was
    // noted have none.
    std::optional<std::string> levelHash;
    std::uint64_t seed = 0;
    std::int32_t screenWidth = 1080;
    std::int32_t screenHeight = 1920;
    std::vector<FrameRun> frames;
    std::vector<Touch> touches;
    std::vector<KeyChange> keys;
    std::optional<End> end;

    // Adds a frame, joining the run before it when it has the same length. Inline: the
    // recorder adds one every frame.
    void AddFrame(float seconds) {
        if (!frames.empty() && frames.back().seconds == seconds) {
            ++frames.back().count;
        } else {
            frames.push_back({seconds, 1});
        }
    }
    std::uint64_t FrameCount() const;

    nlohmann::ordered_json ToJson() const;
    static nlohmann::ordered_json EndJson(const End& end);
    // The replay in the text, or nullopt with what is wrong (and where) in `fault`. Every
    // number must fit the type it is kept in (a time that would read as infinite or zero
    // is refused); a JSON fault is named by line and column.
    static std::optional<Replay> Parse(std::string_view text, std::string& fault);
};

}  // namespace tessera
