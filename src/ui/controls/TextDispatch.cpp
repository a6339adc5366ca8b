/*
 * Finds the element that should receive a text, trying the target itself before anything below it.
 */
#include "ui/controls/TextDispatch.h"

#include "core/Logger.h"
#include "platform/scene/SceneObject.h"
#include "ui/controls/PreRichText.h"
#include "ui/controls/PreText.h"
#include "ui/controls/TextBase.h"

namespace tez {

bool TextDispatch::SetTextOnTarget(platform::SceneObject* target, const std::string& text) {
    if (target == nullptr) return false;
    // The order decides when a target holds several kinds: a TextBase wins over a PreRichText, and
    // that over a PreText.
    if (auto* t = target->GetComponent<TextBase>()) {
        t->SetText(text, false);
    } else if (auto* pre = target->GetComponent<PreRichText>()) {
        pre->SetText(text);
    } else if (auto* plain = target->GetComponent<PreText>()) {
        plain->SetText(text);
    } else {
        return false;
    }
    return true;
}

bool TextDispatch::FirstTextBelow(platform::SceneObject* target, const std::string& text) {
    TextBase* t = target == nullptr ? nullptr : target->GetComponentInChildren<TextBase>(true);
    if (t == nullptr) return false;
    t->SetText(text, false);
    return true;
}

bool TextDispatch::SetText(platform::SceneObject* target, const std::string& text) {
    // The search below runs just when the target took no text. A null target fails both attempts
    // and so ends in the logged error.
    if (SetTextOnTarget(target, text) || FirstTextBelow(target, text)) return true;
    Logger::Error("设置失败，没有找到文本类型设置。");
    return false;
}

}  // namespace tez
