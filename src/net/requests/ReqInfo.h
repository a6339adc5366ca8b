// What every request class shares: its reused info objects, made on first use, and the one way
// out (LongConnection::PutCommand, which serialises the whole envelope at once, so an info object
// is free again as soon as the call returns). Main thread only: an operation must not run while
// another of the same class is building its info object.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"
#include "net/LongConnection.h"

namespace tez {

class ReqInfo {
  public:
    using JsonData = TezJson::JsonData;

    // The object made on first use, then emptied: values that the previous command attached are
    // dropped from it, not emptied themselves.
    static JsonData& Emptied(JsonData& info) {
        if (!info) {
            info = JsonData(TezJson::JsonType::Object);
        } else {
            info.Clear();
        }
        return info;
    }
    // The object made on first use and kept as it is, for the classes that overwrite their keys.
    static JsonData& Made(JsonData& info) {
        if (!info) info = JsonData(TezJson::JsonType::Object);
        return info;
    }
    // The role-data requests' object: made as {"actType": 0, key: an empty container of the
    // kind}, given "actType" 0 again, and its container emptied and returned for refilling.
    static JsonData Refilled(JsonData& info, std::string_view key, TezJson::JsonType kind) {
        if (!info) {
            info = JsonData(TezJson::JsonType::Object);
            info.SetInt("actType", 0);
            info.SetJsonData(key, JsonData(kind));
        }
        info.SetInt("actType", 0);
        JsonData container = info[key];
        container.Clear();
        return container;
    }
    // Booleans go out as the integers 0 and 1.
    static int32_t Bit(bool value) { return value ? 1 : 0; }

    // Writes key-value pairs in their order: texts, 32- and 64-bit integers, doubles, and JSON
    // values attached as they are. A bool does not compile: convert it with Bit.
    static void Write(JsonData&) {}
    template <class V, class... Rest>
    static void Write(JsonData& info, std::string_view key, const V& value, const Rest&... rest) {
        Set(info, key, value);
        Write(info, rest...);
    }
    // The common command: the info object emptied, the pairs written, the command sent.
    template <class... KeyValues>
    static void Put(std::string_view cmd, JsonData& info, const KeyValues&... keyValues) {
        Emptied(info);
        Write(info, keyValues...);
        Send(cmd, info);
    }
    // A new array of the texts, in list order.
    static JsonData TextArray(const std::vector<std::string>& list) {
        JsonData arr(TezJson::JsonType::Array);
        for (const std::string& s : list) arr.AddString(s);
        return arr;
    }
    static void Send(std::string_view cmd, const JsonData& info) { LongConnection::PutCommand(cmd, info); }

  private:
    static void Set(JsonData& info, std::string_view key, int32_t v) { info.SetInt(key, v); }
    static void Set(JsonData& info, std::string_view key, int64_t v) { info.SetInt64(key, v); }
    static void Set(JsonData& info, std::string_view key, double v) { info.SetDouble(key, v); }
    static void Set(JsonData& info, std::string_view key, std::string_view v) { info.SetString(key, v); }
    static void Set(JsonData& info, std::string_view key, const char* v) { info.SetString(key, v); }
    static void Set(JsonData& info, std::string_view key, const std::string& v) { info.SetString(key, v); }
    static void Set(JsonData& info, std::string_view key, const JsonData& v) { info.SetJsonData(key, v); }
    static void Set(JsonData& info, std::string_view key, bool v) = delete;
};

}  // namespace tez
