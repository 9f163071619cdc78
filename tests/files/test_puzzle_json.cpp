// The puzzle file: what is written reads back the same, and every kind of bad input is refused
// with the line at fault.
#include "files/Cp1250Utf8.h"
#include "files/PuzzleJson.h"

#include <gtest/gtest.h>

using engine::Mark;
using engine::Puzzle;

namespace {

// Builds the puzzle that the documented example and the exact version 1 text further down both
// spell out, so a change to any value here must be made in those two literals as well.
Puzzle Sample() {
    Puzzle p;
    p.attributes = 3;
    p.records = 4;
    // The outer list has one entry for each attribute and the inner one an entry for each record,
    // so the sizes must stay 3 and 4 to match the counts above.
    p.labels = {{"Ana", "Bor", "Cene", "Dora"}, {"a", "b", "c", "d"}, {"1", "2", "3", "4"}};
    // Columns and rows count from 1. With 4 records, columns 1 to 4 belong to one block and 5 to 8
    // to the next, so these three cells touch a second column block (5,2) and a second row block
    // (1,8) as well as the first.
    for (engine::Clue c : {engine::Clue{3, 1, Mark::Yes}, engine::Clue{5, 2, Mark::No}, engine::Clue{1, 8, Mark::No}})
        p.clues.push_back(engine::PuzzleClue::FromCell(c));
    // Each record holds one value index for each attribute, and the records stand in order of
    // attribute 0 (0, 1, 2, 3). The reader returns them in that order, so another order here would
    // fail the comparison with a puzzle that was read.
    p.solution = {{0, 2, 1}, {1, 0, 3}, {2, 3, 0}, {3, 1, 2}};
    return p;
}

// Compares field by field with EXPECT rather than ASSERT, so one run shows all the fields that
// differ. A field that is not listed here can be lost on the way through the file without a test
// noticing, so a new field of Puzzle needs its line. A failure is reported at the line in this
// helper, not at the caller's.
void ExpectSame(const Puzzle& a, const Puzzle& b) {
    EXPECT_EQ(a.attributes, b.attributes);
    EXPECT_EQ(a.records, b.records);
    EXPECT_EQ(a.labels, b.labels);
    EXPECT_EQ(a.names, b.names);
    EXPECT_EQ(a.numbers, b.numbers);
    EXPECT_EQ(a.clues, b.clues);
    EXPECT_EQ(a.solution, b.solution);
}

// Takes the whole path from puzzle to text and back, first with one puzzle on a line and then with
// two puzzles in one text.
TEST(PuzzleJson, WrittenPuzzlesReadBack) {
    // A copy that the loop below changes. Because 3 and 4 have no common factor, b % 3 and b % 4
    // together reach all 12 labels, and each gets 21 or 22 extra bytes. Byte 34, the quote, goes
    // to labels[1][2] (34 % 3 = 1, 34 % 4 = 2), and byte 92, the backslash, to labels[2][0].
    Puzzle p = Sample();
    // Every byte of the code page in the labels, the undefined ones and the controls included.
    for (int b = 0; b < 256; ++b) p.labels[b % 3][b % 4] += static_cast<char>(b);
    const std::string line = files::WritePuzzle(p);
    // Byte 10 is now inside labels[1][2], so this holds only if the writer escapes it. A raw line
    // end would break the form of one puzzle to a line and shift the line numbers in error
    // messages.
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const auto one = files::ReadPuzzles(line);
    // ASSERT, because one[0] on the next line must not be touched when the list is empty.
    ASSERT_EQ(one.size(), 1u);
    ExpectSame(one[0], p);

    // The smallest puzzle used here: two attributes, one record, and no labels, clues or solution.
    // It shows that the empty parts come back empty instead of being filled in or refused.
    Puzzle bare;
    bare.attributes = 2;
    bare.records = 1;
    // The empty line between the two puzzles must be skipped, neither counted as a puzzle nor
    // refused.
    const auto lines = files::ReadPuzzles(line + "\n\n" + files::WritePuzzle(bare) + "\n");
    ASSERT_EQ(lines.size(), 2u);
    ExpectSame(lines[1], bare);
}

// Reads a puzzle spread over several lines, with spaces and with the solution's records out of
// order, so the reader is not tied to the compact form that WritePuzzle gives.
TEST(PuzzleJson, ReadsTheDocumentedExample) {
    const std::string text = R"({
  "format": "logicgrid-puzzle",
  "version": 1,
  "attributes": 3,
  "records": 4,
  "labels": [["Ana","Bor","Cene","Dora"], ["a","b","c","d"], ["1","2","3","4"]],
  "clues": [{"col": 3, "row": 1, "mark": "DA"}, {"col": 5, "row": 2, "mark": "NE"}, {"col": 1, "row": 8, "mark": "NE"}],
  "solution": [[1,0,3],[0,2,1],[3,1,2],[2,3,0]],
  "count": 3
})";
    const auto read = files::ReadPuzzles(text);
    ASSERT_EQ(read.size(), 1u);
    ExpectSame(read[0], Sample()); // the records come back ordered by attribute 0

    // The same with a byte order mark and CR LF line ends; a fault still names its line.
    std::string windows = "\xEF\xBB\xBF";
    // Both branches are made into std::string because a conditional expression needs one common
    // type. Only the line feeds change; every other character is copied as it is.
    for (char c : text) windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ExpectSame(files::ReadPuzzles(windows).at(0), Sample());
    // The search text includes the quotes, hence the length 4. replace changes windows itself and
    // bad is a copy of the result, so the good text has to be read before this line.
    const std::string bad = windows.replace(windows.find("\"DA\""), 4, "\"JA\"");
    try {
        files::ReadPuzzles(bad);
        ADD_FAILURE() << "accepted";
    } catch (const files::PuzzleFileError& e) {
        EXPECT_EQ(e.line(), 7) << e.what();
    }
}

TEST(PuzzleJson, LabelsConvertBetweenTheCodePageAndUtf8) {
    std::string bytes;
    ASSERT_TRUE(files::Utf8ToCp1250("\xc4\x8d\xc5\xbe \xe2\x82\xac \xc2\x81", bytes)); // č ž € U+0081
    // Four characters of two or three bytes become one byte each: c4 8d gives e8, c5 be gives 9e,
    // e2 82 ac gives 80 and c2 81 gives 81. The code page has no character at 81, so it goes
    // through as the control U+0081, which is what lets any byte in a label survive the round
    // trip.
    EXPECT_EQ(bytes, "\xe8\x9e \x80 \x81");
    // Uses the bytes from the conversion above, so it must come before the refused calls, which
    // are handed the same string.
    EXPECT_EQ(files::Cp1250ToUtf8(bytes), "\xc4\x8d\xc5\xbe \xe2\x82\xac \xc2\x81");
    EXPECT_FALSE(files::Utf8ToCp1250("\xe4\xb8\xad", bytes)); // a character the code page lacks
    EXPECT_FALSE(files::Utf8ToCp1250("\xc4", bytes));         // cut short
    EXPECT_FALSE(files::Utf8ToCp1250("\xc0\xaf", bytes));     // overlong
}

// Version 2: names, numbers and a clue of every kind, as docs/puzzle-format.md shows them.
Puzzle Relational() {
    using engine::ClueKind;
    using engine::PuzzleClue;
    // Values are written {attribute, value}, both counted from 0. The last two members of a clue
    // are the attribute whose numbers are compared, -1 for the kinds that compare none, and the
    // amount. No solution is set, so the written text goes straight from the clues to the count.
    Puzzle p;
    p.attributes = 3;
    p.records = 4;
    p.labels = {{"Ana", "Bor", "Cene", "Dora"}, {"24 $", "25 $", "26 $", "27 $"}, {"shiraz", "port", "merlot", "rizling"}};
    p.names = {"ime", "cena", "vino \xe8rno"}; // č in code page 1250
    // Only attribute 1 has numbers, so each clue below that compares numbers names 1. An empty
    // inner list stands for an attribute without numbers and is written as null.
    p.numbers = {{}, {24, 25, 26, 27}, {}};
    // The values lie in one flat list whatever the kind, and their position gives them their role.
    // For the pair the first two are written as "first" and the last two as "second"; for the
    // either clue the first is "a" and the rest are "options". The apart clue takes two values of
    // one attribute, which an is or a not clue may not do.
    p.clues = {PuzzleClue{ClueKind::Pair, {}, {{0, 0}, {1, 1}, {2, 0}, {2, 1}}, -1, 0},
               PuzzleClue{ClueKind::Difference, {}, {{2, 1}, {0, 3}}, 1, 1},
               PuzzleClue{ClueKind::Either, {}, {{0, 1}, {1, 1}, {2, 3}}, -1, 0},
               PuzzleClue{ClueKind::Different, {}, {{0, 0}, {1, 2}, {2, 2}}, -1, 0},
               PuzzleClue{ClueKind::Is, {}, {{0, 2}, {2, 2}}, -1, 0},
               PuzzleClue{ClueKind::Not, {}, {{1, 0}, {2, 3}}, -1, 0},
               PuzzleClue{ClueKind::Less, {}, {{0, 3}, {2, 0}}, 1, 0},
               PuzzleClue{ClueKind::Apart, {}, {{0, 0}, {0, 1}}, 1, 2},
               PuzzleClue::FromCell({3, 1, Mark::Yes})};
    return p;
}

// One clue alone, as the work files and the driver's dumps write it: each kind as an element of
// "clues", read back against the puzzle's counts and numbers, and refused where it does not fit.
TEST(PuzzleJson, OneClueWritesAndReadsAsInTheFile) {
    const Puzzle p = Relational();
    // Index 1 is the difference clue and back() the cell clue, so these lines depend on the order
    // of the list in Relational. A cell clue is written without a "kind" field.
    EXPECT_EQ(files::WriteClue(p.clues[1]), R"({"kind":"difference","a":[2,1],"b":[0,3],"by":1,"amount":1})");
    EXPECT_EQ(files::WriteClue(p.clues.back()), R"({"col":3,"row":1,"mark":"DA"})");
    // The puzzle is passed along because a clue alone carries no counts or numbers to check its
    // values against.
    for (const engine::PuzzleClue& c : p.clues) EXPECT_EQ(files::ReadClue(p, files::WriteClue(c)), c);
    // The last three fail for other reasons than the puzzle's sizes: a kind that does not exist,
    // JSON that is cut short, and valid JSON that is not an object.
    for (const char* bad : {R"({"kind":"less","a":[0,3],"b":[2,0],"by":2})", // attribute 2 has no numbers
                            R"({"kind":"is","a":[0,4],"b":[1,0]})",          // no fifth value
                            R"({"col":9,"row":9,"mark":"NE"})",              // outside the triangle
                            R"({"kind":"sooner"})", "[1, 2", "7"})
        EXPECT_THROW(files::ReadClue(p, bad), files::PuzzleFileError) << bad;
}

TEST(PuzzleJson, Version2ReadsBackAndVersion1StaysVersion1) {
    const Puzzle p = Relational();
    const std::string line = files::WritePuzzle(p);
    // Compared as exact text, so the order of the fields and the lack of spaces are fixed too. The
    // label byte e8 comes out as the UTF-8 character, and the count 9 is the number of clues, the
    // cell clue included.
    EXPECT_EQ(line,
              R"({"format":"logicgrid-puzzle","version":2,"attributes":3,"records":4,"names":["ime","cena","vino črno"],)"
              R"("labels":[["Ana","Bor","Cene","Dora"],["24 $","25 $","26 $","27 $"],["shiraz","port","merlot","rizling"]],)"
              R"("numbers":[null,[24,25,26,27],null],"clues":[)"
              R"({"kind":"pair","first":[[0,0],[1,1]],"second":[[2,0],[2,1]]},)"
              R"({"kind":"difference","a":[2,1],"b":[0,3],"by":1,"amount":1},)"
              R"({"kind":"either","a":[0,1],"options":[[1,1],[2,3]]},)"
              R"({"kind":"different","values":[[0,0],[1,2],[2,2]]},)"
              R"({"kind":"is","a":[0,2],"b":[2,2]},{"kind":"not","a":[1,0],"b":[2,3]},)"
              R"({"kind":"less","a":[0,3],"b":[2,0],"by":1},{"kind":"apart","a":[0,0],"b":[0,1],"by":1,"amount":2},)"
              R"({"col":3,"row":1,"mark":"DA"}],"count":9})");
    const auto read = files::ReadPuzzles(line);
    ASSERT_EQ(read.size(), 1u);
    ExpectSame(read[0], p);
    // Writing what was read gives the same bytes again, so loading and saving a puzzle does not
    // alter its file.
    EXPECT_EQ(files::WritePuzzle(read[0]), line);

    // Without names, numbers and relational clues the puzzle is version 1, byte for byte.
    EXPECT_EQ(files::WritePuzzle(Sample()),
              R"({"format":"logicgrid-puzzle","version":1,"attributes":3,"records":4,"labels":[["Ana","Bor","Cene","Dora"],)"
              R"(["a","b","c","d"],["1","2","3","4"]],"clues":[{"col":3,"row":1,"mark":"DA"},{"col":5,"row":2,"mark":"NE"},)"
              R"({"col":1,"row":8,"mark":"NE"}],"solution":[[0,2,1],[1,0,3],[2,3,0],[3,1,2]],"count":3})");
    // A version 2 file of cell clues alone, with a list of nulls for numbers, is written as version 1.
    const auto plain = files::ReadPuzzles(R"({"format":"logicgrid-puzzle","version":2,"attributes":2,"records":1,)"
                                          R"("numbers":[null,null],"clues":[]})");
    // A list of nulls is brought down to an empty list on reading. If it stayed as two empty
    // lists, the puzzle would not equal one built without numbers.
    EXPECT_TRUE(plain.at(0).numbers.empty());
    // The version written follows from what the puzzle holds, not from the file it came from.
    EXPECT_EQ(files::WritePuzzle(plain[0]), R"({"format":"logicgrid-puzzle","version":1,"attributes":2,"records":1,"clues":[],"count":0})");
    // Version 1 reads as before: names and numbers are fields it does not know, and are skipped.
    const auto old = files::ReadPuzzles(R"({"format":"logicgrid-puzzle","version":1,"attributes":2,"records":1,)"
                                        R"("names":["a","b"],"numbers":[null,[1]],"clues":[]})");
    // The numbers here are a list of one for one record, which version 2 would accept, so it is
    // the version alone that leaves both fields empty.
    EXPECT_TRUE(old.at(0).names.empty());
    EXPECT_TRUE(old[0].numbers.empty());
}

// One refused text with the error expected for it. The text is a plain C string and would end at
// its first NUL, so the cases with NUL bytes have a test of their own further down.
struct Bad {
    const char* text;
    // Counted from 1 over the whole text, not from the start of the puzzle at fault. For a missing
    // field it is the line where the object that lacks it begins.
    int line;
    const char* message; // part of the message
};

// Adds nothing to the base class; it exists so that the two lists of cases, Cases and Version2,
// run through the same test body.
class BadInput : public ::testing::TestWithParam<Bad> {};

TEST_P(BadInput, IsRefusedWithItsLine) {
    try {
        files::ReadPuzzles(GetParam().text);
        // FAIL leaves the test at once. An exception of another type is not caught below, and the
        // test framework reports it as a failure.
        FAIL() << "accepted";
    } catch (const files::PuzzleFileError& e) {
        EXPECT_EQ(e.line(), GetParam().line) << e.what();
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).rfind("line " + std::to_string(GetParam().line) + ": ", 0), 0u) << e.what();
    }
}

#define HEAD "{\n\"format\": \"logicgrid-puzzle\",\n\"version\": 1,\n"
#define GOOD "{\"format\":\"logicgrid-puzzle\",\"version\":1,\"attributes\":2,\"records\":2,\"clues\":[]}\n"

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInput,
    ::testing::Values(
        Bad{"", 1, "no puzzle"},
        Bad{"  \n\n", 1, "no puzzle"},
        Bad{"{\n\"format\": \"logicgrid-puzzle\",\n\"version\": 1\n\"attributes\": 3}", 4, "not valid JSON"},
        Bad{"[1, 2]", 1, "a puzzle is a JSON object"},
        Bad{"{\"format\": \"other\", \"version\": 1}", 1, "field \"format\""},
        Bad{"{\"version\": 1}", 1, "field \"format\": is missing"},
        Bad{"{\n\"format\": \"logicgrid-puzzle\",\n\n\"version\": 3}", 4, "newer version (3) than this program reads (2)"},
        Bad{HEAD "\"attributes\": 8,\n\"records\": 3, \"clues\": []}", 4, "field \"attributes\": 8 is out of range"},
        Bad{HEAD "\"attributes\": 3,\n\"records\": 0, \"clues\": []}", 5, "field \"records\""},
        Bad{HEAD "\"attributes\": 3,\n\"records\": 2.5, \"clues\": []}", 5, "not a whole number"},
        Bad{HEAD "\"attributes\": 3, \"records\": 2}", 1, "field \"clues\": is missing"},
        Bad{HEAD "\"attributes\": 3, \"records\": 2, \"clues\": [\n{\"col\": 1, \"row\": 1, \"mark\": \"DA\"},\n"
                 "{\"col\": 4, \"row\": 3, \"mark\": \"NE\"}]}",
            6, "clues.1\": cell 4,3 is outside the triangle"},
        Bad{HEAD "\"attributes\": 3, \"records\": 2, \"clues\": [\n{\"col\": 1, \"row\": 1, \"mark\": \"da\"}]}", 5,
            "clues.0.mark\": is not \"NE\" or \"DA\""},
        Bad{HEAD "\"attributes\": 3, \"records\": 2, \"clues\": [\n{\"col\": 5, \"row\": 1, \"mark\": \"NE\"}]}", 5,
            "clues.0.col\": 5 is out of range (1 to 4)"},
        Bad{HEAD "\"attributes\": 3, \"records\": 2, \"clues\": [{\"col\": 1, \"row\": 1, \"mark\": \"NE\"},\n"
                 "{\"col\": 1, \"row\": 1, \"mark\": \"DA\"}]}",
            5, "cell 1,1 is given twice"},
        Bad{HEAD "\"attributes\": 2, \"records\": 2, \"clues\": [],\n\"labels\": [[\"a\", \"b\"]]}", 5,
            "field \"labels\": is not a list of 2 lists"},
        Bad{HEAD "\"attributes\": 2, \"records\": 2, \"clues\": [],\n\"labels\": [[\"a\", \"b\"],\n[\"c\"]]}", 6,
            "field \"labels.1\": is not a list of 2 labels"},
        Bad{HEAD "\"attributes\": 2, \"records\": 1, \"clues\": [], \"labels\": [[\"\xe4\xb8\xad\"], [\"x\"]]}", 4,
            "code page 1250"},
        Bad{HEAD "\"attributes\": 2, \"records\": 2, \"clues\": [],\n\"solution\": [[0, 1],\n[1, 1]]}", 6,
            "solution.1.1\": value 1 of attribute 1 is in two records"},
        Bad{HEAD "\"attributes\": 2, \"records\": 2, \"clues\": [],\n\"solution\": [[0, 2], [1, 0]]}", 5,
            "solution.0.1\": 2 is out of range"},
        Bad{HEAD "\"attributes\": 2, \"records\": 2, \"clues\": [],\n\"count\": 1}", 5, "says 1 clues"},
        Bad{GOOD GOOD "{\"format\":\"logicgrid-puzzle\",\"version\":1,\"attributes\":9}\n", 3,
            "field \"attributes\": 9 is out of range"},
        Bad{GOOD "\n{\"format\":\"logicgrid-puzzle\",\n", 3, "not valid JSON"},
        // A number beyond a double, even in a field the reader skips: once an abort.
        Bad{HEAD "\"attributes\": 2, \"records\": 2, \"clues\": [],\n\"x\": 1e400}", 5,
            "not valid JSON (number overflow parsing '1e400')"},
        Bad{GOOD "{\"x\": [-1e999]}\n", 2, "not valid JSON (number overflow"},
        // Nesting beyond the limit: once a stack overflow in the walk for the lines.
        Bad{"\n[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
            2, "nested deeper than 64 levels"},
        // A newer version however it is written: once "-1 is out of range".
        Bad{"{\"format\": \"logicgrid-puzzle\",\n\"version\": 18446744073709551615}", 2,
            "newer version (18446744073709551615)"},
        Bad{"{\"format\": \"logicgrid-puzzle\", \"version\": 3.0}", 1, "newer version (3.0)"},
        Bad{"{\"format\": \"logicgrid-puzzle\", \"version\": 2.5}", 1, "newer version (2.5)"},
        Bad{"{\"format\": \"logicgrid-puzzle\", \"version\": 0}", 1, "field \"version\": 0 is out of range"},
        Bad{HEAD "\"attributes\": 2, \"records\": 2, \"clues\": [],\n\"count\": 18446744073709551615}", 5,
            "18446744073709551615 is out of range"},
        // A clue of a kind is refused by version 1 as every clue without a cell was.
        Bad{HEAD "\"attributes\": 2, \"records\": 2, \"clues\": [\n{\"kind\": \"is\", \"a\": [0, 0], \"b\": [1, 1]}]}", 5,
            "field \"clues.0.col\": is missing"}));


// A NUL byte: once the end of the text, so that the puzzles after it were lost in silence.
TEST(PuzzleJson, ANulByteIsRefusedWithItsLine) {
    const std::string good = GOOD;
    // The texts are std::string built with a length, because a literal alone would stop at its
    // first NUL. The second case ends in NUL bytes and gets the message about a file cut short; in
    // the other two something follows the NUL, so they get the general one.
    const struct {
        std::string text;
        const char* message;
    } cases[] = {{good + std::string("\0\n", 2) + good + good, "line 2: holds a NUL byte"},
                 {good + std::string(3, '\0'), "line 2: ends in NUL bytes: the file was cut short"},
                 {"{\"format\": \"logicgrid-puzzle\"\n" + std::string("\0}", 2), "line 2: holds a NUL byte"}};
    for (const auto& c : cases) {
        try {
            files::ReadPuzzles(c.text);
            // Does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << c.message << ": accepted";
        } catch (const files::PuzzleFileError& e) {
            // The whole message is compared, line number included, unlike the partial match in
            // BadInput.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// Nesting at the limit is read (and its lines found) like any other field.
TEST(PuzzleJson, NestingAtTheLimitIsRead) {
    // The puzzle's own object is one level and the 63 lists inside it bring the depth to 64, the
    // deepest that is allowed. One more pair of brackets would be refused.
    const std::string deep = std::string(63, '[') + std::string(63, ']');
    const auto read = files::ReadPuzzles(
        "{\"format\":\"logicgrid-puzzle\",\"version\":1,\"attributes\":2,\"records\":1,\"clues\":[],\"x\":" + deep + "}");
    EXPECT_EQ(read.size(), 1u);
}

// Version 2: three attributes of four values, numbers on attribute 1; the clue on line 4.
#define V2(clue) "{\"format\": \"logicgrid-puzzle\", \"version\": 2,\n\"attributes\": 3, \"records\": 4,\n" \
                 "\"numbers\": [null, [1, 2, 3, 5], null],\n\"clues\": [{\"col\": 1, \"row\": 1, \"mark\": \"DA\"},\n" clue "]}"

INSTANTIATE_TEST_SUITE_P(
    Version2, BadInput,
    ::testing::Values(
        Bad{V2("{\"kind\": \"near\", \"a\": [0, 0], \"b\": [1, 1]}"), 5, "clues.1.kind\": is not a kind of clue this program knows (\"near\")"},
        Bad{V2("{\"kind\": 3}"), 5, "clues.1.kind\": is not a kind"},
        Bad{V2("{\"kind\": \"is\", \"a\": [3, 0], \"b\": [1, 1]}"), 5, "clues.1.a.0\": 3 is out of range (0 to 2)"},
        Bad{V2("{\"kind\": \"not\", \"a\": [0, 0],\n \"b\": [1, 4]}"), 6, "clues.1.b.1\": 4 is out of range (0 to 3)"},
        Bad{V2("{\"kind\": \"is\", \"a\": 0, \"b\": [1, 1]}"), 5, "clues.1.a\": is not a list of 2 numbers: [attribute, value]"},
        Bad{V2("{\"kind\": \"is\", \"a\": [0, 0]}"), 5, "clues.1.b\": is missing"},
        Bad{V2("{\"kind\": \"is\", \"a\": [2, 0], \"b\": [2, 1]}"), 5, "clues.1\": a and b are values of one attribute (2)"},
        Bad{V2("{\"kind\": \"not\", \"a\": [2, 0], \"b\": [2, 0]}"), 5, "a and b are values of one attribute"},
        Bad{V2("{\"kind\": \"less\", \"a\": [0, 0], \"b\": [2, 1], \"by\": 2}"), 5, "clues.1.by\": attribute 2 has no numbers"},
        Bad{V2("{\"kind\": \"less\", \"a\": [0, 0], \"b\": [2, 1], \"by\": 3}"), 5, "clues.1.by\": 3 is out of range"},
        Bad{V2("{\"kind\": \"less\", \"a\": [0, 0], \"b\": [0, 0], \"by\": 1}"), 5, "clues.1.b\": is the same value as a"},
        Bad{V2("{\"kind\": \"difference\", \"a\": [0, 0], \"b\": [2, 1], \"by\": 1,\n\"amount\": 0}"), 6,
            "clues.1.amount\": is 0"},
        Bad{V2("{\"kind\": \"difference\", \"a\": [0, 0], \"b\": [2, 1], \"by\": 1}"), 5, "clues.1.amount\": is missing"},
        Bad{V2("{\"kind\": \"apart\", \"a\": [0, 0], \"b\": [2, 1], \"by\": 1, \"amount\": -2}"), 5,
            "clues.1.amount\": -2 is out of range (1 to"},
        Bad{V2("{\"kind\": \"apart\", \"a\": [0, 0], \"b\": [2, 1], \"by\": 1, \"amount\": 0}"), 5, "clues.1.amount\": 0 is out of range"},
        Bad{V2("{\"kind\": \"either\", \"a\": [0, 0], \"options\": [[1, 1]]}"), 5,
            "clues.1.options\": is not a list of 2 to 4 values"},
        Bad{V2("{\"kind\": \"either\", \"a\": [0, 0], \"options\": [[1, 1], [1, 2], [1, 3], [2, 0], [2, 1]]}"), 5,
            "is not a list of 2 to 4 values"},
        Bad{V2("{\"kind\": \"either\", \"a\": [0, 0], \"options\": [[1, 1],\n[1, 1]]}"), 6,
            "clues.1.options.1\": value [1, 1] is given twice"},
        Bad{V2("{\"kind\": \"either\", \"a\": [0, 0], \"options\": [[1, 1], [0, 0]]}"), 5, "clues.1.options.1\": value [0, 0] is given twice"},
        Bad{V2("{\"kind\": \"pair\", \"first\": [[0, 0], [0, 0]], \"second\": [[1, 1], [1, 2]]}"), 5, "clues.1.first.1\": value [0, 0] is given twice"},
        Bad{V2("{\"kind\": \"pair\", \"first\": [[0, 0], [0, 1]], \"second\": [[1, 1]]}"), 5, "clues.1.second\": is not a list of 2 values"},
        Bad{V2("{\"kind\": \"different\", \"values\": [[0, 0]]}"), 5, "clues.1.values\": is not a list of 2 to 4 values"},
        Bad{V2("{\"kind\": \"different\", \"values\": [[0, 0], [1, 0], [2, 0], [0, 1], [1, 1]]}"), 5, "is not a list of 2 to 4 values"},
        Bad{V2("{\"kind\": \"different\", \"values\": [[0, 0], [1, 0], [0, 0]]}"), 5, "clues.1.values.2\": value [0, 0] is given twice"},
        Bad{V2("{\"kind\": \"is\", \"a\": [0, 0], \"b\": [1, 1]}], \"count\": 1, \"x\": [0"), 5, "says 1 clues, but the file holds 2"},
        Bad{"{\"format\": \"logicgrid-puzzle\", \"version\": 2, \"attributes\": 2, \"records\": 3,\n\"numbers\": [null, [1, 2, 1]], \"clues\": []}",
            2, "numbers.1.2\": number 1 is given twice"},
        Bad{"{\"format\": \"logicgrid-puzzle\", \"version\": 2, \"attributes\": 2, \"records\": 3,\n\"numbers\": [null, [1, 2]], \"clues\": []}",
            2, "numbers.1\": is not a list of 3 numbers (one for each value) or null"},
        Bad{"{\"format\": \"logicgrid-puzzle\", \"version\": 2, \"attributes\": 2, \"records\": 3,\n\"numbers\": [[1, 2, 3]], \"clues\": []}",
            2, "numbers\": is not a list of 2 lists or nulls"},
        Bad{"{\"format\": \"logicgrid-puzzle\", \"version\": 2, \"attributes\": 2, \"records\": 1,\n\"numbers\": [null, [1000000001]], \"clues\": []}",
            2, "numbers.1.0\": 1000000001 is out of range (-1000000000 to 1000000000)"},
        Bad{"{\"format\": \"logicgrid-puzzle\", \"version\": 2, \"attributes\": 2, \"records\": 1,\n\"numbers\": [null, [1.5]], \"clues\": []}",
            2, "numbers.1.0\": is not a whole number"},
        Bad{"{\"format\": \"logicgrid-puzzle\", \"version\": 2, \"attributes\": 2, \"records\": 1,\n\"names\": [\"a\"], \"clues\": []}",
            2, "names\": is not a list of 2 texts"},
        Bad{"{\"format\": \"logicgrid-puzzle\", \"version\": 2, \"attributes\": 2, \"records\": 1,\n\"names\": [\"a\", 2], \"clues\": []}",
            2, "names.1\": is not a text"}));


} // namespace
