#include "config/internal/AssetCatalogue.h"

namespace tez::config::internal {

bool IsCatalogueKey(std::string_view key) {
    if (key.empty() || key.front() == '/' || key.front() == '\\') return false;
    // A ':' marks a drive ("C:") or a scheme ("file:"); a NUL would cut the path short.
    if (key.find(':') != std::string_view::npos || key.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= key.size()) {
        std::size_t end = key.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = key.size();
        if (key.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace tez::config::internal
