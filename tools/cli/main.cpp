// logicgrid-cli: the program's logic from the command line, without a window.
#include "Commands.h"

#include "PuzzleJson.h"

#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace cli {

namespace {

const Command commands[] = {
    {"check", "FILE", "solution count, a second solution and the redundant clues of each puzzle in FILE", Check},
    {"generate",
     "--attributes A --records R [--kinds is,not,either,pair,different,less,difference,apart] [--difficulty L] [--facts SHARE]\n"
     "      [--template FILE] [--seed S] [--count N] [--jobs J]",
     "N puzzles (1), each a random hidden solution with proposed clues, as JSON Lines; J threads (all cores); with any\n"
     "      of kinds, difficulty (1 to 5), facts (their share, 0.25) or template, puzzles of relational clues solved by the rules", Generate},
    {"solve", "FILE [--lang sl|en]", "each puzzle in FILE solved step by step by the rules, with sentences (Slovenian), as JSON Lines", Solve},
};

void Usage(std::ostream& err) {
    err << "usage: logicgrid-cli COMMAND ARGS...\n";
    for (const Command& c : commands) err << "  logicgrid-cli " << c.name << ' ' << c.usage << "\n      " << c.about << '\n';
}

} // namespace

bool ReadWholeFile(const std::string& path, std::string& text, std::ostream& err) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err << "logicgrid-cli: cannot open " << path << ": " << std::strerror(errno) << '\n';
        return false;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        err << "logicgrid-cli: cannot read " << path << '\n';
        return false;
    }
    text = bytes.str();
    return true;
}

bool ReadPuzzleFile(const std::string& path, std::vector<engine::Puzzle>& puzzles, std::ostream& err) {
    std::string text;
    if (!ReadWholeFile(path, text, err)) return false;
    try {
        puzzles = files::ReadPuzzles(text);
    } catch (const files::PuzzleFileError& e) {
        err << "logicgrid-cli: " << path << ": " << e.what() << '\n';
        return false;
    }
    return true;
}

} // namespace cli

int main(int argc, char** argv) {
    if (argc < 2) {
        cli::Usage(std::cerr);
        return cli::ExitBadInput;
    }
    for (const cli::Command& c : cli::commands)
        if (std::strcmp(argv[1], c.name) == 0) return c.run({argv + 2, argv + argc}, std::cout, std::cerr);
    std::cerr << "logicgrid-cli: unknown command " << argv[1] << '\n';
    cli::Usage(std::cerr);
    return cli::ExitBadInput;
}
