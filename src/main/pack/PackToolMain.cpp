// tez-pack: the authoring tool that writes the built-in configuration pack.
#include "main/cli/CommandLine.h"
#include "main/pack/PackTool.h"

int main(int argc, char** argv) {
    return tez::cli::RunWithOutput("tez-pack", [&] { return tez::tools::PackTool::Main(argc, argv); });
}
