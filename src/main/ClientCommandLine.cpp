/*
 * Turns argv into a ClientOptions in two steps: cli::CommandLine checks the words against the
 * options a mode declares, then that mode's loop converts the values, stores them and refuses
 * combinations that make no sense. ParseClientCommandLine picks one of three parsers by the first
 * word after the program; nullopt from a parser means go on, a number is the exit code. The two
 * folder options are not stored in the options but set in platform::AppPaths as the loop meets
 * them, so they stay set even if a later check stops the program. The built asset folder comes
 * last, when neither --assets nor TEZ_ASSET_DIR named one.
 */
#include "main/ClientCommandLine.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <ostream>

#include "main/cli/CommandLine.h"
#include "platform/io/AppPaths.h"
#include "platform/net/UrlPolicy.h"

namespace tez {

namespace {

// Handed to cli::CommandLine as the callback that writes the help. Its opening words must stay
// "usage: " plus the name given to the parser, and CommandLines_test also looks for "shuffled
// order" and for the absence of "in order".
void PrintStartUsage(std::ostream& out) {
    // Neighbouring literals join into one string, so the split after "$TEZ_DATA_DIR or " breaks
    // the source line but not the printed one.
    out << "usage: tez-client [--init-url URL]... [--data-dir DIR] [--assets DIR] [--verbose]\n"
           "       tez-client battle [options]   (tez-client battle --help lists them)\n"
           "       tez-client preview [options]  (tez-client preview --help lists them)\n"
           "Starts the client as on a phone against a local stand-in of its servers started in this\n"
           "process; a scripted player logs in, enters the game and plays the first mission's story\n"
           "to its end, through taps.\n"
           "  --init-url URL     an init server in place of the stand-in (up to three, tried in a\n"
           "                     shuffled order; https, or http to a loopback host)\n"
           "  --data-dir DIR     persistent data folder (default: $TEZ_DATA_DIR or "
           "~/.local/share/tez-client)\n"
           "  --assets DIR       shipped asset folder (the launch configuration aa/Android/configok.json\n"
           "                     and the pack Cfgs/simplified/allcfg)\n"
           "  --verbose          also echo the engine log (written to the log file always) to stderr\n"
           "Exit codes: 0 with the first mission complete, 1 start-up, login or the mission failed,\n"
           "2 bad command line,\n"
           "3 data folder not writable, 4 stdout not writable.\n";
}

// The conflicts and ranges behind these options are enforced in ParseArgs, not here, so a changed
// limit or default has to be changed in both places.
void PrintUsage(std::ostream& out) {
    out << "usage: tez-client battle [--stage ID] [--seed N] [--replay-out FILE] [--forecast]\n"
           "                  [--list-stages]\n"
           "                  [--snapshot FILE [--snapshot-round N] [--snapshot-text cells|glyphs]]\n"
           "                  [--player taps|auto] [--retreat-after N] [--replay FILE] [--short]\n"
           "                  [--data-dir DIR] [--assets DIR] [--verbose]\n"
           "Plays a battle stage through the battle window against the local stand-in and prints it\n"
           "as the board plays it, then the game server's answer to its result.\n"
           "  --stage ID         the stage to play (default: the first of the stage table)\n"
           "  --seed N           the random seed (default 1): the same seed plays the same battle\n"
           "  --replay-out FILE  also write the board's replay, the result record and the server's\n"
           "                     answer to FILE as JSON\n"
           "  --forecast         print the forecast grade of the stage instead of playing it\n"
           "  --list-stages      print the id and name of every battle stage, play nothing\n"
           "  --player P         the player's side: taps (default: a scripted player taps the board\n"
           "                     and the buttons as the battle AI decides) or auto (the window's\n"
           "                     automatic play); --verbose also prints each tap\n"
           "  --retreat-after N  the scripted player retreats after round N by taps: the information\n"
           "                     button, the detail dialog's retreat, the question's confirm\n"
           "  --replay FILE      play a replay written by --replay-out through the window's replay mode\n"
           "  --short            settle the stage as a short fight through the automatic battle window\n"
           "  --snapshot FILE    also draw the battle window over the board plan to FILE as PNG: after\n"
           "                     round N with --snapshot-round N (0: the deployed start), else the\n"
           "                     result window at the end\n"
           "  --snapshot-text M  glyphs (default: the CJK font) or cells (one block per character)\n"
           "  --data-dir DIR     persistent data folder (default: $TEZ_DATA_DIR or "
           "~/.local/share/tez-client)\n"
           "  --assets DIR       shipped asset folder holding Cfgs/simplified/allcfg\n"
           "                     (default: $TEZ_ASSET_DIR, else the build's packed sample assets)\n"
           "  --verbose          also echo the engine log (written to the log file always) to stderr\n"
           "Exit codes: 0 done, 1 configuration or battle failure, 2 bad command line or unknown stage,\n"
           "3 data folder or configuration cache not writable, 4 output file or stdout not writable.\n";
}

// The preview mode's usage.
void PrintPreviewUsage(std::ostream& out) {
    // ParsePreviewArgs writes the stage and the fight type just when they are given, so the
    // defaults printed here have to match what PreviewJobOptions starts with.
    out << "usage: tez-client preview [--stage ID] [--fight-type T] [--stratagem] [--attack]\n"
           "                  [--data-dir DIR] [--assets DIR] [--verbose]\n"
           "Opens the fight preview on a sample stage for the sample role's team against a local\n"
           "stand-in of the game server, as an opener does, and prints its title and estimate.\n"
           "  --stage ID         the stage (default root0_s1)\n"
           "  --fight-type T     the fight type, a key of the postwar table (default i1, a city attack)\n"
           "  --stratagem        first work one stratagem on the enemy city (city attacks): the\n"
           "                     stratagem button, the draw, the first proposal's \"tab_0\", back to\n"
           "                     the preview; print each step and the new estimate\n"
           "  --attack           also press attack: print each check box met (each confirmed), then\n"
           "                     play the battle the confirmation starts, as tez-client battle does\n"
           "  --data-dir DIR, --assets DIR, --verbose   as for tez-client battle\n"
           "Exit codes: 0 done, 1 configuration, preview or battle failure, 2 bad command line or\n"
           "unknown stage, 3 data folder or configuration cache not writable.\n";
}

// A seed is a decimal number that fits 64 bits; nothing else may follow it.
bool ParseSeed(const std::string& text, uint64_t& seed) {
    // std::from_chars takes no leading space or plus sign, and no minus for an unsigned target, so
    // "-1" fails at its first character. "18446744073709551616" is one past the 64-bit maximum and
    // comes back as out of range.
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, seed);
    // The pointer test refuses trailing text: "12x" parses as 12 but stops at the x, short of the
    // end. In that case seed already holds 12, so callers must not use it after a false result.
    return !text.empty() && ec == std::errc() && ptr == end;
}

// The options both modes take: the folders and --verbose; false for another.
bool TakeSharedOption(const cli::CommandLine::Arg& arg, ClientOptions& options, bool& assetsGiven) {
    // Shared by the three parsers so that these options behave alike in each mode. The path
    // branches act on the whole process at once, while --verbose waits in options for the caller.
    if (arg.name == "--verbose") {
        options.verbose = true;
    } else if (arg.name == "--data-dir") {
        platform::AppPaths::SetPersistentDataPath(arg.value);
    } else if (arg.name == "--assets") {
        platform::AppPaths::SetStreamingAssetsPath(arg.value);
        // Tells the caller not to put the built asset folder over this one once its loop is done.
        assetsGiven = true;
    } else {
        // Lets the caller go on to its own options. Names were already checked by Parse, so false
        // here means "belongs to the mode", not "unknown".
        return false;
    }
    return true;
}

// Keep these names in step with TakeSharedOption. ParseStartArgs treats whatever that function
// turns down as an --init-url, so a shared option declared here and not taken there would be read
// as an address.
cli::CommandLine& SharedOptions(cli::CommandLine& line) {
    return line.Flag("--verbose").Valued("--data-dir").Valued("--assets");
}

// The battle mode's command line (after the mode's name); nullopt to go on, else the exit code.
std::optional<int> ParseArgs(int argc, char** argv, ClientOptions& options, const ClientDirs& dirs,
                             std::ostream& out, std::ostream& err) {
    // The name given here opens the error lines and their --help hint, which is how a battle
    // mistake points at "tez-client battle --help" and not at the main usage.
    cli::CommandLine line("tez-client battle", PrintUsage);
    // Each option declared here needs its branch in the loop below; that chain has no final else,
    // so one without a branch would be accepted and do nothing.
    SharedOptions(line)
        .Valued("--stage")
        .Valued("--seed")
        .Valued("--replay-out")
        .Valued("--snapshot")
        .Valued("--snapshot-round")
        .Valued("--snapshot-text")
        .Valued("--player")
        .Valued("--replay")
        .Valued("--retreat-after")
        .Flag("--short")
        .Flag("--forecast")
        .Flag("--list-stages");
    // Index 1 skips argv[0], which is the word "battle" here because the caller moved argv on by
    // one. A value means help, version or an error has ended the run.
    if (const std::optional<int> done = line.Parse(argc, argv, 1, out, err)) return done;
    // Being set is enough, even to an empty string: the variable then counts as the user's choice
    // of asset folder and keeps the built one from replacing it.
    bool assetsGiven = std::getenv("TEZ_ASSET_DIR") != nullptr;
    // Remembers that the option was there, for the check that it comes with --snapshot; round 0 is
    // a real choice, so the number alone would be a poor sign.
    bool roundGiven = false;
    // Set by the options that need the battle window to play, so that one test after the loop can
    // refuse them all beside --forecast.
    bool windowAsked = false;
    for (const cli::CommandLine::Arg& arg : line.Args()) {
        const std::string& value = arg.value;
        uint64_t number = 0;
        // The empty body is intended: the call has already stored the option, and the branch just
        // ends the chain for this argument.
        if (TakeSharedOption(arg, options, assetsGiven)) {
        } else if (arg.name == "--snapshot") {
            options.job.snapshot = value;
        } else if (arg.name == "--snapshot-text") {
            if (value != "cells" && value != "glyphs")
                return line.Fail(err, "--snapshot-text is cells or glyphs, not '" + value + "'");
            options.job.snapshotCells = value == "cells";
        } else if (arg.name == "--snapshot-round") {
            // The upper bound also keeps the cast to int below from losing anything, as ParseSeed
            // accepts the full 64 bits.
            if (!ParseSeed(value, number) || number > 100000)
                return line.Fail(
                    err, "--snapshot-round needs a round from 0 (the deployed start) to 100000, not '" +
                             value + "'");
            options.job.snapshotRound = static_cast<int>(number);
            roundGiven = true;
        } else if (arg.name == "--retreat-after") {
            // Zero is refused here, unlike for --snapshot-round, because the check after the loop
            // reads retreatAfter > 0 as "a retreat was asked for".
            if (!ParseSeed(value, number) || number < 1 || number > 100000)
                return line.Fail(err, "--retreat-after needs a round from 1 to 100000, not '" + value + "'");
            options.job.retreatAfter = static_cast<int>(number);
            windowAsked = true;
        } else if (arg.name == "--stage") {
            options.job.stageID = value;
        } else if (arg.name == "--player") {
            if (value != "taps" && value != "auto")
                return line.Fail(err, "--player is taps or auto, not '" + value + "'");
            options.job.playerAuto = value == "auto";
            // Set for "taps" as well, so naming the default player explicitly still conflicts with
            // --forecast.
            windowAsked = true;
        } else if (arg.name == "--replay") {
            options.job.replay = value;
            windowAsked = true;
        } else if (arg.name == "--short") {
            options.job.shortFight = true;
            windowAsked = true;
        } else if (arg.name == "--replay-out") {
            options.job.replayOut = value;
        } else if (arg.name == "--seed") {
            // Parses straight into the option; a failed parse may leave a partial number there,
            // but the error return ends the run before it is used.
            if (!ParseSeed(value, options.job.seed))
                return line.Fail(
                    err, "--seed needs a whole number from 0 to 18446744073709551615, not '" + value + "'");
        } else if (arg.name == "--forecast") {
            options.job.forecast = true;
        } else if (arg.name == "--list-stages") {
            options.listStages = true;
        }
    }
    // The combinations are checked after the loop so that the order of the words does not matter:
    // "--short --forecast" and "--forecast --short" give the same line. Where several rules are
    // broken, the first check in this sequence decides the message.
    if (windowAsked && options.job.forecast)
        return line.Fail(err,
                         "--player, --replay and --short play through the battle window; they cannot go with "
                         "--forecast");
    if ((!options.job.replay.empty() || options.job.shortFight) && !options.job.snapshot.empty())
        return line.Fail(
            err,
            "--snapshot draws the battle window of a played battle; it cannot go with --replay or --short");
    // A retreat is made of the scripted player's taps, so it is refused in the modes where that
    // player does not act: automatic play, the short fight and a replay.
    if (options.job.retreatAfter > 0 &&
        (options.job.playerAuto || options.job.shortFight || !options.job.replay.empty()))
        return line.Fail(err,
                         "--retreat-after is the scripted player's retreat; it cannot go with --player auto, "
                         "--short or --replay");
    if (!options.job.replay.empty() && (options.job.shortFight || !options.job.replayOut.empty()))
        return line.Fail(err, "--replay plays a written replay; it cannot go with --short or --replay-out");
    if (options.job.forecast && !options.job.replayOut.empty())
        return line.Fail(err, "--replay-out needs a played battle; it cannot go with --forecast");
    if (options.job.forecast && !options.job.snapshot.empty())
        return line.Fail(err, "--snapshot needs a played battle; it cannot go with --forecast");
    // Runs after the conflicts above, so what is left is a detail of a picture with no picture
    // asked for, such as "battle --snapshot-round 2".
    if (options.job.snapshot.empty() && (roundGiven || options.job.snapshotCells))
        return line.Fail(err, "--snapshot-round and --snapshot-text go with --snapshot FILE");
    // The job carries its own copy of the flag. It is taken after the loop because
    // TakeSharedOption sets just the outer one, wherever --verbose stood on the line.
    options.job.verbose = options.verbose;
    options.job.tableDir = dirs.standinTables;
    options.job.answerDir = dirs.standinAnswers;
    // The last choice for the asset folder: --assets or TEZ_ASSET_DIR wins over it, and an empty
    // builtAssets leaves the path as it was.
    if (!assetsGiven && !dirs.builtAssets.empty())
        platform::AppPaths::SetStreamingAssetsPath(dirs.builtAssets);
    return std::nullopt;
}

// The preview mode's command line (after the mode's name); nullopt to go on, else the exit code.
std::optional<int> ParsePreviewArgs(int argc, char** argv, ClientOptions& options, const ClientDirs& dirs,
                                    std::ostream& out, std::ostream& err) {
    cli::CommandLine line("tez-client preview", PrintPreviewUsage);
    SharedOptions(line).Valued("--stage").Valued("--fight-type").Flag("--stratagem").Flag("--attack");
    // As in the battle mode, argv[0] is the mode's word and reading starts after it.
    if (const std::optional<int> done = line.Parse(argc, argv, 1, out, err)) return done;
    bool assetsGiven = std::getenv("TEZ_ASSET_DIR") != nullptr;
    for (const cli::CommandLine::Arg& arg : line.Args()) {
        if (TakeSharedOption(arg, options, assetsGiven)) continue;
        if (arg.name == "--stage") options.previewJob.stageID = arg.value;
        if (arg.name == "--fight-type") options.previewJob.fightType = arg.value;
        if (arg.name == "--attack") options.previewJob.attack = true;
        if (arg.name == "--stratagem") options.previewJob.stratagem = true;
    }
    // Tests the stored values after the loop, so an empty string is refused here rather than
    // carried into the preview job.
    if (options.previewJob.stageID.empty() || options.previewJob.fightType.empty())
        return line.Fail(err, "--stage and --fight-type need a value");
    options.previewJob.tableDir = dirs.standinTables;
    options.previewJob.answerDir = dirs.standinAnswers;
    if (!assetsGiven && !dirs.builtAssets.empty())
        platform::AppPaths::SetStreamingAssetsPath(dirs.builtAssets);
    return std::nullopt;
}

// The main job's command line: the folders, the init servers and --verbose.
std::optional<int> ParseStartArgs(int argc, char** argv, ClientOptions& options, const ClientDirs& dirs,
                                  std::ostream& out, std::ostream& err) {
    cli::CommandLine line("tez-client", PrintStartUsage);
    SharedOptions(line).Valued("--init-url");
    if (const std::optional<int> done = line.Parse(argc, argv, 1, out, err)) return done;
    bool assetsGiven = std::getenv("TEZ_ASSET_DIR") != nullptr;
    for (const cli::CommandLine::Arg& arg : line.Args()) {
        if (TakeSharedOption(arg, options, assetsGiven)) continue;
        // The one option left here is --init-url, so the name is not tested; another valued option
        // for this mode would need a branch before this line. The address is judged before the
        // count, so a bad fourth one is reported as a bad address.
        if (!platform::UrlPolicy::IsSecureOrLoopback(arg.value))
            return line.Fail(err, "--init-url needs an https address (http only to a loopback host), not '" +
                                      arg.value + "'");
        // Tested before the push: the third address arrives with two stored and is kept, the
        // fourth finds three and is refused.
        if (options.initUrls.size() == 3)
            return line.Fail(err, "--init-url names at most three init servers");
        options.initUrls.push_back(arg.value);
    }
    if (!assetsGiven && !dirs.builtAssets.empty())
        platform::AppPaths::SetStreamingAssetsPath(dirs.builtAssets);
    return std::nullopt;
}
}  // namespace

// The parsers write just what the line gives and append to initUrls, so pass a freshly made
// ClientOptions; its initial values are the defaults.
std::optional<int> ParseClientCommandLine(int argc, char** argv, ClientOptions& options,
                                          const ClientDirs& dirs, std::ostream& out, std::ostream& err) {
    // The argc test guards argv[1], and std::string makes this a comparison of text, not of
    // pointers. A mode counts just as the first word. Since preview turns battle on too, the
    // choice at the end has to test preview first.
    options.preview = argc > 1 && std::string(argv[1]) == "preview";
    // The preview runs as the battle mode does, on the configuration alone.
    options.battle = options.preview || (argc > 1 && std::string(argv[1]) == "battle");
    // The battle and preview modes read their options after the mode's name.
    return options.preview  ? ParsePreviewArgs(argc - 1, argv + 1, options, dirs, out, err)
           : options.battle ? ParseArgs(argc - 1, argv + 1, options, dirs, out, err)
                            : ParseStartArgs(argc, argv, options, dirs, out, err);
}

}  // namespace tez
