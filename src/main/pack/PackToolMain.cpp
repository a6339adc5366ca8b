// tez-pack: the authoring tool that writes the built-in configuration pack.
#include "main/cli/CommandLine.h"
#include "main/pack/PackTool.h"

int main(int argc, char** argv) {
    return tez::cli::FinishOutput("tez-pack", tez::tools::PackTool::Main(argc, argv));
}
