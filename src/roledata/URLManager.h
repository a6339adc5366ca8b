// Asset paths of icons, bodies and backgrounds, by resource id.
#pragma once

#include <string>
#include <string_view>

namespace tez {

class URLManager {
  public:
    static std::string GetGenIconURL(std::string_view iconID);
    static std::string GetGenIconMiniURL(std::string_view iconID);
    static std::string GetGenBodySpineURL(std::string_view id);
    // style 1: the atlas path "Image/UI/Public/Common0[id]"; any other style the image file.
    static std::string GetPropIconURL(std::string_view id, int style);
    static std::string GetGenBackIMGAtlasPath(std::string_view keyID);
};

}  // namespace tez
