// The printed sheets of the largest puzzle (A = 7, R = 9, composing session of seed 1, every
// clue listed, three a condition): making the sheet from the program's state and rendering it as
// a PDF document in memory, as an export does before it writes the file.
#include "Session.h"
#include "sheets/Sheet.h"
#include "ui/SheetPages.h"
#include "Stats.h"

#include <QApplication>

#include <iostream>

namespace {

std::unique_ptr<puzzle::Program> ListedSession() {
    auto program = bench::StartComposer(7, 9, 1);
    bench::ComposeToEnd(*program, 1);
    puzzle::TForm2& composer = program->Form2;
    composer.Button2Click();
    int listed = 0;
    for (const bench::Cell& c : bench::TriangleCells(7, 9)) {
        const std::string& mark = composer.StringGrid3.Cell(c.col, c.row);
        if (mark != "NE" && mark != "DA") continue;
        if (listed++ % 3 == 0) composer.Button3Click();
        composer.StringGrid3MouseUp(puzzle::MouseButton::Left, {}, c.col, c.row);
    }
    return program;
}

std::string Measure(const puzzle::Program& program, sheets::Sheet::Kind kind, const std::string& what, int runs) {
    std::vector<double> times;
    QByteArray pdf;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = bench::Clock::now();
        const sheets::Sheet sheet = sheets::MakeSheet(program, kind, "Uganka");
        pdf = ui::SheetPdf(sheet);
        times.push_back(bench::Seconds(t0, bench::Clock::now()));
    }
    int pages = 0;
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1))
        if (at + 11 >= pdf.size() || pdf[at + 11] != 's') ++pages;
    return bench::Row(what + ": " + std::to_string(pages) + " pages, " + std::to_string(pdf.size() / 1024) +
                          " KiB (" + std::to_string(runs) + " runs)",
                      bench::Ms(bench::Median(times)), bench::Ms(bench::Worst(times)), "", "");
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto program = ListedSession();
    const int runs = argc > 1 && std::string(argv[1]) == "--quick" ? 5 : 30;
    std::cout << Measure(*program, sheets::Sheet::Kind::Puzzle, "puzzle sheet as PDF in memory", runs)
              << Measure(*program, sheets::Sheet::Kind::Solution, "solution sheet as PDF in memory", runs);
    return 0;
}
