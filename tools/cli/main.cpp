// logicgrid-cli: the program's logic from the command line, without a window.
#include "Commands.h"

#include "files/PuzzleJson.h"
#include "files/ReadFile.h"

#include <cstring>
#include <iostream>

#include <malloc.h>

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

// Flushes out; false (with a message on err) when it could not take everything written to it.
bool Written(std::ostream& out, std::ostream& err) {
    out.flush();
    if (out) return true;
    err << "logicgrid-cli: cannot write the results to standard output\n";
    return false;
}

} // namespace

bool ReadWholeFile(const std::string& path, std::string& text, std::ostream& err) {
    const files::ReadFailure failure = files::ReadFileBounded(path, text);
    if (failure.error == files::ReadError::None) return true;
    err << "logicgrid-cli: cannot read " << path << ": " << files::Describe(failure) << '\n';
    return false;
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
    // One heap for all threads: each further heap of the C library reserves 64 MiB of address
    // space, so that under a limit on it (ulimit -v) a few of generate's threads would take it all.
    mallopt(M_ARENA_MAX, 1);
    if (argc < 2) {
        cli::Usage(std::cerr);
        return cli::ExitBadInput;
    }
    for (const cli::Command& c : cli::commands)
        if (std::strcmp(argv[1], c.name) == 0) {
            const int status = c.run({argv + 2, argv + argc}, std::cout, std::cerr);
            // Results that never reached standard output (a full disk, a closed pipe) are a failure.
            return cli::Written(std::cout, std::cerr) ? status : cli::ExitBadInput;
        }
    std::cerr << "logicgrid-cli: unknown command " << argv[1] << '\n';
    cli::Usage(std::cerr);
    return cli::ExitBadInput;
}
