// Reads a field of an object by class and field name given at run time. In place of
// reflection, a class declares its readable fields once, in a table in its own file, and
// registers it at start-up (RegisterClass); only registered fields of registered classes
// answer, never arbitrary members. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/CoreExceptions.h"

namespace tez {

// Marker with no data or behaviour, kept for the classes that carry it.
struct ExposePropertyAttribute {};

class ClassUtils {
  public:
    // Reads the field from `builds`; throws InvalidCastException when `builds` does not hold
    // the class.
    using Getter = std::function<std::any(const std::any& builds)>;
    struct Field {
        std::string name;
        Getter get;
    };

    // One readable field of class T: `read` is a member pointer or a callable on const T&.
    // `builds` may hold a T, a T*, a const T*, or a shared_ptr to T.
    template <typename T, typename Read>
    static Field FieldOf(std::string name, Read read) {
        return {std::move(name), [read](const std::any& builds) -> std::any {
                    return std::any(std::invoke(read, Target<T>(builds)));
                }};
    }

    // Throws InvalidOperationException naming the class when it, or one of its fields, is
    // registered twice.
    static void RegisterClass(std::string clsName, std::vector<Field> fields);

    // The field's value; empty when builds is empty or the class or field is not registered.
    // A failed read is printed to the engine console and gives empty.
    static std::any GetClassFieldByName(std::string_view clsName, std::string_view key,
                                        const std::any& builds);
    // The exact type is string, int32, double, int64 or bool.
    static bool isJsonType(const std::any& obj);

  private:
    template <typename T>
    static const T& Target(const std::any& builds) {
        if (const auto* v = std::any_cast<T>(&builds)) return *v;
        if (const auto* p = std::any_cast<T*>(&builds); p && *p) return **p;
        if (const auto* p = std::any_cast<const T*>(&builds); p && *p) return **p;
        if (const auto* p = std::any_cast<std::shared_ptr<T>>(&builds); p && *p) return **p;
        if (const auto* p = std::any_cast<std::shared_ptr<const T>>(&builds); p && *p) return **p;
        throw InvalidCastException("Object does not match target type.");
    }
};

}  // namespace tez
