/*
 * Packs a folder of JSON tables into one configuration file and, on request, into separate asset
 * files with a label list. Main reads the command line, PackFolder compresses the tables in
 * memory, and the same compressed bytes then go to the pack and to WriteTableAssets. Exceptions
 * thrown while packing or writing end in Main as exit code 1.
 */
#include "main/pack/PackTool.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/FileOpUtils.h"
#include "core/CoreExceptions.h"
#include "core/GZlib.h"
#include "core/json/JsonData.h"
#include "core/json/JsonMapper.h"
#include "main/cli/CommandLine.h"

namespace tez::tools {

namespace fs = std::filesystem;

namespace {

// Spaces and control characters fail too. A UTF-8 byte from 0x80 up is negative where char is
// signed and above 0x7F where it is not, so the two bounds refuse it either way.
bool PlainName(const std::string& name) {
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

}  // namespace

BytesDic PackTool::PackFolder(const std::string& folder) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    // A directory is listed in no particular order; sorting makes the same folder give the same
    // table order.
    std::sort(files.begin(), files.end());
    BytesDic dic;
    for (const auto& f : files) {
        std::string name = f.stem().string();
        // One bad name stops the whole run before anything is written.
        if (!PlainName(name))
            throw ArgumentException("table name is not plain ASCII: " + f.filename().string());
        std::string text = FileOpUtils::StripBom(FileOpUtils::ReadAll(f.string()));
        dic.emplace_back(name, GZlib::CompressBytes(
                                   std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
    }
    return dic;
}

std::vector<std::string> PackTool::WriteTableAssets(const BytesDic& dic, const std::string& root) {
    std::vector<std::string> keys;
    for (const auto& [name, value] : dic) {
        FileWriter::WriteBytes(root + "/Cfgs/", name + ".bytes", value, FileMode::Create);
        keys.push_back("Cfgs/" + name + ".bytes");
    }
    const std::string labelsPath = root + "/labels.json";
    TezJson::JsonData labels = TezJson::JsonData::NewObject();
    // An existing list is read first so that its other labels are kept; 'Cfgs' is set anew from
    // this run's tables. A file that is not a JSON object stops the run, with the .bytes files
    // already written by then.
    if (fs::exists(labelsPath)) {
        labels = TezJson::JsonMapper::ToObject(FileOpUtils::StripBom(FileOpUtils::ReadAll(labelsPath)));
        if (labels.IsNull() || !labels.IsObject()) throw ArgumentException("not a label list: " + labelsPath);
    }
    TezJson::JsonData listed = TezJson::JsonData::NewArray();
    for (const std::string& key : keys) listed.Add(TezJson::JsonData(key));
    labels.SetJsonData("Cfgs", listed);
    FileWriter::WriteString(root + "/", "labels.json", labels.ToJson(), FileMode::Create);
    return keys;
}

int PackTool::Main(int argc, char** argv) {
    cli::CommandLine line("tez-pack", [](std::ostream& out) {
        out << "usage: tez-pack TABLES OUT [--assets ROOT]\n"
               "Packs every <name>.json directly inside the folder TABLES into the built-in configuration\n"
               "pack OUT (each table one zlib stream under its name, in name order).\n"
               "  --assets ROOT  also write each table as the catalogue asset ROOT/Cfgs/<name>.bytes and\n"
               "                 list them under the label \"Cfgs\" in ROOT/labels.json\n"
               "Exit codes: 0 written, 1 the tables do not read or OUT cannot be written, 2 bad command "
               "line,\n"
               "4 stdout cannot be written.\n";
    });
    line.Positionals(2).Valued("--assets");
    if (const std::optional<int> done = line.Parse(argc, argv, 1, std::cout, std::cerr)) return *done;
    std::vector<std::string> positionals;
    std::string assets;
    for (const cli::CommandLine::Arg& arg : line.Args()) {
        if (arg.name == "--assets")
            assets = arg.value;
        else
            positionals.push_back(arg.value);
    }
    // Parse refuses a third positional; too few are caught here, so 'tez-pack tables' ends as a
    // bad command line.
    if (positionals.size() != 2) return line.Fail(std::cerr, "needs the tables folder and the output file");
    const std::string& tables = positionals[0];
    const std::string& output = positionals[1];
    try {
        // Packing finishes before the output is touched, so an unreadable table leaves an earlier
        // pack as it was. The assets come last: if they fail, the code is 1 although the new pack
        // is written.
        BytesDic dic = PackFolder(tables);
        FileWriter::WriteFile_BytesDic(output, dic, "");
        std::cout << "tez-pack: " << dic.size() << " tables written to " << output << "\n";
        // Empty means the option was not given, as Parse accepts no empty value.
        if (!assets.empty()) {
            const std::vector<std::string> keys = WriteTableAssets(dic, assets);
            std::cout << "tez-pack: " << keys.size() << " table assets written to " << assets << "/Cfgs\n";
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "tez-pack: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace tez::tools
