// Whole-file reads and writes for tests that check what code left on disk.
#pragma once

#include <string>

namespace tez::test {

// The file's bytes; empty when it cannot be read.
std::string ReadFileText(const std::string& path);
// Creates the folders on the way and replaces the file with `text`.
void WriteFileText(const std::string& path, const std::string& text);

}  // namespace tez::test
