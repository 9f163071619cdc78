// generate --attributes A --records R [--seed S] [--count N] [--jobs J]: N puzzles, each a random
// hidden solution with the clues that "predlagaj" proposes for it, as JSON Lines in order. The
// output depends on A, R, S and N only, not on J.
#include "Commands.h"

#include "generator/ClueGenerate.h"
#include "files/PuzzleJson.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <thread>

namespace cli {

namespace {

bool ParseNumber(const std::string& text, long long low, long long high, long long& value) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end && value >= low && value <= high;
}

} // namespace

int Generate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto usage = [&err] {
        err << "usage: logicgrid-cli generate --attributes A --records R [--seed S] [--count N] [--jobs J]\n";
        return ExitBadInput;
    };
    struct Option {
        const char* name;
        long long low, high, value;
        bool given;
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    Option options[] = {{"--attributes", engine::MinAttributes, engine::MaxAttributes, 0, false},
                        {"--records", engine::MinRecords, engine::MaxRecords, 0, false},
                        {"--seed", 0, 0x7FFFFFFFFFFFFFFFll, 1, false},
                        {"--count", 0, 100000000, 1, false},
                        {"--jobs", 1, 1024, cores, false}};
    for (std::size_t i = 0; i < args.size(); i += 2) {
        Option* option = nullptr;
        for (Option& o : options)
            if (args[i] == o.name) option = &o;
        if (!option || i + 1 >= args.size()) return usage();
        if (option->given) {
            err << "logicgrid-cli: " << option->name << " is given twice\n";
            return ExitBadInput;
        }
        if (!ParseNumber(args[i + 1], option->low, option->high, option->value)) {
            err << "logicgrid-cli: " << option->name << " takes a whole number from " << option->low << " to "
                << option->high << ", not " << args[i + 1] << '\n';
            return ExitBadInput;
        }
        option->given = true;
    }
    if (!options[0].given || !options[1].given) return usage();

    generator::GeneratePuzzles(static_cast<int>(options[0].value), static_cast<int>(options[1].value),
                               static_cast<std::uint64_t>(options[2].value), static_cast<int>(options[3].value),
                               static_cast<int>(options[4].value), {},
                               [&out](const generator::GeneratedPuzzle& g) {
                                   // Out at once, so a reader of the output (or a kill) never waits
                                   // for a buffer to fill; no use going on once output fails.
                                   out << files::WritePuzzle(generator::ToPuzzle(g)) << '\n' << std::flush;
                                   return static_cast<bool>(out);
                               });
    return ExitOk; // main reports output that failed
}

} // namespace cli
