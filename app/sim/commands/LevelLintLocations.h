#pragma once

#include <initializer_list>
#include <map>
#include <string_view>
#include <vector>

namespace tessera {

// Where things are in a level file, for the linter's line numbers: the last line of each
// keyword (the one that counts) and the line of each board row.
class LevelLintLocations {
public:
    explicit LevelLintLocations(std::string_view text);

    // The line of the first keyword of the list the file has, else its first line.
    int Of(std::initializer_list<std::string_view> keywords) const;
    // The line of the board row, else the SIZE line.
    int Row(int row) const;
    bool Has(std::string_view keyword) const { return keyword_.contains(keyword); }

private:
    std::map<std::string_view, int> keyword_;
    std::vector<int> rows_;
    int first_ = 1;
};

}  // namespace tessera
