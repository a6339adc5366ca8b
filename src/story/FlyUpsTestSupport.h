// For tests: the texts of the fly-up notices waiting and on screen.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/text/TextGraphic.h"
#include "ui/controls/FlyUpText.h"

namespace tez::test {

inline std::vector<std::string> FlyUps() {
    std::vector<std::string> texts;
    for (const FlyUpInfo& info : FlyUpText::flyUpInfoList) texts.push_back(info.flyUpStr);
    for (const auto& shown : FlyUpText::flyUpRt) {
        const auto object = shown != nullptr ? shown->object.lock() : nullptr;
        if (object == nullptr) continue;
        for (const platform::TextGraphic* text : object->GetComponentsInChildren<platform::TextGraphic>(true))
            if (!text->text().empty()) texts.push_back(text->text());
    }
    return texts;
}

}  // namespace tez::test
