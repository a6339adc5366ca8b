// The base of every text element: a language key or a literal shown by the layout pass, a
// colour shown gray while the text or any container above it is gray (grayIndex counts those
// requests), and a step-wise reveal that runs on the element and ends with it. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/frame/Routine.h"
#include "platform/graphics/Color.h"
#include "platform/scene/Vector.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

class Rep;

class TextBase : public TezUIBase {
  public:
    bool disWordWrapping = false;
    bool gray = false;  // set in the template: always gray
    int grayIndex = 0;  // gray containers above; never below 0

    virtual void SetDisWordWrapping(bool val) { disWordWrapping = val; }
    virtual float GetPreferredHeight() = 0;
    virtual float GetPreferredWidth() = 0;
    virtual platform::Vector2 GetBoundsSize() = 0;
    // The base only stops a running reveal unless dontClearCoroutine.
    virtual void SetText(const std::string& text, bool dontClearCoroutine);
    void SetText(const std::string& text) { SetText(text, false); }
    // The language text of the key with the placeholders of the map (none: null).
    virtual void SetTextKey(const std::string& key, const Rep* replacements) = 0;
    virtual void SetTextKey(const std::string& key, const std::string& rp0, const std::string& rp0Str,
                            const std::string& rp1, const std::string& rp1Str) = 0;
    virtual void SetTextKey(const std::string& key, const std::string& rp0, const std::string& rp0Str) = 0;
    virtual void SetTextKey(const std::string& key) = 0;
    virtual std::string GetTextKey() = 0;
    // Reveals the text one UTF-16 unit per step, a markup tag whole; done runs after the last
    // wait (at once for an empty text). A null text is logged and shown empty.
    virtual void SetText(const std::string* text, float stepTime, std::function<void()> done);
    virtual void SetColor(platform::Color c);
    virtual void SetTextStyleID(const std::string& styleId, int fontType) = 0;
    virtual void SetTextTypeID(int typeId) = 0;
    virtual void RefGray();
    virtual void SetTextColor(platform::Color c) = 0;

    void ClearCoroutine();
    void SetGrayIndex(int delta) override;
    // A repair aid: grayIndex set to the gray elements on the object and its ancestors.
    void CheckGray();
    bool StepRunning() const { return stepTextCoroutine.IsRunning(); }
    platform::Color ColorVal() const { return colorVal; }

    // 0.3 x channel + (0.22 r + 0.707 g + 0.071 b) x 0.7; alpha kept.
    static platform::Color GrayColor(platform::Color c);
    // The UTF-16 prefix lengths a reveal shows, in order (a tag appears whole).
    static std::vector<int> RevealSteps(const std::string& text);

  protected:
    void OnDestroy() override;

    platform::Color colorVal = platform::Color::White();

  private:
    platform::Routine StepSetText(std::string text, float stepTime, std::function<void()> done);

    platform::RoutineHandle stepTextCoroutine;
};

}  // namespace tez
