// tez-pack: packs a folder of configuration tables ("<name>.json") into the built-in pack
// format, each table's text stored as one zlib stream under its name, in name order.
#pragma once

#include <string>

#include "app/FileWriter.h"

namespace tez::tools {

class PackTool {
  public:
    // The entries for every "*.json" file directly inside `folder`; throws ArgumentException
    // for a name that is not plain ASCII (the pack keeps names as ASCII).
    static BytesDic PackFolder(const std::string& folder);
    // The command line: tez-pack TABLES OUT. 0 done, 1 failed, 2 bad command line.
    static int Main(int argc, char** argv);
};

}  // namespace tez::tools
