/*
 * Writes a recorded level as JSON and reads it back with strict checks. Parse hands its fault
 * string to a Reader, which takes an empty string to mean that all is well: the first fault fills
 * it, later reads then return defaults, and one test at the end decides between the replay and
 * nullopt. The frame runs are read before the touches and keys, because their frame numbers are
 * checked against the total that FrameCount sums.
 */
#include "app/replay/Replay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <type_traits>

#include "platform/engine/Key.h"

namespace tessera {

namespace {

using Json = nlohmann::ordered_json;

// The order must follow TouchKind, since TouchName indexes by the enum's value and Parse turns a
// found position back into it: "move" is at 1, which is TouchKind::Move.
constexpr std::array<std::string_view, 3> kTouchNames = {"down", "move", "up"};

std::string_view TouchName(Replay::TouchKind kind) { return kTouchNames[static_cast<std::size_t>(kind)]; }

template <class Number>
constexpr Number Largest() {
    return std::numeric_limits<Number>::max();
}

// The unsigned branch tests the sign before the cast: -1 cast to 64 bits unsigned would become the
// largest value and pass for std::uint64_t.
template <class Number>
bool Fits(std::int64_t value) {
    if constexpr (std::is_signed_v<Number>) {
        return value >= std::numeric_limits<Number>::min() && value <= std::numeric_limits<Number>::max();
    } else {
        return value >= 0 && static_cast<std::uint64_t>(value) <= std::numeric_limits<Number>::max();
    }
}

// Where a byte offset lies in the text, as "line L, column C" (both from 1).
std::string PlaceOf(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const std::size_t lineStart = before.rfind('\n');
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    const std::size_t column = lineStart == std::string_view::npos ? offset + 1 : offset - lineStart;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Reading stops at the first fault; `where` names the member in the message.
class Reader {
public:
    // The string is held by reference, so it must outlive the reader, and it must be empty at the
    // start or every read would be refused.
    explicit Reader(std::string& fault) : fault_(fault) {}

    bool ok() const { return fault_.empty(); }

    const Json* Member(const Json& object, const char* name, const std::string& where) {
        if (!ok()) return nullptr;
        // nlohmann's const operator[] needs the key to exist, so its presence is settled before
        // the lookup.
        if (!object.is_object() || !object.contains(name)) {
            fault_ = where + ": \"" + name + "\" is missing";
            return nullptr;
        }
        return &object[name];
    }
    // A whole number from `least` that fits Number.
    template <class Number>
    Number Whole(const Json& object, const char* name, const std::string& where, Number least) {
        const Json* value = Member(object, name, where);
        if (!value) return least;
        // Parsed whole numbers from 0 up are held unsigned and compared that way, since a seed
        // above the largest std::int64_t would not survive the signed path. Negative ones go
        // through Fits, and 3.0 is refused because JSON reads it as a floating-point number.
        const bool fits = value->is_number_unsigned()
                              ? value->get<std::uint64_t>() <= static_cast<std::uint64_t>(Largest<Number>())
                              : value->is_number_integer() && Fits<Number>(value->get<std::int64_t>());
        // The lower bound is compared as a double, which is exact enough for the bounds passed
        // here, 0 and 1. A level of 0 fits std::int32_t but is below 1 and so is refused.
        if (!fits || value->get<double>() < static_cast<double>(least)) {
            fault_ = where + ": \"" + name + "\" must be a whole number from " + std::to_string(least) +
                     " to " + std::to_string(Largest<Number>()) + ", not " + value->dump();
            return least;
        }
        return value->get<Number>();
    }
    // A number that stays finite as a float.
    float Real(const Json& object, const char* name, const std::string& where) {
        const Json* value = Member(object, name, where);
        if (!value) return 0.0f;
        // 1e39 is a valid double but beyond a float's range, so finiteness is tested after the
        // conversion.
        const float number = value->is_number() ? value->get<float>() : 0.0f;
        if (!value->is_number() || !std::isfinite(number)) {
            fault_ =
                where + ": \"" + name + "\" must be a number within a float's range, not " + value->dump();
            return 0.0f;
        }
        return number;
    }
    const Json* Array(const Json& object, const char* name, const std::string& where) {
        const Json* value = Member(object, name, where);
        if (value && !value->is_array()) {
            fault_ = where + ": \"" + name + "\" must be a list";
            return nullptr;
        }
        return value;
    }
    // Does nothing once a fault is noted, so the message names the earliest problem and not a
    // consequence of it.
    void Fail(std::string message) {
        if (ok()) fault_ = std::move(message);
    }

private:
    std::string& fault_;
};

}  // namespace

std::uint64_t Replay::FrameCount() const {
    std::uint64_t count = 0;
    for (const FrameRun& run : frames) count += run.count;
    return count;
}

Json Replay::EndJson(const End& end) {
    return {{"state", end.state},
            {"score", end.score},
            {"stars", end.stars},
            {"moves", end.moves},
            {"limit", end.limit}};
}

Json Replay::ToJson() const {
    Json runs = Json::array();
    // The first value is no string, so nlohmann makes this pair a list, [seconds, count], and not
    // an object member.
    for (const FrameRun& run : frames) runs.push_back({run.seconds, run.count});
    Json taps = Json::array();
    for (const Touch& touch : touches) {
        taps.push_back(
            {{"frame", touch.frame}, {"kind", TouchName(touch.kind)}, {"x", touch.x}, {"y", touch.y}});
    }
    Json presses = Json::array();
    for (const KeyChange& change : keys) {
        presses.push_back({{"frame", change.frame}, {"key", change.key}, {"down", change.down}});
    }
    Json json = {{"level", level}};
    // Left out when there is no hash, which Parse accepts. Added at this point it lands between
    // the level and the seed, as ordered_json keeps the order of insertion.
    if (levelHash) json["levelHash"] = *levelHash;
    json.update(Json{{"seed", seed},
                     {"screen", {screenWidth, screenHeight}},
                     {"frames", std::move(runs)},
                     {"touches", std::move(taps)},
                     {"keys", std::move(presses)}});
    // Written as null when no end was noted, because Parse refuses a replay whose "end" is
    // missing.
    json["end"] = end ? EndJson(*end) : Json(nullptr);
    return json;
}

std::optional<Replay> Replay::Parse(std::string_view text, std::string& fault) {
    // Reader takes a non-empty string for a fault, so a message left from an earlier call has to
    // go first.
    fault.clear();
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // nlohmann counts the byte it stopped at from 1.
        const std::size_t at = error.byte > 0 ? error.byte - 1 : 0;
        fault = "not JSON: a fault at " + PlaceOf(text, at) + " (byte " + std::to_string(at) + ")";
        return std::nullopt;
    } catch (const Json::exception& error) {
        // A number too large for any JSON number type ("1e999") stops the parse without a place.
        fault = std::string("not JSON: ") + error.what();
        return std::nullopt;
    }
    if (!json.is_object()) {
        fault = "not a JSON object";
        return std::nullopt;
    }
    Reader read(fault);
    Replay replay;
    replay.level = read.Whole<std::int32_t>(json, "level", "the replay", 1);
    if (json.contains("levelHash")) {
        const Json& hash = json["levelHash"];
        if (!hash.is_string()) read.Fail("the replay: \"levelHash\" must be a text, not " + hash.dump());
        // get<std::string>() throws on another type, so it runs only for a text; the fault is
        // already noted otherwise.
        if (hash.is_string()) replay.levelHash = hash.get<std::string>();
    }
    replay.seed = read.Whole<std::uint64_t>(json, "seed", "the replay", 0);
    if (const Json* screen = read.Array(json, "screen", "the replay")) {
        const auto pixels = [](const Json& side) {
            return side.is_number_integer() && side.get<double>() >= 1.0 &&
                   side.get<double>() <= static_cast<double>(Largest<std::int32_t>());
        };
        // The size is tested first so that both indexes exist. [1080, 1920] passes, while [0,
        // 1920] and [1080.5, 1920] are refused.
        if (screen->size() != 2 || !pixels((*screen)[0]) || !pixels((*screen)[1])) {
            read.Fail("the replay: \"screen\" must be [width, height] in pixels, not " + screen->dump());
        } else {
            replay.screenWidth = (*screen)[0].get<std::int32_t>();
            replay.screenHeight = (*screen)[1].get<std::int32_t>();
        }
    }
    if (const Json* runs = read.Array(json, "frames", "the replay")) {
        for (std::size_t i = 0; i < runs->size() && read.ok(); ++i) {
            const Json& run = (*runs)[i];
            // Seconds are kept as a float: one that rounds to 0 or to infinity is no frame length.
            const float seconds =
                run.is_array() && run.size() == 2 && run[0].is_number() ? run[0].get<float>() : 0.0f;
            // Anything but a pair that starts with a number has left seconds at 0 and fails the
            // first test, so run[1] is reached only when it exists.
            if (!(seconds > 0.0f) || !std::isfinite(seconds) || !run[1].is_number_unsigned()) {
                read.Fail("the replay: frames[" + std::to_string(i) +
                          "] must be [seconds, count] with seconds above 0 as a float, not " + run.dump());
                break;
            }
            const std::uint64_t count = run[1].get<std::uint64_t>();
            // The room left is compared instead of a sum, which could wrap for a huge count.
            // Earlier runs passed the same test, so the subtraction cannot go below 0: after
            // 10,000,000 frames 368,000 remain, and a run of 368,001 is refused.
            if (count > kMaxFrames - replay.FrameCount()) {
                read.Fail("the replay: frames[" + std::to_string(i) + "] brings the replay over " +
                          std::to_string(kMaxFrames) + " frames");
                break;
            }
            replay.frames.push_back({seconds, count});
        }
    }
    if (const Json* taps = read.Array(json, "touches", "the replay")) {
        const std::uint64_t frames = replay.FrameCount();
        for (std::size_t i = 0; i < taps->size() && read.ok(); ++i) {
            const std::string where = "the replay: touches[" + std::to_string(i) + "]";
            const Json& tap = (*taps)[i];
            Touch touch;
            touch.frame = read.Whole<std::uint64_t>(tap, "frame", where, 0);
            touch.x = read.Real(tap, "x", where);
            touch.y = read.Real(tap, "y", where);
            const Json* kind = read.Member(tap, "kind", where);
            // After a fault in this entry kind may be null, so the loop has to end before it is
            // used.
            if (!read.ok()) break;
            const auto named = std::find(kTouchNames.begin(), kTouchNames.end(),
                                         kind->is_string() ? kind->get<std::string>() : std::string());
            // One chain of tests, so a single problem is reported: the kind must be known, the
            // frame below the total (of 60 frames the last is 59), and the order must not step
            // back. Two touches may share a frame, as the press and release of a quick tap can.
            if (named == kTouchNames.end()) {
                read.Fail(where + ": \"kind\" must be \"down\", \"move\" or \"up\", not " + kind->dump());
            } else if (touch.frame >= frames) {
                read.Fail(where + ": frame " + std::to_string(touch.frame) + " is past the last frame (" +
                          std::to_string(frames) + " frames)");
            } else if (!replay.touches.empty() && touch.frame < replay.touches.back().frame) {
                read.Fail(where + ": frame " + std::to_string(touch.frame) +
                          " comes before the touch ahead of it");
            }
            // A touch that failed a test is stored too, but the loop then stops and the final test
            // drops the whole replay.
            touch.kind = static_cast<TouchKind>(named - kTouchNames.begin());
            replay.touches.push_back(touch);
        }
    }
    // A replay without keys pressed none.
    if (const Json* presses = json.contains("keys") ? read.Array(json, "keys", "the replay") : nullptr) {
        for (std::size_t i = 0; i < presses->size() && read.ok(); ++i) {
            const std::string where = "the replay: keys[" + std::to_string(i) + "]";
            const Json& press = (*presses)[i];
            KeyChange change;
            change.frame = read.Whole<std::uint64_t>(press, "frame", where, 0);
            // Whole refuses a key below 0; the comparison with Key::Count further down sets the
            // upper bound.
            change.key = read.Whole<int>(press, "key", where, 0);
            const Json* down = read.Member(press, "down", where);
            if (!read.ok()) break;
            if (!down->is_boolean()) {
                read.Fail(where + ": \"down\" must be true or false, not " + down->dump());
            } else if (change.key >= static_cast<int>(Key::Count)) {
                read.Fail(where + ": key " + std::to_string(change.key) + " is not a key (0 to " +
                          std::to_string(static_cast<int>(Key::Count) - 1) + ")");
            } else if (change.frame >= replay.FrameCount()) {
                read.Fail(where + ": frame " + std::to_string(change.frame) + " is past the last frame");
            } else if (!replay.keys.empty() && change.frame < replay.keys.back().frame) {
                read.Fail(where + ": frame " + std::to_string(change.frame) +
                          " comes before the key ahead of it");
            }
            // The type is asked again because this line also runs after a fault, and get<bool>()
            // throws on anything but a boolean.
            change.down = down->is_boolean() && down->get<bool>();
            replay.keys.push_back(change);
        }
    }
    // A missing end is a fault, while null means that none was recorded and leaves replay.end
    // empty.
    if (const Json* end = read.Member(json, "end", "the replay"); end && !end->is_null()) {
        End recorded;
        const Json* state = read.Member(*end, "state", "the replay's end");
        if (state && !state->is_string()) read.Fail("the replay's end: \"state\" must be a text");
        if (state && state->is_string()) recorded.state = state->get<std::string>();
        recorded.score = read.Whole<std::int32_t>(*end, "score", "the replay's end", 0);
        recorded.stars = read.Whole<std::int32_t>(*end, "stars", "the replay's end", 0);
        recorded.moves = read.Whole<std::int32_t>(*end, "moves", "the replay's end", 0);
        recorded.limit = read.Whole<std::int32_t>(*end, "limit", "the replay's end", 0);
        replay.end = recorded;
    }
    if (!read.ok()) return std::nullopt;
    return replay;
}

}  // namespace tessera
