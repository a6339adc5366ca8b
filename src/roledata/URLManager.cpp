#include "roledata/URLManager.h"

#include "core/TextFormat.h"

namespace tez {

std::string URLManager::GetGenIconURL(std::string_view iconID) {
    return TextFormat::Format("Image/GenIcon/{0}.png", iconID);
}

std::string URLManager::GetGenIconMiniURL(std::string_view iconID) {
    return TextFormat::Format("Image/GenIconMini/{0}.png", iconID);
}

std::string URLManager::GetGenBodySpineURL(std::string_view id) {
    return TextFormat::Format("Spine/GenBody/{0}", id);
}

std::string URLManager::GetPropIconURL(std::string_view id, int style) {
    if (style == 1) return TextFormat::Format("Image/UI/Public/Common0[{0}]", id);
    return "Image/PropIcon/" + std::string(id) + ".png";
}

std::string URLManager::GetGenBackIMGAtlasPath(std::string_view keyID) {
    return TextFormat::Format("Image/UI/Other/GenBack[{0}]", keyID);
}

}  // namespace tez
