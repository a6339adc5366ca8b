// The record of the style-0 narration window: title, message, picture and video of the
// paragraph, each falling back to the record's own field.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "story/ModPar_StoryPlayerModExtend.h"

namespace tez {

class TezModBase;

class ModPar_StoryPlayerStyle0Mod : public ModPar_StoryPlayerModExtend {
  public:
    std::string title;
    std::string msg;
    std::string imageUrl;
    std::optional<std::string> videoUrl;
    // Asked before a tap on the mask closes a window without decision callback; false keeps it.
    std::function<bool(TezModBase* window)> clickBackFunc;

    // normalPar.msg when not empty, else the paragraph's "Msg" when present, else msg.
    std::string GetMsg() const;
    // normalPar.title, else the paragraph's "sName", else title.
    std::string GetTitle() const;
    std::string GetImageUrl() const;
    std::optional<std::string> GetVideoURL() const;

    template <class Table>
    static void BindJsonFields(Table& t) {
        BindBaseFields<ModPar_StoryPlayerStyle0Mod>(t);
        t.Field("title", &ModPar_StoryPlayerStyle0Mod::title)
            .Field("msg", &ModPar_StoryPlayerStyle0Mod::msg)
            .Field("imageUrl", &ModPar_StoryPlayerStyle0Mod::imageUrl);
    }
};

}  // namespace tez
