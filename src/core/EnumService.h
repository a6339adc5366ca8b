// Description texts of enumeration values. In place of reflection, an enumeration declares
// its descriptions once, in a table in its own file, and registers it at start-up.
// Main thread only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace tez {

class EnumService {
  public:
    // Throws InvalidOperationException when a value of E already has a description.
    template <typename E>
    requires std::is_enum_v<E>
    static void RegisterDescriptions(std::initializer_list<std::pair<E, std::string_view>> table) {
        for (const auto& [value, text] : table) Register(typeid(E), static_cast<int64_t>(value), text);
    }

    // The registered description; the empty text for a value without one.
    template <typename E>
    requires std::is_enum_v<E>
    static std::string GetDescription(E value) { return Lookup(typeid(E), static_cast<int64_t>(value)); }

  private:
    static void Register(std::type_index type, int64_t value, std::string_view text);
    static std::string Lookup(std::type_index type, int64_t value);
};

}  // namespace tez
