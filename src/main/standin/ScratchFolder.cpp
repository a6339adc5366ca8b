/*
 * Creates a uniquely named folder and deletes it when its owner goes.
 */
#include "main/standin/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace tez::standin {

ScratchFolder::ScratchFolder(const std::string& prefix) {
    std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp replaces the X's in the buffer itself, so tmpl then holds the real name.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

ScratchFolder::~ScratchFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace tez::standin
