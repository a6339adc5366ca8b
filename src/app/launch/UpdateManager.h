// The asset catalogue's content update at start-up: empties the catalogue cache when a newer
// application version is installed, installs the address rule (carried content from the
// package, remote content optionally from a redirect server), checks the remote catalogues,
// loads the new ones and downloads their content while the update screen shows the progress.
// Main thread only; the routines run across frames.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "app/launch/UpdateLoadingMod.h"
#include "app/launch/UpdateResule.h"
#include "core/state/ProgramState.h"
#include "platform/assets/CatalogueUpdates.h"
#include "platform/frame/Routine.h"

namespace tez {

class UpdateManager {
  public:
    static inline ProgramState<std::string> fileRecordName{"UpdateManager.fileRecordName",
                                                           "file_record.byte"};
    static inline ProgramState<std::string> catalogHashName{"UpdateManager.catalogHashName",
                                                            "catalog_1.0.000.hash"};
    static inline ProgramState<std::string> catalogJsonName{"UpdateManager.catalogJsonName",
                                                            "catalog_1.0.000.json"};
    static inline ProgramState<std::string> catalogFolder{"UpdateManager.catalogFolder",
                                                          platform::CatalogueUpdates::kCacheFolderName};
    static inline ProgramState<UpdateResule> result{"UpdateManager.result", UpdateResule::None};
    // The content files the package carries; read once, none until then.
    static inline ProgramState<std::optional<std::set<std::string>>> streamingAssetsFileRecord{
        "UpdateManager.streamingAssetsFileRecord"};
    static inline ProgramState<bool> isRedirectServerPath{"UpdateManager.isRedirectServerPath", false};
    static inline ProgramState<std::string> redirectServerPath{"UpdateManager.redirectServerPath"};

    static platform::Routine CheckForUpdate(UpdateLoadingMod* loading);
    static platform::Routine PreInitForNoNet();
    static platform::Routine InitStreamingAssetsFilesRecord();
    static std::string InternalIdTransformFunc(const platform::ResourceLocation& location);
    static void CheckClearCache();
    static bool CheckIsNewVersion(std::string_view sourceVersion, std::string_view targetVersion);

    // The carried-content list's text as a set: "\" read as "/", split at ","; entries that are
    // no plain relative key (empty, "..", absolute) are dropped, since they name package files.
    static std::set<std::string> ReadFilesRecord(std::string_view text, int* dropped = nullptr);

    static void ResetForTests();
};

}  // namespace tez
