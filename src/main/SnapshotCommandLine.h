// tez-snapshot's command line: what to draw (a window by class or by one of the tool's own names,
// or a template), at which size and density, and where to write it. Parsing starts nothing; it
// writes the usage, version or the one error line to the streams it is given.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "platform/render/TextPainter.h"

namespace tez {

struct SnapshotOptions {
    std::string out, templateKey, window, assets, stage;
    // Where the drawn texts go, one per line in draw order (none: not written).
    std::string texts;
    // An element of the window that a guide points at.
    std::string guide;
    // The general of --window GenDetailUI or GenEquipInfoMod; the sheet of --sheet (gen-icons,
    // gen-rows).
    std::string gen, sheet;
    // The slot of --window GenEquipInfoMod.
    int pos = 0;
    bool select = false;
    bool banner = false;
    bool skillPress = false;
    bool bubble = false;
    bool detail = false;
    bool aim = false;
    bool result = false;
    bool picker = false;
    // The tip of a general (--window GenDetailUI), the sheet of general icons (--sheet gen-icons).
    bool genDetail = false;
    bool equipWindow = false;
    // --window GenPieceSelectSimpleMod: the strip of the general --gen's copies.
    bool pieceWindow = false;
    bool iconSheet = false;
    // --sheet gen-rows: the roster rows of layout --layout (0 to 4), landscape with --landscape.
    bool rowSheet = false;
    int layout = -1;
    bool landscape = false;
    // --window GenListMod: a column's order on the tab (-1: none).
    int sort = -1;
    bool roster = false;
    // The login main screen for an account without servers.
    bool emptyAccount = false;
    // -1: as the window opens.
    int state = -1;
    // -1: not given.
    int tab = -1;
    // 0: the deployment.
    int round = 0;
    bool bound = false;
    bool preview = false;
    bool automatic = false;
    bool stratagem = false;
    bool serverListAll = false;
    bool reconnect = false;
    int width = 1920, height = 1080;
    float dpi = 304.8f;
    platform::render::TextMode text = platform::render::TextMode::Glyphs;
};

// argv[0] is the program; nullopt to go on with `options`, else the exit code, with the usage,
// version or error line already written. `builtAssets`: the asset folder when neither --assets nor
// $TEZ_ASSET_DIR names one.
std::optional<int> ParseSnapshotCommandLine(int argc, char** argv, SnapshotOptions& options,
                                            const std::string& builtAssets, std::ostream& out,
                                            std::ostream& err);

}  // namespace tez
