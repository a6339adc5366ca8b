// tez-pack: packs a folder of configuration tables ("<name>.json") into the built-in pack
// format, each table's text stored as one zlib stream under its name, in name order; with
// --assets it also writes each table as an asset of the catalogue's "Cfgs" label.
#pragma once

#include <string>
#include <vector>

#include "app/FileWriter.h"

namespace tez::tools {

class PackTool {
  public:
    // The entries for every "*.json" file directly inside `folder`; throws ArgumentException
    // for a name that is not plain ASCII (the pack keeps names as ASCII).
    static BytesDic PackFolder(const std::string& folder);
    // Each entry as the asset "Cfgs/<name>.bytes" under `root` (a length-prefixed byte file of its
    // zlib stream), listed in order under the label "Cfgs" of root/labels.json; the file's other
    // labels are kept. Returns the keys written.
    static std::vector<std::string> WriteTableAssets(const BytesDic& dic, const std::string& root);
    // The command line: tez-pack TABLES OUT [--assets ROOT]. 0 done, 1 failed, 2 bad command line.
    static int Main(int argc, char** argv);
};

}  // namespace tez::tools
