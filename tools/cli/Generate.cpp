// generate --attributes A --records R [--kinds K,K,...] [--difficulty L] [--facts SHARE]
// [--template FILE] [--seed S] [--count N] [--jobs J]: N puzzles as JSON Lines in order. Without
// the options of relational clues, each is a random hidden solution with the cell clues that
// "predlagaj" proposes for it; with any of them, a puzzle of relational clues of the given kinds
// and level that the explaining solver solves, with its level and step count. The output depends
// on everything but J.
#include "Commands.h"

#include "generator/ClueGenerate.h"
#include "files/PuzzleJson.h"
#include "generator/RelationalGenerate.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>

namespace cli {

namespace {

bool ParseNumber(const std::string& text, long long low, long long high, long long& value) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end && value >= low && value <= high;
}

// The kinds' names as the puzzle file writes them.
const std::pair<const char*, engine::ClueKind> kindNames[] = {
    {"is", engine::ClueKind::Is},         {"not", engine::ClueKind::Not},   {"either", engine::ClueKind::Either},
    {"pair", engine::ClueKind::Pair},     {"different", engine::ClueKind::Different}, {"less", engine::ClueKind::Less},
    {"difference", engine::ClueKind::Difference}, {"apart", engine::ClueKind::Apart}};

std::optional<generator::KindSet> ParseKinds(const std::string& text) {
    generator::KindSet kinds = 0;
    std::istringstream list(text);
    std::string name;
    while (std::getline(list, name, ',')) {
        const auto* k = std::find_if(std::begin(kindNames), std::end(kindNames), [&](const auto& n) { return name == n.first; });
        if (k == std::end(kindNames)) return std::nullopt;
        kinds |= generator::KindBit(k->second);
    }
    if (kinds == 0 || text.empty() || text.back() == ',') return std::nullopt;
    return kinds;
}

std::optional<double> ParseShare(const std::string& text) {
    double share = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, share);
    if (error != std::errc() || at != end || !(share >= 0 && share <= 1)) return std::nullopt;
    return share;
}

// The template's shape: one puzzle without clues or solution. Empty with a message on err otherwise.
std::optional<engine::Puzzle> ReadTemplate(const std::string& path, std::ostream& err) {
    std::vector<engine::Puzzle> puzzles;
    if (!ReadPuzzleFile(path, puzzles, err)) return std::nullopt;
    const char* fault = puzzles.size() != 1          ? "a template holds exactly one puzzle"
                        : !puzzles[0].clues.empty()   ? "a template has no clues"
                        : !puzzles[0].solution.empty() ? "a template has no solution"
                                                      : nullptr;
    if (fault) {
        err << "logicgrid-cli: " << path << ": " << fault << '\n';
        return std::nullopt;
    }
    return puzzles[0];
}

// The line of a relational puzzle: the puzzle file's line with the level and the step count.
std::string RelationalLine(const generator::RelationalPuzzle& g) {
    std::string line = files::WritePuzzle(g.puzzle);
    line.pop_back(); // the object's closing brace
    return line + ",\"level\":" + std::to_string(g.level) + ",\"steps\":" + std::to_string(g.steps) + "}";
}

} // namespace

int Generate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto usage = [&err] {
        err << "usage: logicgrid-cli generate --attributes A --records R [--kinds is,not,either,pair,different,less,difference,apart]\n"
               "                             [--difficulty L] [--facts SHARE] [--template FILE] [--seed S] [--count N] [--jobs J]\n";
        return ExitBadInput;
    };
    const auto bad = [&err](const std::string& option, const std::string& takes, const std::string& value) {
        err << "logicgrid-cli: " << option << " takes " << takes << ", not " << value << '\n';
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
                        {"--jobs", 1, 1024, cores, false},
                        {"--difficulty", 1, 5, 0, false}};
    Option& attributes = options[0];
    Option& records = options[1];
    Option& difficulty = options[5];
    std::optional<generator::KindSet> kinds;
    std::optional<double> facts;
    std::optional<std::string> templatePath;
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) return usage();
        const std::string& value = args[i + 1];
        if (std::find(seen.begin(), seen.end(), args[i]) != seen.end()) {
            err << "logicgrid-cli: " << args[i] << " is given twice\n";
            return ExitBadInput;
        }
        seen.push_back(args[i]);
        if (args[i] == "--kinds") {
            if (!(kinds = ParseKinds(value))) {
                return bad("--kinds", "names from is, not, either, pair, different, less, difference, apart, separated by commas", value);
            }
            continue;
        }
        if (args[i] == "--facts") {
            if (!(facts = ParseShare(value))) return bad("--facts", "a share from 0 to 1", value);
            continue;
        }
        if (args[i] == "--template") {
            templatePath = value;
            continue;
        }
        Option* option = nullptr;
        for (Option& o : options)
            if (args[i] == o.name) option = &o;
        if (!option) return usage();
        if (!ParseNumber(value, option->low, option->high, option->value))
            return bad(option->name, "a whole number from " + std::to_string(option->low) + " to " + std::to_string(option->high), value);
        option->given = true;
    }
    const auto seed = static_cast<std::uint64_t>(options[2].value);
    const auto count = static_cast<int>(options[3].value);
    const auto jobs = static_cast<int>(options[4].value);
    const bool relational = kinds || facts || templatePath || difficulty.given;

    if (!relational) {
        if (!attributes.given || !records.given) return usage();
        generator::GeneratePuzzles(static_cast<int>(attributes.value), static_cast<int>(records.value), seed, count, jobs, {},
                                   [&out](const generator::GeneratedPuzzle& g) {
                                       // Out at once, so a reader of the output (or a kill) never
                                       // waits for a buffer to fill; no use going on once output fails.
                                       out << files::WritePuzzle(generator::ToPuzzle(g)) << '\n' << std::flush;
                                       return static_cast<bool>(out);
                                   });
        return ExitOk; // main reports output that failed
    }

    engine::Puzzle shape;
    if (templatePath) {
        const std::optional<engine::Puzzle> t = ReadTemplate(*templatePath, err);
        if (!t) return ExitBadInput;
        shape = *t;
        for (const Option* o : {&attributes, &records})
            if (o->given && o->value != (o == &attributes ? shape.attributes : shape.records)) {
                err << "logicgrid-cli: " << o->name << ' ' << o->value << " does not match the template's "
                    << (o == &attributes ? shape.attributes : shape.records) << '\n';
                return ExitBadInput;
            }
    } else {
        if (!attributes.given || !records.given) return usage();
        shape.attributes = static_cast<int>(attributes.value);
        shape.records = static_cast<int>(records.value);
    }
    generator::RelationalOptions wanted;
    wanted.level = difficulty.given ? static_cast<int>(difficulty.value) : 0;
    wanted.facts = facts.value_or(wanted.facts);
    const bool numbered = std::any_of(shape.numbers.begin(), shape.numbers.end(), [](const auto& n) { return !n.empty(); });
    if (kinds) {
        wanted.kinds = *kinds;
        if ((*kinds & generator::ComparisonKinds) && templatePath && !numbered) {
            err << "logicgrid-cli: less, difference and apart need an attribute with numbers, which the template does not give\n";
            return ExitBadInput;
        }
    } else if (templatePath && !numbered) {
        wanted.kinds &= static_cast<generator::KindSet>(~generator::ComparisonKinds);
    }
    if ((wanted.kinds & generator::ComparisonKinds) && !numbered) {
        // Without a template, the last attribute is the position, 1 to R.
        shape.numbers.assign(static_cast<std::size_t>(shape.attributes), {});
        for (int v = 1; v <= shape.records; ++v) shape.numbers.back().push_back(v);
    }
    generator::GenerateRelationalPuzzles(shape, seed, count, jobs, wanted, [&out](const generator::RelationalPuzzle& g) {
        out << RelationalLine(g) << '\n' << std::flush;
        return static_cast<bool>(out);
    });
    return ExitOk; // main reports output that failed
}

} // namespace cli
