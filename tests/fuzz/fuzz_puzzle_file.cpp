// libFuzzer's entry for the puzzle reader (see FuzzTargets.h).
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return fuzz::PuzzleFile(data, size); }
