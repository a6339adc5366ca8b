/*
 * Expands the command list macro into one constant array and exposes it as a read-only span.
 */
#include "net/CmdType.h"

namespace tez {

namespace {
#define TEZ_CMD_TYPE_ENTRY(name) CmdType::name,
constexpr std::string_view kAll[] = {TEZ_CMD_TYPE_LIST(TEZ_CMD_TYPE_ENTRY)};
#undef TEZ_CMD_TYPE_ENTRY
}  // namespace

std::span<const std::string_view> CmdType::All() {
    return kAll;
}

}  // namespace tez
