#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessera {

// The kinds of player the bot stands in for.
//  - casual: a newcomer. Looks mostly at the lower board, where the eye rests (a swap high
//    up is often not seen at all), and weighs what it sees loosely, so it often misses the
//    best move.
//  - average: the player the levels are tuned for. Sees the whole board, goes for special
//    pieces, the goal and long lines, and still picks among plain moves half at random.
//  - expert: takes the best move it can find, looking ahead through the part of the cascade
//    it can predict (the pieces already on the board falling into the gaps).
enum class BotSkill { Casual, Average, Expert };

std::string_view ToString(BotSkill skill);
// The skill of that name, or nullopt with what is wrong in `fault`.
std::optional<BotSkill> ParseBotSkill(const std::string& text, std::string& fault);

}  // namespace tessera
