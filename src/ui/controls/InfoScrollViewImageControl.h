// A picture block of the info view: a built-in sprite or texture, or a downloaded picture (http
// and https only, under the remote pictures' limits), optionally with a link that opens a web
// address on click; its height follows the picture's aspect once the picture is there. Windows
// also use picture blocks on their own. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "platform/graphics/Color.h"
#include "platform/scene/SceneObject.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezControlBase.h"

namespace tez {

class ImageBase;
class ImageControl;
class RawImageControl;

class InfoScrollViewImageControl : public TezControlBase {
  public:
    static inline const platform::Color zeroColor{1, 1, 1, 0};
    // The picture download prefix (a setting of the client): an address under it whose file the
    // catalogue ships as "Image/SinglePic/<stem>.png" is shown without a download.
    static inline ProgramState<std::string> caseLocalUrl{"InfoScrollViewImageControl.caseLocalUrl",
                                                         "https://download.tez-client.invalid/img/"};

    std::string nearUrl;
    std::string openUrl;
    std::function<void()> callBack;
    platform::RoutineHandle downImageDoneCor;

    // `width` is the width value of both picture elements; `callBack` runs once the size is known.
    void SetImage(const std::string& url, std::function<void()> callBack, float width,
                  const std::string& openUrl);
    // Sizes the block once the element draws a real picture.
    void DownImageDone(bool done, ImageBase* element);

    // ---- handlers by name
    void InfoScrollViewImg_ClickFun(const std::any& eventData, const std::string& par);
    // The handlers the click router finds by element name.
    static void BindClickFuns(ClickFunBinder<InfoScrollViewImageControl>& t) {
        t.Class("InfoScrollViewImageControl")
            .Inherit<TezControlBase>()
            .Fun("InfoScrollViewImg_ClickFun", &InfoScrollViewImageControl::InfoScrollViewImg_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override {
        return ClickFunTable::Of<InfoScrollViewImageControl>();
    }

    template <class Table>
    static void BindJsonFields(Table&) {}

    // Before the block goes back to the pool.
    virtual void ClearControl();

    ImageControl* SpriteElement() const;
    RawImageControl* RawElement() const;

  protected:
    void OnDestroy() override { downImageDoneCor.Stop(); }

  private:
    static platform::Routine SizeIE(std::weak_ptr<platform::SceneObject> block,
                                    InfoScrollViewImageControl* self, ImageBase* element);
};

}  // namespace tez
