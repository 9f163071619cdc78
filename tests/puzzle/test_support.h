// Small helpers that the logic's tests share.
#pragma once

#include "Text.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace test_support {

// The message of the HandlerError that f throws, or "(no error)".
inline std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const puzzle::HandlerError& e) {
        return e.what();
    }
    return "(no error)";
}

// The bytes of a file, or "(missing)".
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "(missing)";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace test_support
