#include "main/pack/PackTool.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/FileOpUtils.h"
#include "core/CoreExceptions.h"
#include "core/GZlib.h"
#include "main/cli/CommandLine.h"

namespace tez::tools {

namespace fs = std::filesystem;

namespace {

bool PlainName(const std::string& name) {
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

}  // namespace

BytesDic PackTool::PackFolder(const std::string& folder) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    BytesDic dic;
    for (const auto& f : files) {
        std::string name = f.stem().string();
        if (!PlainName(name))
            throw ArgumentException("table name is not plain ASCII: " + f.filename().string());
        std::string text = FileOpUtils::StripBom(FileOpUtils::ReadAll(f.string()));
        dic.emplace_back(name, GZlib::CompressBytes(
                                   std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
    }
    return dic;
}

int PackTool::Main(int argc, char** argv) {
    cli::CommandLine line("tez-pack", [](std::ostream& out) {
        out << "usage: tez-pack TABLES OUT\n"
               "Packs every <name>.json directly inside the folder TABLES into the built-in configuration\n"
               "pack OUT (each table one zlib stream under its name, in name order).\n"
               "Exit codes: 0 written, 1 the tables do not read or OUT cannot be written, 2 bad command line,\n"
               "4 stdout cannot be written.\n";
    });
    line.Positionals(2);
    if (const std::optional<int> done = line.Parse(argc, argv, 1, std::cout, std::cerr)) return *done;
    if (line.Args().size() != 2) return line.Fail(std::cerr, "needs the tables folder and the output file");
    const std::string tables = line.Args()[0].value;
    const std::string output = line.Args()[1].value;
    try {
        BytesDic dic = PackFolder(tables);
        FileWriter::WriteFile_BytesDic(output, dic, "");
        std::cout << "tez-pack: " << dic.size() << " tables written to " << output << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "tez-pack: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace tez::tools
