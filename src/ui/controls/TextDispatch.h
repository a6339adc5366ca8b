// The text setter that windows call by target (the window base's static SetText): the first
// text kind found on the target decides, else the first text below it. Main thread only.
#pragma once

#include <string>

namespace tez::platform {
class SceneObject;
}

namespace tez {

class TextDispatch {
  public:
    // A TextBase on the target: SetText(text, false); a PreRichText or a PreText: SetText(text).
    // False when the target holds none of these; the caller then tries its other kinds (buttons,
    // input fields) before FirstTextBelow.
    static bool SetTextOnTarget(platform::SceneObject* target, const std::string& text);
    // SetText(text, false) on the first TextBase below the target, inactive included; false when
    // there is none.
    static bool FirstTextBelow(platform::SceneObject* target, const std::string& text);
    // Both in order, and the error "设置失败，没有找到文本类型设置。" when neither served.
    static bool SetText(platform::SceneObject* target, const std::string& text);
};

}  // namespace tez
