/*
 * Shows a text the server pushes, optionally after a delay and with a queue-jump flag. ExeCom
 * reads the message and its "extParObj", drops it if the current role is listed to be skipped, and
 * otherwise starts ShowIE as a detached routine, so the link's loop goes on without waiting.
 * ShowIE takes the delay and the flag from the extra fields and from markers inside the text, cuts
 * out the markers it uses and passes the rest to MobileText.
 */
#include "net/handlers/CmdMobile.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "core/Logger.h"
#include "core/json/JsonReads.h"
#include "platform/frame/Routine.h"
#include "ui/controls/MobileText.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// Accepts an id as a number or as text that is a whole decimal integer: "12" gives 12, while "12x"
// stops early and gives none.
std::optional<int64_t> RoleIdOf(const JsonData& v) {
    if (JsonReads::IsNumber(v)) return v.ToLong();
    if (v && v.IsString()) {
        const std::string text = v.ToText();
        int64_t id = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
        if (ec == std::errc() && end == text.data() + text.size()) return id;
    }
    return std::nullopt;
}

bool Skips(const JsonData& extParObj) {
    if (!extParObj || !extParObj.IsObject() || !extParObj.ContainsKey("skip_role_ids")) return false;
    const JsonData ids = extParObj["skip_role_ids"];
    if (!ids || !ids.IsArray()) return false;
    const int64_t current = CmdMobile::roleId();
    for (const JsonData& id : ids.Elements()) {
        if (RoleIdOf(id) == current) return true;
    }
    return false;
}

void RemoveAll(std::string& text, const std::string& what) {
    // find would match an empty string at the same place forever, and erasing nothing would not
    // advance.
    if (what.empty()) return;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

// Seconds of a delay marker; none when they do not read as a finite decimal number.
std::optional<double> MarkerSeconds(const std::string& text) {
    double seconds = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // "1.5" passes; "1.5s" leaves a character over, and "inf" parses but is not finite.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds)) {
        return std::nullopt;
    }
    return seconds;
}

// Both parameters are taken by value because the routine can outlive the ExeCom call that starts
// it.
platform::Routine ShowIE(std::string text, JsonData extParObj) {
    const bool hasExt = extParObj && extParObj.IsObject();
    const double delay = hasExt ? JsonReads::DoubleIfNumber(extParObj, "delay", 0) : 0;
    if (delay > 0) co_await platform::WaitSeconds(delay);
    bool jumpQueue = false;
    if (hasExt && extParObj.ContainsKey("jump_queue") && extParObj["jump_queue"] &&
        extParObj["jump_queue"].IsInt() && extParObj["jump_queue"].GetInt() == 1) {
        jumpQueue = true;
    } else if (std::smatch m; std::regex_search(text, m, CmdMobile::RegexJqVal)) {
        RemoveAll(text, m.str(0));
        jumpQueue = true;
    }
    if (std::smatch m; std::regex_search(text, m, CmdMobile::RegexMissVal)) {
        // Copied out before RemoveAll, since the match refers into text and is invalid once text
        // changes.
        const std::string marker = m.str(0);
        const std::optional<double> seconds = MarkerSeconds(m.str(1));
        RemoveAll(text, marker);
        if (!seconds) {
            Logger::Error("s2c_mobile: the delay marker " + marker +
                          " is no number of seconds, shown at once");
        } else if (*seconds > 0) {
            // This wait comes on top of the "delay" field: a field of 2 and a marker of 3 show the
            // text after 5 seconds.
            co_await platform::WaitSeconds(*seconds);
        }
    }
    MobileText::AddText(text, jumpQueue, false);
}

}  // namespace

CmdMobile& CmdMobile::Instance() {
    static CmdMobile instance;  // kept: no state of its own
    return instance;
}

bool CmdMobile::ExeCom(const std::string& cmd, const std::string& area, const std::string& key,
                       const JsonData& value) {
    Logger::Warning(" ============== " + cmd + " " + area + " " + key + " " + JsonText(value));
    if (cmd != "s2c_mobile") return true;
    const std::string msg = JsonReads::TextForm(value, "msg");
    Logger::Info("msg2:" + msg);
    const bool isObject = value && value.IsObject();
    const JsonData extParObj =
        isObject && value.ContainsKey("extParObj") ? value["extParObj"] : JsonData(nullptr);
    if (Skips(extParObj)) return true;
    platform::RoutineHost::Persistent().Start(ShowIE(msg, extParObj)).Detach();
    return true;
}

}  // namespace tez
