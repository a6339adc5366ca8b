// The resources built into the application, by path from their own folder (the built-in
// materials such as "Material/UI/UI_Gray", the shipped video list "video"). A path names its file
// without the extension, which the type gives (AssetFiles::Extensions; a Text is a ".txt" file).
// Loads are immediate and kept for the run: the same path gives the same object, so a caller
// that changes a material works on its Clone. Paths are checked as catalogue keys are. Main
// thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/AssetObject.h"

namespace tez::platform {

class BuiltinResources {
  public:
    // Until set, the folder "builtin" of the shipped asset folder.
    static void SetRoot(std::string folder);
    static const std::string& Root();

    // Null, with the reason logged, for a refused path, a missing file or one that does not read.
    static std::shared_ptr<AssetObject> Load(std::string_view path, AssetType type);
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path, AssetType type) {
        return AssetAs<T>(Load(path, type));
    }

    // A fresh start in the middle of a test; after each test the states reset themselves.
    static void ResetForTests();
};

}  // namespace tez::platform
