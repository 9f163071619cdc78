// The puzzle file: what is written reads back the same, and every kind of bad input is refused
// with the line at fault.
#include "files/Cp1250Utf8.h"
#include "files/PuzzleJson.h"

#include <gtest/gtest.h>

using engine::Mark;
using engine::Puzzle;

namespace {

Puzzle Sample() {
    Puzzle p;
    p.attributes = 3;
    p.records = 4;
    p.labels = {{"Ana", "Bor", "Cene", "Dora"}, {"a", "b", "c", "d"}, {"1", "2", "3", "4"}};
    p.clues = {{3, 1, Mark::Yes}, {5, 2, Mark::No}, {1, 8, Mark::No}};
    p.solution = {{0, 2, 1}, {1, 0, 3}, {2, 3, 0}, {3, 1, 2}};
    return p;
}

void ExpectSame(const Puzzle& a, const Puzzle& b) {
    EXPECT_EQ(a.attributes, b.attributes);
    EXPECT_EQ(a.records, b.records);
    EXPECT_EQ(a.labels, b.labels);
    EXPECT_EQ(a.clues, b.clues);
    EXPECT_EQ(a.solution, b.solution);
}

TEST(PuzzleJson, WrittenPuzzlesReadBack) {
    Puzzle p = Sample();
    // Every byte of the code page in the labels, the undefined ones and the controls included.
    for (int b = 0; b < 256; ++b) p.labels[b % 3][b % 4] += static_cast<char>(b);
    const std::string line = files::WritePuzzle(p);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const auto one = files::ReadPuzzles(line);
    ASSERT_EQ(one.size(), 1u);
    ExpectSame(one[0], p);

    Puzzle bare;
    bare.attributes = 2;
    bare.records = 1;
    const auto lines = files::ReadPuzzles(line + "\n\n" + files::WritePuzzle(bare) + "\n");
    ASSERT_EQ(lines.size(), 2u);
    ExpectSame(lines[1], bare);
}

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
    for (char c : text) windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ExpectSame(files::ReadPuzzles(windows).at(0), Sample());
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
    EXPECT_EQ(bytes, "\xe8\x9e \x80 \x81");
    EXPECT_EQ(files::Cp1250ToUtf8(bytes), "\xc4\x8d\xc5\xbe \xe2\x82\xac \xc2\x81");
    EXPECT_FALSE(files::Utf8ToCp1250("\xe4\xb8\xad", bytes)); // a character the code page lacks
    EXPECT_FALSE(files::Utf8ToCp1250("\xc4", bytes));         // cut short
    EXPECT_FALSE(files::Utf8ToCp1250("\xc0\xaf", bytes));     // overlong
}

struct Bad {
    const char* text;
    int line;
    const char* message; // part of the message
};

class BadInput : public ::testing::TestWithParam<Bad> {};

TEST_P(BadInput, IsRefusedWithItsLine) {
    try {
        files::ReadPuzzles(GetParam().text);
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
        Bad{"{\n\"format\": \"logicgrid-puzzle\",\n\n\"version\": 2}", 4, "newer version (2)"},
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
        Bad{GOOD "\n{\"format\":\"logicgrid-puzzle\",\n", 3, "not valid JSON"}));

} // namespace
