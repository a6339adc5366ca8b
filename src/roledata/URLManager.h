// Asset keys of icons, skeletal bodies, atlases and map templates, built from ids. Ids come from
// server data and tables, so an id that would leave its one path segment (a "/", "\", "..", a
// bracket or a drive colon) gives the empty picture of that kind, or "" for a body or a
// template, with a warning: a built key always stays a catalogue key.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tez {

class URLManager {
  public:
    static constexpr std::string_view EXT_PNG = ".png";
    static constexpr std::string_view EXT_JPG = ".jpg";
    static constexpr std::string_view CommonEmptyImage = "Image/UI/Public/Common0[imge_empty]";
    static constexpr std::string_view SinglePngEmptyImage = "Image/SinglePic/Other/image_empty.png";
    static constexpr std::string_view Default_Tran_Texture_Path = "Image/UITransTexture/TransMask.png";
    // The head-frame sprites, green to red.
    static constexpr std::array<std::string_view, 5> BackIMGAltlasPathList = {
        "Image/UI/Public/Common[headback_green]", "Image/UI/Public/Common[headback_blue]",
        "Image/UI/Public/Common[headback_purple]", "Image/UI/Public/Common[headback_gold]",
        "Image/UI/Public/Common[headback_red]"};

    static std::string GetPlayerIconURL(std::string_view iconID);
    static std::string GetGenIconURL(std::string_view iconID);
    static std::string GetGenIconMiniURL(std::string_view iconID);
    static std::string GetGenBodySpineURL(std::string_view id);
    static std::string GetPlayerBodySpineURL(std::string_view id);
    static std::string GetSpineAtlasURL(std::string_view dirName, std::string_view id);
    // style 1: the sprite "Image/UI/Public/Common0[id]"; any other style the picture file.
    static std::string GetPropIconURL(std::string_view id, int style);
    static std::string GetMoneyFoodIconURL(std::string_view id, int style);
    static std::string GetPackageIconURL(std::string_view packageIconID);
    static std::string GetGenBackIMGAtlasPath(std::string_view keyID);
    static std::string GetGenBuffStateImageAtlasKey(std::string_view buffID);
    // The world-map template of a map: "RootMap/<id>Map" with the template extension.
    static std::string GetMapTemplateURL(std::string_view mapID);
};

}  // namespace tez
