#include "main/pack/PackTool.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>

#include "app/FileOpUtils.h"
#include "core/CoreExceptions.h"
#include "core/GZlib.h"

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
    if (argc != 3) {
        std::cerr << "usage: tez-pack <tables folder> <output file>\n"
                     "  packs every <name>.json of the folder into the built-in configuration pack\n";
        return 2;
    }
    try {
        BytesDic dic = PackFolder(argv[1]);
        FileWriter::WriteFile_BytesDic(argv[2], dic, "");
        std::cout << "tez-pack: " << dic.size() << " tables written to " << argv[2] << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "tez-pack: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace tez::tools
