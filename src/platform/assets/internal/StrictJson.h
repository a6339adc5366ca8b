// Strict reads of the catalogue's JSON files: a member of the wrong kind, a missing required
// member or an unknown member is an AssetFormatError whose text says where ("<where>: ...").
// Authors write these files by hand; a typo must fail loudly, not load half a file.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/CoreExceptions.h"
#include "core/json/JsonData.h"
#include "platform/scene/Vector.h"

namespace tez::platform::internal {

class AssetFormatError : public FormatException {
  public:
    using FormatException::FormatException;
};

// "a text", "an integer", "null", ...: what a value is, for errors.
std::string JsonKindName(const TezJson::JsonData& v);

// Parses the text; AssetFormatError "<where>: <reason>" when it is no JSON object.
TezJson::JsonData ParseObject(std::string_view text, const std::string& where);

class StrictObject {
  public:
    // Raises when `v` is no object.
    StrictObject(const TezJson::JsonData& v, std::string where);

    // Raises for a member that is not among `known`.
    void OnlyKeys(std::initializer_list<std::string_view> known) const;
    bool Has(std::string_view key) const;
    // The member, or an absent value when it is missing (required: raises).
    TezJson::JsonData Member(std::string_view key, bool required = false) const;

    std::string Text(std::string_view key, std::string_view fallback, bool required = false) const;
    bool Flag(std::string_view key, bool fallback) const;
    int Int(std::string_view key, int fallback, bool required = false) const;
    float Float(std::string_view key, float fallback, bool required = false) const;
    // An array of two numbers.
    Vector2 Pair(std::string_view key, Vector2 fallback) const;
    std::vector<std::string> Texts(std::string_view key) const;
    // Empty when the member is missing.
    std::vector<float> Numbers(std::string_view key) const;
    // An array of arrays of two numbers; empty when the member is missing.
    std::vector<Vector2> Pairs(std::string_view key) const;

    [[noreturn]] void Fail(std::string_view key, std::string_view expected,
                           const TezJson::JsonData& found) const;
    const std::string& Where() const { return where_; }
    const TezJson::JsonData& Value() const { return v_; }

  private:
    TezJson::JsonData v_;
    std::string where_;
};

}  // namespace tez::platform::internal
