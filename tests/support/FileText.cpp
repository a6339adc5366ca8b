/*
 * Reads and writes whole files in binary mode, so line endings stay as they are.
 */
#include "tests/support/FileText.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace tez::test {

std::string ReadFileText(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void WriteFileText(const std::string& path, const std::string& text) {
    auto parent = std::filesystem::path(path).parent_path();
    // A bare file name has no parent, hence no folder to create.
    if (!parent.empty()) std::filesystem::create_directories(parent);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace tez::test
