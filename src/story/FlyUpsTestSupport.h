// For tests: the texts of the fly-up notices waiting and on screen. A notice goes on screen as
// soon as the last one is old enough, so a slow run sees it shown where a quick one sees it
// waiting.
#pragma once

#include <string>
#include <vector>

#include "ui/controls/FlyUpText.h"

namespace tez::test {

inline std::vector<std::string> FlyUps() {
    std::vector<std::string> texts;
    for (const FlyUpInfo& info : FlyUpText::flyUpInfoList) texts.push_back(info.flyUpStr);
    for (const auto& shown : FlyUpText::flyUpRt) {
        const auto object = shown != nullptr ? shown->object.lock() : nullptr;
        if (object != nullptr && !object->IsDestroyed()) texts.push_back(shown->text);
    }
    return texts;
}

}  // namespace tez::test
