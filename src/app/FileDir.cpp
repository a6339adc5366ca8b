#include "app/FileDir.h"

#include <optional>

#include "core/state/ProgramState.h"
#include "platform/io/AppPaths.h"

namespace tez {

namespace {
std::optional<std::string>& Root() {
    static ProgramState<std::optional<std::string>> root{"FileDir.root"};
    return root;
}
}  // namespace

const std::string& FileDir::PERSISTENT_DATA_PATH_DIR() {
    auto& root = Root();
    if (!root) root = platform::AppPaths::PersistentDataPath() + "/";
    return *root;
}

void FileDir::ResetForTests() {
    Root().reset();
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"FileDir.ResetForTests", [] { FileDir::ResetForTests(); }};
}  // namespace

}  // namespace tez
