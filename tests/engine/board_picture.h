// Boards written as pictures: one text per body row (rows 1, 2, ...), one character per body
// cell (columns 1, 2, ...): ' ' open, N "NE", n "ne", D "DA", d "da", Y "Y", # the outside mark,
// ? any other text.
#pragma once

#include "engine/Board.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace picture {

using Rows = std::vector<std::string>;

inline engine::Mark MarkOfChar(char c) {
    switch (c) {
    case ' ': return engine::Mark::Open;
    case 'N': return engine::Mark::No;
    case 'n': return engine::Mark::DerivedNo;
    case 'D': return engine::Mark::Yes;
    case 'd': return engine::Mark::DerivedYes;
    case 'Y': return engine::Mark::Hidden;
    case '#': return engine::Mark::Outside;
    case '?': return engine::Mark::Other;
    }
    throw std::invalid_argument(std::string("no mark for '") + c + "'");
}

inline char CharOf(engine::Mark m) {
    switch (m) {
    case engine::Mark::Open: return ' ';
    case engine::Mark::No: return 'N';
    case engine::Mark::DerivedNo: return 'n';
    case engine::Mark::Yes: return 'D';
    case engine::Mark::DerivedYes: return 'd';
    case engine::Mark::Hidden: return 'Y';
    case engine::Mark::Outside: return '#';
    case engine::Mark::Other: return '?';
    }
    return '!';
}

// A board of A and R whose body is the picture; it must have (A-1)*R rows of (A-1)*R cells.
inline engine::Board Board(int A, int R, const Rows& rows) {
    engine::Board b(A, R);
    if (static_cast<int>(rows.size()) != b.Last()) throw std::invalid_argument("picture has the wrong number of rows");
    for (int row = 1; row <= b.Last(); ++row) {
        const std::string& line = rows[static_cast<std::size_t>(row - 1)];
        if (static_cast<int>(line.size()) != b.Last()) throw std::invalid_argument("picture row " + std::to_string(row));
        for (int col = 1; col <= b.Last(); ++col) b.Set(col, row, MarkOfChar(line[static_cast<std::size_t>(col - 1)]));
    }
    return b;
}

inline Rows Of(const engine::Board& b) {
    Rows rows;
    for (int row = 1; row <= b.Last(); ++row) {
        std::string line;
        for (int col = 1; col <= b.Last(); ++col) line += CharOf(b.At(col, row));
        rows.push_back(line);
    }
    return rows;
}

} // namespace picture
