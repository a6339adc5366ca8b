// The base of picture elements: the gray look (the element's own flag plus the gray requests of
// its grayed ancestors, drawn with one shared material per saturation and brightness) and alpha
// fades of its graphic. Fades run on the element's object and end with it. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "platform/graphics/Material.h"
#include "platform/ui/Graphic.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

class ImageBase : public TezUIBase {
  public:
    static constexpr const char* kGrayMaterial = "Material/UI/UI_Gray";

    bool gray = false;
    // Gray requests of the element and its ancestors in force; never below 0.
    int grayIndex = 0;
    float graySaturation = 0;
    float grayBrightness = 1;
    // Saturation "|" brightness (default float texts) to material; kept for the whole run.
    static inline ProgramState<std::unordered_map<std::string, std::shared_ptr<platform::Material>>>
        dicMaterial{"ImageBase.dicMaterial"};

    // The graphic on the element's own object that the gray look and fades act on; may be null.
    platform::MaskableGraphic* maskableGraphic() const;

    // The element's own flag (not the ancestors' requests of TezUIBase::SetGray).
    void SetGray(bool on);
    void SetGrayIndex(int delta) override;
    void RefGray();
    void RefSaturationBrightness(float saturation, float brightness);
    // Recounts the gray requests from the element's object and its ancestors (a repair aid).
    void CheckGray();

    // The graphic's alpha, red, green and blue kept.
    static void SetAlpha(platform::Graphic* graphic, float alpha);
    // From 0.2 up to 1 (the first step at once, then one per fixed step); from 1 down to 0.
    static platform::Routine AlphaInColor(std::weak_ptr<platform::SceneObject> life,
                                          platform::Graphic* graphic);
    static platform::Routine AlphaOutColor(std::weak_ptr<platform::SceneObject> life,
                                           platform::Graphic* graphic);
    void SetAlphaInColor();
    void SetAlphaOutColor();

    virtual std::string GetImageName() = 0;
    virtual void SetImageName(const std::string& /*name*/) {}
    virtual void SelfAdaption() = 0;
    void ClearUI() override;

  protected:
    // Fades the graphic in on the element's object (ending the element's earlier fade); nothing
    // without an object.
    void StartAlphaIn(platform::Graphic* graphic);
    // The aspect lock against a picture of a x b pixels: mW or mH from Width and Height in
    // pixels of the pass's parent size.
    void LockSize(LockType lock, float a, float b);
    // Width and Height become w x h pixels, then the layout pass with children.
    void SizeToPixels(int w, int h);
    void OnDestroy() override;
    platform::RoutineHandle alphaCor;
    // A token that routines and load callbacks hold weakly: expired once the element is freed.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace tez
