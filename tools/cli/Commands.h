// The subcommands of logicgrid-cli. Each is one function in its own file, listed in the table in
// main.cpp; a new command adds its file and a row there.
#pragma once

#include "Puzzle.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

// Exit codes shared by the commands.
inline constexpr int ExitOk = 0, ExitNo = 1, ExitBadInput = 2;

// args are the words after the command's name.
using CommandFunction = int (*)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

struct Command {
    const char* name;
    const char* usage; // the arguments, for the usage text
    const char* about; // one line
    CommandFunction run;
};

int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int Generate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int Solve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The file's bytes; false (with a message on err) when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& text, std::ostream& err);

// The puzzles of a puzzle file; false (with a message on err naming the file and the line) when
// it cannot be read or is refused.
bool ReadPuzzleFile(const std::string& path, std::vector<engine::Puzzle>& puzzles, std::ostream& err);

} // namespace cli
