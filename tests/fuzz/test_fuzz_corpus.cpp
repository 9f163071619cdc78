// The seed corpus of the fuzz targets (tests/fuzz/corpus/puzzle and .../work), each file through
// the target's entry function: the inputs that once crashed a reader or slipped through it stay
// in the corpus, so every test run tries them again.
#include "FuzzTargets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

void Replay(const char* folder, int (*target)(const std::uint8_t*, std::size_t)) {
    const std::filesystem::path dir = std::filesystem::path(FUZZ_CORPUS) / folder;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_NO_THROW(target(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())) << entry.path();
        ++files;
    }
    EXPECT_GE(files, 5) << dir;
}

TEST(FuzzCorpus, PuzzleFiles) { Replay("puzzle", fuzz::PuzzleFile); }
TEST(FuzzCorpus, WorkFiles) { Replay("work", fuzz::WorkFile); }

} // namespace
