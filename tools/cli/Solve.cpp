// solve FILE [--lang sl|en]: each puzzle solved by the explaining solver, one JSON line a puzzle
// with the clues and steps as sentences, the solution or the open cells, and the difficulty.
#include "Commands.h"

#include "Cp1250Utf8.h"
#include "Explain.h"
#include "Wording.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace cli {

namespace {

using Json = nlohmann::ordered_json;

Json PuzzleLine(std::size_t number, const engine::Puzzle& p, wording::Language language) {
    const explain::Explanation e = explain::Explain(p);
    const wording::Sentences sentences(p, language);
    Json line;
    line["puzzle"] = number;
    line["solved"] = e.solved;
    Json clues = Json::array();
    for (const engine::PuzzleClue& c : p.clues) clues.push_back(files::Cp1250ToUtf8(sentences.Clue(c)));
    line["clues"] = clues;
    Json steps = Json::array();
    for (const explain::Step& s : e.steps) {
        Json step;
        step["rule"] = explain::RuleName(s.rule);
        step["clues"] = s.clues;
        Json premises = Json::array();
        for (const explain::CellMark& c : s.premises) premises.push_back({c.col, c.row});
        step["premises"] = premises;
        Json cells = Json::array();
        for (const explain::CellMark& c : s.cells)
            cells.push_back({{"col", c.col}, {"row", c.row}, {"mark", c.mark == engine::Mark::Yes ? "DA" : "NE"}});
        step["cells"] = cells;
        step["text"] = files::Cp1250ToUtf8(sentences.Step(s));
        steps.push_back(step);
    }
    line["steps"] = steps;
    if (e.solved) {
        line["solution"] = e.solution;
    } else {
        Json open = Json::array();
        for (const engine::Cell& c : e.open) open.push_back({c.col, c.row});
        line["open"] = open;
    }
    Json rules = Json::object();
    for (int r = 0; r < explain::RuleCount; ++r)
        if (e.difficulty.uses[r]) rules[explain::RuleName(explain::Rule(r))] = e.difficulty.uses[r];
    line["difficulty"] = {{"level", e.difficulty.level}, {"steps", e.difficulty.steps}, {"rules", rules}};
    return line;
}

} // namespace

int Solve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    wording::Language language = wording::Language::Slovenian;
    const bool withLanguage = args.size() == 3 && args[1] == "--lang" && (args[2] == "sl" || args[2] == "en");
    if (args.size() != 1 && !withLanguage) {
        err << "usage: logicgrid-cli solve FILE [--lang sl|en]\n";
        return ExitBadInput;
    }
    if (withLanguage && args[2] == "en") language = wording::Language::English;
    std::vector<engine::Puzzle> puzzles;
    if (!ReadPuzzleFile(args[0], puzzles, err)) return ExitBadInput;
    bool allSolved = true;
    for (std::size_t n = 0; n < puzzles.size(); ++n) {
        const Json line = PuzzleLine(n + 1, puzzles[n], language);
        allSolved = allSolved && line["solved"].get<bool>();
        out << line.dump() << '\n';
    }
    return allSolved ? ExitOk : ExitNo;
}

} // namespace cli
