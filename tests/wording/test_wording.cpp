// The sentences: the worked puzzle's clues and every step of its solution in both languages,
// each read and checked by hand against the solution worked out in worked_puzzle.h; the names of
// values, the units of numbers and every clue kind's sentence with attribute names.
#include "files/Cp1250Utf8.h"
#include "explain/Explain.h"
#include "wording/Wording.h"
#include "../explain/worked_puzzle.h"

#include <gtest/gtest.h>

using namespace explain_test;
using wording::Language;

namespace {

// The wording code answers in code page 1250, while the expected sentences in this source are
// UTF-8, so a sentence goes through here before it is compared. Plain ASCII text comes out the
// same either way; a word such as "možnost" would differ in its bytes without this step.
std::string Utf8(const std::string& cp1250) { return files::Cp1250ToUtf8(cp1250); }

// One row stands for one step, and its place in the table is the step's number less one. A row
// holds no step number of its own, so a row put in or taken out shifts what all later rows are
// compared with.
struct Expected {
    // The short name that explain::RuleName gives for the step's rule, compared letter by letter;
    // it is not part of the sentence.
    const char* rule;
    // The whole sentence in UTF-8, with the clue number counted from 1 and the closing full stop.
    const char* text;
};

// The steps of the worked puzzle, as a person would write them in the margin.
const Expected englishSteps[] = {
    {"given", "Clue 5: Cene and $24 belong together."},
    {"pair-not", "Clue 1: Ana and $27 do not belong together."},
    {"elimination", "Cene and $24 belong together, so $24 belongs with none of Ana, Bor or Dora; Cene belongs with none of $25, $26 or $27."},
    {"either", "Clue 3: Dora belongs with neither port nor shiraz."},
    {"pair", "Clue 1, given that $27 belongs with neither Ana nor Cene; Dora belongs with neither port nor shiraz, shows: Bor and $27 belong together."},
    {"elimination", "Bor and $27 belong together, so Bor belongs with neither $25 nor $26; Dora and $27 do not belong together."},
    {"pair", "Clue 1, given that Bor and $27 belong together, shows: Cene belongs with neither port nor shiraz."},
    {"transitivity", "Cene and $24 belong together; Cene belongs with neither port nor shiraz; so $24 belongs with neither port nor shiraz."},
    {"pair", "Clue 1: merlot belongs with neither Ana nor $27; zinfandel belongs with neither Ana nor $27."},
    {"transitivity", "Bor and $27 belong together; $27 belongs with neither merlot nor zinfandel; so Bor belongs with neither merlot nor zinfandel."},
    {"less", "Clue 4, given that Dora belongs with neither $24 nor $27, shows: merlot belongs with neither Dora nor $26."},
    {"only-option", "Dora belongs with none of merlot, port or shiraz, so Dora and zinfandel belong together (the only option left)."},
    {"elimination", "Dora and zinfandel belong together, so Cene and zinfandel do not belong together."},
    {"only-option", "Cene belongs with none of port, shiraz or zinfandel, so Cene and merlot belong together (the only option left)."},
    {"transitivity", "Cene and merlot belong together; Cene and $24 belong together; so merlot and $24 belong together."},
    {"elimination", "merlot and $24 belong together, so merlot and $25 do not belong together; zinfandel and $24 do not belong together."},
    {"apart", "Clue 2, given that Cene and $24 belong together, shows: port and $25 belong together."},
    {"elimination", "port and $25 belong together, so port belongs with neither $26 nor $27; $25 belongs with neither shiraz nor zinfandel."},
    {"only-option", "zinfandel belongs with none of $24, $25 or $27, so zinfandel and $26 belong together (the only option left)."},
    {"elimination", "zinfandel and $26 belong together, so shiraz and $26 do not belong together."},
    {"only-option", "shiraz belongs with none of $24, $25 or $26, so shiraz and $27 belong together (the only option left)."},
    {"transitivity", "Dora and zinfandel belong together; zinfandel and $26 belong together; so Dora and $26 belong together."},
    {"elimination", "Dora and $26 belong together, so Ana and $26 do not belong together; Dora and $25 do not belong together."},
    {"only-option", "Ana belongs with none of $24, $26 or $27, so Ana and $25 belong together (the only option left)."},
    {"transitivity", "Ana and $25 belong together; port and $25 belong together; so Ana and port belong together."},
    {"elimination", "Ana and port belong together, so Bor and port do not belong together; Ana and shiraz do not belong together."},
    {"only-option", "Bor belongs with none of merlot, port or zinfandel, so Bor and shiraz belong together (the only option left)."},
};
// Row for row the same steps as in the English table; a change to the solving order has to be made
// in both. Two values ruled out are joined by "ne z vrednostjo ... ne z vrednostjo", three by "z
// nobeno od vrednosti". The "less" row can be followed by hand: Dora is neither $24 nor $27, so at
// most $26, and merlot, being less, cannot be $26; nor can Dora be merlot.
const Expected slovenianSteps[] = {
    {"given", "Pogoj 5: Cene in $24 spadata skupaj."},
    {"pair-not", "Pogoj 1: Ana in $27 ne spadata skupaj."},
    {"elimination", "Cene in $24 spadata skupaj, zato $24 ne spada skupaj z nobeno od vrednosti Ana, Bor ali Dora; Cene ne spada skupaj z nobeno od vrednosti $25, $26 ali $27."},
    {"either", "Pogoj 3: Dora ne spada skupaj ne z vrednostjo port ne z vrednostjo shiraz."},
    {"pair", "Iz pogoja 1 in iz tega, da $27 ne spada skupaj ne z vrednostjo Ana ne z vrednostjo Cene; Dora ne spada skupaj ne z vrednostjo port ne z vrednostjo shiraz, sledi: Bor in $27 spadata skupaj."},
    {"elimination", "Bor in $27 spadata skupaj, zato Bor ne spada skupaj ne z vrednostjo $25 ne z vrednostjo $26; Dora in $27 ne spadata skupaj."},
    {"pair", "Iz pogoja 1 in iz tega, da Bor in $27 spadata skupaj, sledi: Cene ne spada skupaj ne z vrednostjo port ne z vrednostjo shiraz."},
    {"transitivity", "Cene in $24 spadata skupaj; Cene ne spada skupaj ne z vrednostjo port ne z vrednostjo shiraz; zato $24 ne spada skupaj ne z vrednostjo port ne z vrednostjo shiraz."},
    {"pair", "Pogoj 1: merlot ne spada skupaj ne z vrednostjo Ana ne z vrednostjo $27; zinfandel ne spada skupaj ne z vrednostjo Ana ne z vrednostjo $27."},
    {"transitivity", "Bor in $27 spadata skupaj; $27 ne spada skupaj ne z vrednostjo merlot ne z vrednostjo zinfandel; zato Bor ne spada skupaj ne z vrednostjo merlot ne z vrednostjo zinfandel."},
    {"less", "Iz pogoja 4 in iz tega, da Dora ne spada skupaj ne z vrednostjo $24 ne z vrednostjo $27, sledi: merlot ne spada skupaj ne z vrednostjo Dora ne z vrednostjo $26."},
    {"only-option", "Dora ne spada skupaj z nobeno od vrednosti merlot, port ali shiraz, zato Dora in zinfandel spadata skupaj (edina možnost, ki ostane)."},
    {"elimination", "Dora in zinfandel spadata skupaj, zato Cene in zinfandel ne spadata skupaj."},
    {"only-option", "Cene ne spada skupaj z nobeno od vrednosti port, shiraz ali zinfandel, zato Cene in merlot spadata skupaj (edina možnost, ki ostane)."},
    {"transitivity", "Cene in merlot spadata skupaj; Cene in $24 spadata skupaj; zato merlot in $24 spadata skupaj."},
    {"elimination", "merlot in $24 spadata skupaj, zato merlot in $25 ne spadata skupaj; zinfandel in $24 ne spadata skupaj."},
    {"apart", "Iz pogoja 2 in iz tega, da Cene in $24 spadata skupaj, sledi: port in $25 spadata skupaj."},
    {"elimination", "port in $25 spadata skupaj, zato port ne spada skupaj ne z vrednostjo $26 ne z vrednostjo $27; $25 ne spada skupaj ne z vrednostjo shiraz ne z vrednostjo zinfandel."},
    {"only-option", "zinfandel ne spada skupaj z nobeno od vrednosti $24, $25 ali $27, zato zinfandel in $26 spadata skupaj (edina možnost, ki ostane)."},
    {"elimination", "zinfandel in $26 spadata skupaj, zato shiraz in $26 ne spadata skupaj."},
    {"only-option", "shiraz ne spada skupaj z nobeno od vrednosti $24, $25 ali $26, zato shiraz in $27 spadata skupaj (edina možnost, ki ostane)."},
    {"transitivity", "Dora in zinfandel spadata skupaj; zinfandel in $26 spadata skupaj; zato Dora in $26 spadata skupaj."},
    {"elimination", "Dora in $26 spadata skupaj, zato Ana in $26 ne spadata skupaj; Dora in $25 ne spadata skupaj."},
    {"only-option", "Ana ne spada skupaj z nobeno od vrednosti $24, $26 ali $27, zato Ana in $25 spadata skupaj (edina možnost, ki ostane)."},
    {"transitivity", "Ana in $25 spadata skupaj; port in $25 spadata skupaj; zato Ana in port spadata skupaj."},
    {"elimination", "Ana in port spadata skupaj, zato Bor in port ne spadata skupaj; Ana in shiraz ne spadata skupaj."},
    {"only-option", "Bor ne spada skupaj z nobeno od vrednosti merlot, port ali zinfandel, zato Bor in shiraz spadata skupaj (edina možnost, ki ostane)."},
};

} // namespace

// Checks the clues' sentences on their own, without the solver, so that a failure here points at
// the wording of clues and not at the order of steps.
TEST(Wording, WorkedPuzzleClues) {
    const engine::Puzzle p = WorkedPuzzle();
    // In the order of the puzzle's clues, because the loop below picks a sentence by the clue's
    // index; a clue added to the worked puzzle needs its sentence here and in the Slovenian list.
    // Index 4 is what the steps call clue 5: "Cene and $24 belong together."
    const char* english[] = {
        "Of Ana and $27, one belongs with port and the other with shiraz.",
        "Of $24, $25, $26 and $27, the one with port and the one with Cene differ by $1.",
        "Dora belongs with either zinfandel or merlot.",
        "Of $24, $25, $26 and $27, the one with merlot is less than the one with Dora.",
        "Cene and $24 belong together.",
    };
    // The same five clues in the same order. The last sentence comes back in the first row of
    // slovenianSteps with "Pogoj 5: " before it, so a change to how this kind of clue is worded
    // touches both places.
    const char* slovenian[] = {
        "Od vrednosti Ana in $27 spada ena skupaj z vrednostjo port, druga pa z vrednostjo shiraz.",
        "Med vrednostmi $24, $25, $26 in $27 se tisti, ki spadata skupaj z vrednostma port in Cene, razlikujeta za $1.",
        "Dora spada skupaj bodisi z vrednostjo zinfandel bodisi z vrednostjo merlot.",
        "Med vrednostmi $24, $25, $26 in $27: tista, ki spada skupaj z vrednostjo merlot, je manjša kot tista, ki spada skupaj z vrednostjo Dora.",
        "Cene in $24 spadata skupaj.",
    };
    // A clue names its values by attribute and index, so the labels in the sentences come from the
    // puzzle given here. The language is fixed for each object, hence one for each.
    const wording::Sentences inEnglish(p, Language::English), inSlovenian(p, Language::Slovenian);
    for (std::size_t i = 0; i < p.clues.size(); ++i) {
        EXPECT_EQ(Utf8(inEnglish.Clue(p.clues[i])), english[i]);
        EXPECT_EQ(Utf8(inSlovenian.Clue(p.clues[i])), slovenian[i]);
    }
}

// Pins the course of the solution as well as its wording: if the explainer tries its rules in
// another order, the rows no longer match even though the puzzle is still solved and each sentence
// is still true.
TEST(Wording, WorkedPuzzleSteps) {
    const engine::Puzzle p = WorkedPuzzle();
    const explain::Explanation e = explain::Explain(p);
    // Stops at once when the explanation does not reach the solution, since comparing a partial
    // list of steps would only add noise.
    ASSERT_TRUE(e.solved);
    // Both size checks must be fatal: the loop uses one index for the steps and the two tables,
    // and with equal sizes it cannot run past the end of either table.
    ASSERT_EQ(e.steps.size(), std::size(englishSteps));
    ASSERT_EQ(e.steps.size(), std::size(slovenianSteps));
    const wording::Sentences inEnglish(p, Language::English), inSlovenian(p, Language::Slovenian);
    for (std::size_t i = 0; i < e.steps.size(); ++i) {
        // Adds the step's number, counted from 1 as a reader counts the rows, to the message of a
        // check that fails in this turn of the loop.
        SCOPED_TRACE("step " + std::to_string(i + 1));
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(explain::RuleName(e.steps[i].rule), englishSteps[i].rule);
        EXPECT_EQ(Utf8(inEnglish.Step(e.steps[i])), englishSteps[i].text);
        EXPECT_EQ(Utf8(inSlovenian.Step(e.steps[i])), slovenianSteps[i].text);
    }
}

// Every kind with attribute names, a unit that follows the number, numbers without a unit, bare
// numbers and labels that two attributes share (named with their attribute), no labels at all.
TEST(Wording, KindsNamesAndUnits) {
    // Four attributes of three values, chosen so that the label "1" stands in both mesto and
    // barva. A value is written as {attribute, index}, both from 0: {3, 2} is the "1" of barva,
    // {2, 1} is "25 let".
    engine::Puzzle p;
    p.attributes = 4;
    p.records = 3;
    // The literal is cut after \xe8 because a hex escape takes in every hex digit that follows,
    // and the next letter, "a", is one.
    p.labels = {{"Ana", "Bor", "Cene"}, {"1", "2", "3"}, {"20 let", "25 let", "30 let"}, {"rde\xe8" "a", "modra", "1"}}; // code page 1250: rdeča
    p.names = {"ime", "mesto", "starost", "barva"};
    // One list for each attribute, empty where the values are not numbers. The comparing clues
    // below name attribute 2 (20, 25, 30) or attribute 1 (1, 2, 3), which have them.
    p.numbers = {{}, {1, 2, 3}, {20, 25, 30}, {}};
    const struct {
        // For the comparing kinds, the argument after the places is the attribute compared and the
        // last one the amount. In the Difference row the amount is -10 in attribute 2: rdeča's
        // starost is Cene's less 10, and the sentence says "10 let less" without the minus sign.
        // In the Less row {2, 1} is itself a value of the compared attribute, so it stands as "25
        // let" and not as "the starost of" something.
        PuzzleClue clue;
        const char* english;
        const char* slovenian;
    } cases[] = {
        {Make(ClueKind::Not, {{0, 0}, {3, 2}}), "Ana and 1 (barva) do not belong together.", "Ana in 1 (barva) ne spadata skupaj."},
        {Make(ClueKind::Either, {{0, 1}, {3, 0}, {3, 1}, {2, 0}}), "Bor belongs with exactly one of rdeča, modra or 20 let.",
         "Bor spada skupaj z natanko eno od vrednosti rdeča, modra ali 20 let."},
        {Make(ClueKind::Different, {{0, 0}, {1, 1}, {3, 0}}), "No two of Ana, 2 (mesto) and rdeča belong together.",
         "Nobeni dve od vrednosti Ana, 2 (mesto) in rdeča ne spadata skupaj."},
        {Make(ClueKind::Less, {{0, 0}, {2, 1}}, 2), "The starost of Ana is less than 25 let.",
         "Vrednost lastnosti starost pri vrednosti Ana je manjša kot vrednost 25 let."},
        {Make(ClueKind::Difference, {{3, 0}, {0, 2}}, 2, -10), "The starost of rdeča is 10 let less than the starost of Cene.",
         "Vrednost lastnosti starost pri vrednosti rdeča je za 10 let manjša kot vrednost lastnosti starost pri vrednosti Cene."},
        {Make(ClueKind::Apart, {{0, 0}, {0, 1}}, 1, 2), "The mesto of Ana and the mesto of Bor differ by 2.",
         "Vrednost lastnosti mesto pri vrednosti Ana in vrednost lastnosti mesto pri vrednosti Bor se razlikujeta za 2."},
    };
    // This puzzle has attribute names, so a comparison reads "The starost of Ana"; the puzzles
    // without names list the values instead, as in "Of $24, $25, $26 and $27, the one with ...".
    const wording::Sentences inEnglish(p, Language::English), inSlovenian(p, Language::Slovenian);
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8(inEnglish.Clue(c.clue)), c.english);
        EXPECT_EQ(Utf8(inSlovenian.Clue(c.clue)), c.slovenian);
    }
    // A unit takes the form its amount asks for.
    engine::Puzzle ages;
    ages.attributes = 2;
    ages.records = 3;
    // The labels show only the form "let", so the other forms expected below cannot be copied from
    // them.
    ages.labels = {{"Ana", "Bor", "Cene"}, {"20 let", "21 let", "23 let"}};
    ages.numbers = {{}, {20, 21, 23}};
    const struct {
        // Slovenian goes by the last two digits: 101 takes "leto" as 1 does, while 11 takes "let"
        // and not the form of 1. Amounts larger than any gap between the values are fine here,
        // since only the sentence is made and nothing is solved.
        std::int64_t amount;
        const char* slovenian;
    } forms[] = {{1, "za 1 leto"}, {2, "za 2 leti"}, {3, "za 3 leta"}, {5, "za 5 let"}, {101, "za 101 leto"}, {11, "za 11 let"}};
    // Looks for the amount with its unit inside the sentence, as the rest of the wording is the
    // same for all the rows.
    for (const auto& f : forms)
        EXPECT_NE(Utf8(wording::Sentences(ages, Language::Slovenian).Clue(Make(ClueKind::Apart, {{0, 0}, {0, 1}}, 1, f.amount)))
                      .find(f.slovenian),
                  std::string::npos)
            << f.slovenian;
    // The numbers 20, 21 and 23 stay and still fit the new labels. With an amount of 1 the unit
    // must become "year", though each label says "years".
    ages.labels[1] = {"20 years", "21 years", "23 years"};
    EXPECT_EQ(Utf8(wording::Sentences(ages, Language::English).Clue(Make(ClueKind::Difference, {{0, 0}, {0, 1}}, 1, 1))),
              "Of 20 years, 21 years and 23 years, the one with Ana is 1 year more than the one with Bor.");
    // A time of day is no unit: an amount of hours stays a bare number.
    engine::Puzzle party;
    party.attributes = 2;
    party.records = 3;
    party.labels = {{"Eva", "Filip", "Gaja"}, {"6 pm", "7 pm", "8 pm"}};
    party.names = {"guest", "arrival"};
    // The hours as the labels show them. "pm" follows its number just as "let" does, so without an
    // exception the sentence would say "2 pm more".
    party.numbers = {{}, {6, 7, 8}};
    EXPECT_EQ(Utf8(wording::Sentences(party, Language::English).Clue(Make(ClueKind::Difference, {{0, 0}, {0, 1}}, 1, 2))),
              "The arrival of Eva is 2 more than the arrival of Filip.");
    // Nor is a word before the number, which names the value, or an ordinal's ending; a sign
    // before it is ("$2 more").
    const struct {
        // Labels and name are in code page 1250 as the puzzle holds them, the two sentences in
        // UTF-8. The literals are cut after \x9A for the same reason as above: the "a" would be
        // read as part of the escape.
        std::vector<std::string> labels;
        const char* name;
        const char* english;
        const char* slovenian;
    } around[] = {
        {{"hi\x9A" "a 3", "hi\x9A" "a 4", "hi\x9A" "a 5"}, "hi\x9A" "a", "The hiša of Eva is 2 more than the hiša of Filip.",
         "Vrednost lastnosti hiša pri vrednosti Eva je za 2 večja kot vrednost lastnosti hiša pri vrednosti Filip."},
        {{"3th", "4th", "5th"}, "place", "The place of Eva is 2 more than the place of Filip.",
         "Vrednost lastnosti place pri vrednosti Eva je za 2 večja kot vrednost lastnosti place pri vrednosti Filip."},
        {{"3.", "4.", "5."}, "mesto", "The mesto of Eva is 2 more than the mesto of Filip.",
         "Vrednost lastnosti mesto pri vrednosti Eva je za 2 večja kot vrednost lastnosti mesto pri vrednosti Filip."},
        {{"$3", "$4", "$5"}, "price", "The price of Eva is $2 more than the price of Filip.",
         "Vrednost lastnosti price pri vrednosti Eva je za $2 večja kot vrednost lastnosti price pri vrednosti Filip."},
    };
    // Reuses the party puzzle and replaces its second attribute for each row. Labels, name and
    // numbers have to change together, or the numbers 6, 7, 8 would stand beside labels that show
    // 3, 4, 5.
    for (const auto& a : around) {
        party.labels[1] = a.labels;
        party.names[1] = a.name;
        party.numbers = {{}, {3, 4, 5}};
        // Attribute 1 and amount 2: Eva's value is Filip's plus 2, so a positive amount reads
        // "more".
        const engine::PuzzleClue clue = Make(ClueKind::Difference, {{0, 0}, {0, 1}}, 1, 2);
        // The Sentences object is made anew in each turn, after the puzzle has been changed, so it
        // speaks of this row's labels.
        EXPECT_EQ(Utf8(wording::Sentences(party, Language::English).Clue(clue)), a.english);
        EXPECT_EQ(Utf8(wording::Sentences(party, Language::Slovenian).Clue(clue)), a.slovenian);
    }
    // One record: the one cell is the only option, with nothing ruled out before it.
    engine::Puzzle one;
    // No clues are needed: two attributes with one value each leave a single cell, which must be a
    // match.
    one.attributes = 2;
    one.records = 1;
    one.labels = {{"Ana"}, {"port"}};
    const explain::Explanation e = explain::Explain(one);
    // Fatal, because the next lines read steps[0]. With no earlier marks to give as grounds, the
    // sentence drops the "so" part and says "the only option", not "the only option left".
    ASSERT_EQ(e.steps.size(), 1u);
    EXPECT_EQ(Utf8(wording::Sentences(one, Language::English).Step(e.steps[0])), "Ana and port belong together (the only option).");
    EXPECT_EQ(Utf8(wording::Sentences(one, Language::Slovenian).Step(e.steps[0])), "Ana in port spadata skupaj (edina možnost).");
    // Without labels or names, a value is its number within its attribute.
    engine::Puzzle bare;
    // Sizes alone, with no labels, names or numbers. Both indexes are shown counted from 1, so {2,
    // 1} becomes value 2 of attribute 3.
    bare.attributes = 3;
    bare.records = 3;
    EXPECT_EQ(Utf8(wording::Sentences(bare, Language::English).Name({2, 1})), "2 (attribute 3)");
    EXPECT_EQ(Utf8(wording::Sentences(bare, Language::Slovenian).Name({2, 1})), "2 (lastnost 3)");
    // Without labels, a value of an attribute with numbers is its number, said once in a list.
    bare.numbers = {{}, {}, {10, 20, 30}};
    // The number now takes the place of the counted index: numbers[2][1] is 20. The attribute is
    // still added, since a bare number does not tell where it belongs.
    EXPECT_EQ(Utf8(wording::Sentences(bare, Language::English).Name({2, 1})), "20 (attribute 3)");
    // Compares attribute 2 with an amount of 10. The two places are in attribute 0, which has no
    // numbers, so they keep their counted names 1 and 2, while the list shows 10, 20 and 30
    // without repeating them in brackets.
    engine::PuzzleClue more{engine::ClueKind::Difference, {}, {{0, 0}, {0, 1}}, 2, 10};
    EXPECT_EQ(Utf8(wording::Sentences(bare, Language::English).Clue(more)),
              "Of 10 (attribute 3), 20 (attribute 3) and 30 (attribute 3), the one with 1 (attribute 1) is 10 more than "
              "the one with 2 (attribute 1).");
}

// A step of the grid through a third attribute, and a comparison whose labels do not show their
// numbers (the numbers are added to the list).
TEST(Wording, CrossReferenceAndHiddenNumbers) {
    // The labels of the third attribute are words without digits, so their order can be seen only
    // from the numbers 8, 12 and 18. The puzzle has no clues: the step below rests on the marks
    // alone.
    engine::Puzzle p;
    p.attributes = 3;
    p.records = 3;
    p.labels = {{"Ana", "Bor", "Cene"}, {"merlot", "port", "shiraz"}, {"zgodaj", "opoldne", "pozno"}};
    p.numbers = {{}, {}, {8, 12, 18}};
    explain::Grid g(3, 3);
    // These three marks leave Ana and shiraz nothing in common: zgodaj and opoldne are out for
    // Ana, pozno is out for shiraz. Take one away and a shared option remains, so the rule could
    // no longer part the two.
    g.Set({0, 0}, {2, 0}, engine::Mark::No);
    g.Set({0, 0}, {2, 1}, engine::Mark::No);
    g.Set({1, 2}, {2, 2}, engine::Mark::No);
    explain::Step step;
    bool contradiction = false;
    // Asks for this one rule directly instead of running the whole explanation, where another rule
    // might act first. The step is filled in by the call, so the check is fatal: without a find
    // there is nothing to word.
    ASSERT_TRUE(explain::FindStep(p, g, explain::Rule::CrossReference, step, contradiction));
    // The two marks of Ana are drawn together into one "neither ... nor", the single one of shiraz
    // gets its own clause, and the list of options follows the order of the attribute's values.
    EXPECT_EQ(Utf8(wording::Sentences(p, Language::English).Step(step)),
              "Ana belongs with neither zgodaj nor opoldne; shiraz and pozno do not belong together; so Ana and shiraz have "
              "none of zgodaj, opoldne or pozno left in common, and Ana and shiraz do not belong together.");
    EXPECT_EQ(Utf8(wording::Sentences(p, Language::Slovenian).Step(step)),
              "Ana ne spada skupaj ne z vrednostjo zgodaj ne z vrednostjo opoldne; shiraz in pozno ne spadata skupaj; zato Ana "
              "in shiraz nimata več nobene skupne možnosti med vrednostmi zgodaj, opoldne in pozno, torej Ana in shiraz ne spadata "
              "skupaj.");
    // Place {0, 0} is Ana and {1, 1} is port, compared in attribute 2. Labels such as "$24"
    // already show their number and get no brackets; here a reader could not tell what "less"
    // means without them.
    EXPECT_EQ(Utf8(wording::Sentences(p, Language::English).Clue(Make(ClueKind::Less, {{0, 0}, {1, 1}}, 2))),
              "Of zgodaj (8), opoldne (12) and pozno (18), the one with Ana is less than the one with port.");
}
