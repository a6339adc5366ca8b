// The parameter record of one story action, made by its caller for each action. Sending it
// disposes it: the callbacks, the JSON fields and the loading mode are gone afterwards.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "core/json/JsonData.h"

namespace tez {

class ReqStoryActPm {
  public:
    std::string area;
    std::string missId;
    // The mission's configuration id (a story copy's fight uses the mission id).
    std::string cfgMissId;
    std::string city;
    std::string storyId;
    int32_t parIndex = 0;
    // 1 when the story is played again as a copy.
    int32_t copy_play = 0;
    // Keys copied into the info object: the paragraph's action data, or the extra fight's JSON.
    TezJson::JsonData extInfoJs{nullptr};
    // The running mission's replacement values, or none.
    TezJson::JsonData repObj{nullptr};
    bool silent = false;
    // Not sent.
    TezJson::JsonData genKeyArr{nullptr};
    std::function<void()> gotoRule;
    std::function<void()> gotoRnking;
    // The scene manager's loading mode (a GameSceneManager.LoadingMod), or empty.
    std::any loadingMod;
    float removeCostScale = 1.0f;

    // The callbacks, the loading mode and the two JSON fields to none, removeCostScale to 1;
    // the rest keeps its values.
    void Dispose();
};

}  // namespace tez
