#pragma once

namespace tessera {

class HeadlessGame;

// The in-game boosts of the bot's purse (one of each it can use) and when it reaches for
// them, as a player does when a level is slipping away: extra moves or time on the last
// move (the last five seconds) with the level not yet won, and the bomb on a timed bomb
// that goes off with the next move. The colour change and the free swap stay in the purse:
// they help a player who plans a particular move, which the bot does not.
class BotBoostUse {
public:
    // Uses one boost when the moment has come; true when one was used and the board is
    // still again.
    bool UseOne(HeadlessGame& game);

    int used() const { return used_; }

private:
    bool UseExtraLimit(HeadlessGame& game);
    bool UseBomb(HeadlessGame& game);

    bool extraLimit_ = true;
    bool bomb_ = true;
    int used_ = 0;
};

}  // namespace tessera
