// Which cells a log line names: every kind of line the composer, the solver and the main report
// write, and labels that hold the characters the lines are built with, or repeat each other.
#include "puzzle/LogCells.h"
#include "forms/Program.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using puzzle::NamedCell;

// The solver started at A and R with labels[a][v].
struct Grid {
    std::unique_ptr<puzzle::Program> program = std::make_unique<puzzle::Program>();
    puzzle::TForm3& f = program->Form3;
    int A, R;
    Grid(int a, int r, const std::vector<std::vector<std::string>>& labels) : A(a), R(r) {
        auto& main = program->Mainform;
        main.AttrCount = static_cast<std::int16_t>(A);
        main.RecCount = static_cast<std::int16_t>(R);
        for (int x = 0; x < A; ++x)
            for (int v = 0; v < R; ++v) main.StringGrid2.SetCell(x, v, labels[x][v]);
        f.Button1Click();
    }
    std::vector<NamedCell> Of(const std::string& line) const {
        return puzzle::CellsOfLine(line, f.StringGrid3, f.StringGrid1, f.StringGrid2, A, R);
    }
};

// A = 3, R = 3: rows 1-3 A B C, columns 1-3 a b c, columns 4-6 and rows 4-6 1 2 3.
const std::vector<std::vector<std::string>> kXY = {{"A", "B", "C"}, {"a", "b", "c"}, {"1", "2", "3"}};

TEST(LogCells, EveryKindOfLine) {
    Grid g(3, 3, kXY);
    g.f.StringGrid3.SetCell(1, 1, "DA");
    g.f.StringGrid3.SetCell(4, 1, "da");
    const struct {
        const char* line;
        std::vector<NamedCell> cells;
    } cases[] = {
        {"DOKAZ", {}},
        {"POGOJI", {}},
        {"RESITEV:", {}},
        {"3.  ne(A,2)- izpel. ne;", {{5, 1, false}}},                       // composer proof
        {" 12.  DA(3,c)- IZBRANO;", {{3, 6, false}}},                       // as the main report took it
        {"1.  NE(A,c),  DA(B,2), ", {{3, 1, false}, {5, 2, false}}},        // a listed condition
        {"7.   NE(C,a) DANO ", {{1, 3, false}}},                            // solver: given no
        {"8.  ** DA(2,b) PREDPOSTAVIMO", {{2, 5, false}}},                  // assumption
        {"9.   ne(B,1) Komplement ", {{4, 2, false}}},                      // complement
        {"10.   da(C,c) da-pogoj izpolnjen. ", {{3, 3, false}}},            // yes condition
        {"11.   ne(A,b),  ne(C,b), ker je  da(DA)(B,b), ", {{2, 1, false}, {2, 3, false}, {2, 2, true}}},
        {"12.  ker je  da(DA)(B,b), ", {{2, 2, true}}},                     // nothing left to eliminate
        {"13.   da(A,2) ker DA(A,b) and DA(2,b)", {{5, 1, false}, {2, 1, true}, {2, 5, true}}}, // transitive
        {"14.  * da(A,a) ker je  PROTISLOVJE", {{1, 1, false}}},            // undo step
        {"15.  PROTISLOVJE", {}},
        {"1. A, a, 1, ", {{1, 1, false}, {4, 1, false}}},                   // solution listing
        {"2. B, ", {}},
        {"4. A, a, ", {}},                                                  // no record 4
        {"NE(A,a", {}},                                                     // a name needs its ")"
        {"(A,a)", {}},                                                      // and its mark
    };
    for (const auto& c : cases) EXPECT_EQ(g.Of(c.line), c.cells) << c.line;
}

TEST(LogCells, LabelsWithCommasAndParentheses) {
    // A = 2, R = 2: rows "a,b" and "a", columns "b,c" and "c)".
    Grid g(2, 2, {{"a,b", "a"}, {"b,c", "c)"}});
    const struct {
        const char* line;
        std::vector<NamedCell> cells;
    } cases[] = {
        {"1.  NE(a,b,c)- IZBRANO;", {{1, 2, false}}},    // row "a", column "b,c"
        {"2.  NE(a,b,c))- IZBRANO;", {{2, 1, false}}},   // row "a,b", column "c)": the longer name
        {"3.  NE(a,b,b,c)- IZBRANO;", {{1, 1, false}}},  // row "a,b", column "b,c"
        {"4.  NE(a,c))- IZBRANO;", {{2, 2, false}}},     // row "a", column "c)"
        {"5.   da(a,c)) ker DA(a,b,b,c) and NE(a,b,c)", {{2, 2, false}, {1, 1, true}, {1, 2, true}}},
    };
    for (const auto& c : cases) EXPECT_EQ(g.Of(c.line), c.cells) << c.line;
}

TEST(LogCells, RepeatedLabelsPreferTheCellThatHoldsTheMark) {
    // Both rows are "p", both columns "q": every cell has the name "(p,q)".
    Grid g(2, 2, {{"p", "p"}, {"q", "q"}});
    const std::vector<NamedCell> all = {{1, 1, false}, {2, 1, false}, {1, 2, false}, {2, 2, false}};
    EXPECT_EQ(g.Of("1.  DA(p,q)- IZBRANO;"), all);
    g.f.StringGrid3.SetCell(2, 2, "DA");
    EXPECT_EQ(g.Of("1.  DA(p,q)- IZBRANO;"), (std::vector<NamedCell>{{2, 2, false}}));
    EXPECT_EQ(g.Of("2.  ne(p,q)- izpel. ne;"), all);
}

TEST(LogCells, PrefixLabelsAndNoGrid) {
    Grid g(2, 2, {{"x", "xy"}, {"a", "ab"}});
    EXPECT_EQ(g.Of("1.  NE(xy,ab)- IZBRANO;"), (std::vector<NamedCell>{{2, 2, false}}));
    EXPECT_EQ(g.Of("1.  NE(x,ab)- IZBRANO;"), (std::vector<NamedCell>{{2, 1, false}}));
    puzzle::Program fresh;
    EXPECT_TRUE(puzzle::CellsOfLine("1.  NE(A,a)- IZBRANO;", fresh.Form3.StringGrid3, fresh.Form3.StringGrid1,
                                    fresh.Form3.StringGrid2, 0, 0)
                    .empty());
}

} // namespace
