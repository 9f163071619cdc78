// The fuzz targets' entry functions: libFuzzer calls them through LLVMFuzzerTestOneInput (the
// fuzz_* programs, built with LOGICGRID_FUZZ), and test_fuzz_corpus replays the seed corpus in
// corpus/ through them on every test run. Each gives its reader the bytes and checks what came
// out; a fault throws std::logic_error (a crash for libFuzzer, a failure for the test).
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

// The puzzle reader: it refuses with PuzzleFileError on a line of the text, or what it read
// is written and read back the same.
int PuzzleFile(const std::uint8_t* data, std::size_t size);

// The work-file reader: it refuses with WorkFileError, or what it read is written, read back
// and written again the same.
int WorkFile(const std::uint8_t* data, std::size_t size);

} // namespace fuzz
