// Fills a whole window's elements from two configuration objects with the story placeholder
// rules: each element, by its name, gets a text key, a rich text, a skeleton name or an image
// index, or is hidden or shown ("hideObjList", "showObjList"). The extra object's keys win over
// the info object's. Nothing in the game calls it yet. Main thread only.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "story/RepPlaceholders.h"

namespace tez {

namespace platform {
class SceneObject;
}
class TezUIBase;

class MissionModCompUtils : public Singleton<MissionModCompUtils>,
                            public RepPlaceholderOps<MissionModCompUtils> {
  public:
    using JsonData = TezJson::JsonData;
    static constexpr std::array<std::string_view, 4> kRepSlotNames{
        "MissionModCompUtils.parObjArr", "MissionModCompUtils.parJsonArr",
        "MissionModCompUtils.repObjectList", "MissionModCompUtils.repJsonList"};

    static inline ProgramState<JsonData> infoCfg{"MissionModCompUtils.infoCfg", nullptr};
    static inline ProgramState<JsonData> extraCfg{"MissionModCompUtils.extraCfg", nullptr};
    // Element names, as the keys of objects.
    // Each fill starts from new objects, so the first ones stay empty as defaults.
    static inline ProgramState<JsonData> hideObjKeys{"MissionModCompUtils.hideObjKeys",
                                                     JsonData::NewObject()};
    static inline ProgramState<JsonData> showObjKeys{"MissionModCompUtils.showObjKeys",
                                                     JsonData::NewObject()};
    // repObjectList and repJsonList are the sources configured texts are resolved with.

    // Slots 0 and 1; slot 2 stays empty.
    static void SetRepObjList(RepTextObject* m0, RepTextObject* m1);

    // The value under k in extraCfg, else in infoCfg; null when neither holds it.
    static JsonData GetInfoValue(std::string_view k);
    // The part of k before the first "|".
    static std::string GetRealK(std::string_view k);
    // The configured text of element name k, placeholders resolved and, with a "|" in k,
    // decorated by the name; none when not configured.
    static std::optional<std::string> GetString(std::string_view k);
    static int32_t GetInt(std::string_view k, int32_t defVal);

    static void SetNormalInfo(platform::SceneObject* root, const JsonData& infoObj,
                              const JsonData& extInfoObj);
    static void SetChildValue(TezUIBase* element, int index);

  private:
    friend class Singleton<MissionModCompUtils>;
    MissionModCompUtils() = default;
};

}  // namespace tez
