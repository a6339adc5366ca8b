// The small general heads other widgets embed: the head of a list row (GenHeadControl: frame,
// back, portrait, level, camp and badge) and one slot of a general's vice and wife row
// (GenViceHeadControl: the head and name of the general there, or an empty slot, locked or
// open). Neither runs a layout pass: the embedding widget runs its own. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "ui/framework/TezControlBase.h"

namespace tez {

class GenDicCls;

class GenHeadControl : public TezControlBase {
  public:
    static constexpr const char* NAME = "GenHeadControl";

    std::shared_ptr<GenDicCls> genCls;
    platform::SceneObject* ImG_Quality = nullptr;

    // Shows the level again; a null record leaves the head as it is.
    void ShowGen(const std::shared_ptr<GenDicCls>& genCls);
    void SetLvEnable(bool bol);

    template <class Table>
    static void BindJsonFields(Table&) {}
};

class GenViceHeadControl : public TezControlBase {
  public:
    static constexpr const char* NAME = "GenViceHeadControl";

    platform::SceneObject* CanvasHead = nullptr;
    platform::SceneObject* Img_Lock = nullptr;
    platform::SceneObject* ImG_Quality = nullptr;
    platform::SceneObject* Img_genBack = nullptr;
    platform::SceneObject* RawImg_Icon = nullptr;
    platform::SceneObject* PreText_GenName = nullptr;

    void ShowGen(const std::string& viceId);
    void ShowEmpty(bool isLock);

    template <class Table>
    static void BindJsonFields(Table&) {}

  private:
    void Find();
    bool found_ = false;
};

}  // namespace tez
