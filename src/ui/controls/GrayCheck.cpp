/*
 * Recounts the gray elements above and on an element's object and replaces a stored count that
 * differs.
 */
#include "ui/controls/GrayCheck.h"

#include <string>

#include "core/Logger.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

bool CorrectGrayIndex(const TezUIBase& element, int& grayIndex) {
    const platform::SceneObject* object = element.Object();
    if (object == nullptr) return false;
    // With two gray elements found and a stored 3, grayIndex becomes 2 and the result is true.
    int count = 0;
    for (const TezUIBase* ui : object->GetComponentsInParent<TezUIBase>(true))
        if (ui->GetGrayTmp()) ++count;
    if (count == grayIndex) {
        Logger::Warning("灰度一致，无需校正");
        return false;
    }
    Logger::Warning("灰度从" + std::to_string(grayIndex) + "较正为" + std::to_string(count));
    grayIndex = count;
    return true;
}

}  // namespace tez
