// The element records: plain objects that describe one element to make from a pooled template
// (comName) and fill, mostly kept by the thousands by the scroll list, which materialises only
// the visible ones. The creator sets X, Y, Width and Height. Records are owned by whoever built
// them; DisposeItemList gives their parameters back. The typed records write only their own
// fields into an element of their control type (the caller guarantees the match); the base,
// TezUIParExtend and TezUIParNormal turn the element's mouse events on. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/JsonData.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

// Record kind, read by the scroll list.
enum class CompType : int32_t { PUB_COMP = 0, SECTIONS_COMP = 1, NORMAL_COMP = 2 };

class TezUIParBase {
  public:
    TezUIParBase() = default;
    explicit TezUIParBase(std::string templatePath) : comName(std::move(templatePath)) {}
    virtual ~TezUIParBase() = default;

    std::string comName;
    ValType X;
    ValType Y;
    ValType Width;
    ValType Height;
    std::string objName;
    platform::Vector2 pivot{0, 1};
    platform::Vector2 anchorMin{0, 1};
    platform::Vector2 anchorMax{0, 1};
    CompType compType = CompType::PUB_COMP;
    bool needRefresh = false;
    bool needMove = false;
    platform::Vector2 resizeWH{0, 0};

    // Each of X, Y, Width and Height to 0 Pixel.
    void RestValue();

    virtual void Dispose() {}
    virtual void SetUIPar(TezUIBase& element);
    // A pooled instance of comName under the parent (UIClass.GetUIComp_Buff).
    virtual platform::SceneObject* GetGameObject(platform::SceneObject* parent);

    // Dispose on every record in order, then the list is empty; a null list is ignored.
    template <class Record>
    static void DisposeItemList(std::vector<std::shared_ptr<Record>>* list) {
        if (list == nullptr) return;
        for (const auto& record : *list) {
            if (record != nullptr) record->Dispose();
        }
        list->clear();
    }
    // Lists of any other kind are not supported: throws TezException.
    static void DisposeItemList(const std::any& list);

  protected:
    // The record's values by field name, written through the fields that the control type
    // registered with the component types; a field or type not registered is left alone.
    using FieldValues = std::vector<std::pair<std::string_view, TezJson::JsonData>>;
    static void WriteControlFields(TezUIBase& element, std::string_view controlType,
                                   const FieldValues& values);
};

// A record whose element is filled by a callback with the record's parameter.
class TezUIParExtend : public TezUIParBase {
  public:
    using TezUIParBase::TezUIParBase;
    std::function<void(TezUIBase& element, const std::any& param)> RenderItemSetParExtend;
    std::function<void(const std::any& param)> DisposeParamFunc;
    std::any param;

    void Dispose() override;
    void SetUIPar(TezUIBase& element) override;
};

// A record whose element is filled by a callback with the record itself.
class TezUIParNormal : public TezUIParBase {
  public:
    using TezUIParBase::TezUIParBase;
    std::function<void(TezUIBase& element, TezUIParNormal& record)> RefreshItemFunc;
    std::function<void(const std::any& param)> DisposeParamFunc;
    std::any param;
    bool selected = false;
    int32_t index = -1;

    void Dispose() override;
    void SetUIPar(TezUIBase& element) override;
};

class TezUIPar_Canvas : public TezUIParBase {
  public:
    TezUIPar_Canvas() : TezUIParBase("Basic/Canvas") {}
    ValType componentWidth{1, SetType::SameScale};
    ValType componentHeight{1, SetType::SameScale};
    TezUIBase::LockType sizeLockType = TezUIBase::LockType::free;
    // The element is a CanvasControl.
    void SetUIPar(TezUIBase& element) override;
};

class TezUIPar_Checkbox : public TezUIParBase {
  public:
    TezUIPar_Checkbox() : TezUIParBase("Checkbox/Checkbox") {}
    uint32_t selCount = 0;
    std::string ImageName;
    std::string TextKey;
    bool Value = false;
    std::string GroupID;
    int32_t GroupMaxSelections = 1;
    bool GroupDontCancel = false;
    void SetUIPar(TezUIBase& element) override;
};

class TezUIPar_Image : public TezUIParBase {
  public:
    TezUIPar_Image() : TezUIParBase("Basic/Image") {}
    std::string ImageName;
    TezUIBase::LockType sizeLockType = TezUIBase::LockType::free;
    void SetUIPar(TezUIBase& element) override;
};

class TezUIPar_ImageGroup : public TezUIParBase {
  public:
    TezUIPar_ImageGroup() : TezUIParBase("Basic/ImageGroup") {}
    std::string ImageName;
    // Kept for the record's readers; applying the record does not copy it.
    TezUIBase::LockType sizeLockType = TezUIBase::LockType::free;
    void SetUIPar(TezUIBase& element) override;
};

class TezUIPar_InputField : public TezUIParBase {
  public:
    TezUIPar_InputField() : TezUIParBase("Basic/InputField") {}
    void SetUIPar(TezUIBase& /*element*/) override {}
};

class TezUIPar_ScrollView : public TezUIParBase {
  public:
    TezUIPar_ScrollView() : TezUIParBase("Basic/ScrollView") {}
    int32_t HVType = 2;
    bool AlwaysScroll = true;
    void SetUIPar(TezUIBase& element) override;
};

class TezUIPar_SimpleButton : public TezUIParBase {
  public:
    TezUIPar_SimpleButton() : TezUIParBase("Button/SimpleButton") {}
    std::string DefImageName;
    std::string DownImageNmae;
    // Not the button element's own 200 ms.
    uint32_t ClickInterval = 800;
    int32_t OverIntervalNetEvent = 0;
    bool DisableMouseEvent = false;
    bool DisableClose = false;
    void SetUIPar(TezUIBase& element) override;
};

class TezUIPar_TabList : public TezUIParBase {
  public:
    TezUIPar_TabList() : TezUIParBase("Tabs/TabList") {}
    std::string PrefabName = "TabTextGroup";
    std::vector<std::string> TabLableList;
    std::string TabImageDir;
    std::vector<std::string> TabImageList;
    int32_t HVType = 0;
    bool AlwaysScroll = true;
    int32_t TabLength = 0;
    float SpacePercent = 0.05f;
    int32_t SelTabIndex = 0;
    ValType TabWidth{2, SetType::CM};
    ValType TabHeight{1, SetType::CM};
    void SetUIPar(TezUIBase& element) override;
};

class TezUIPar_Text : public TezUIParBase {
  public:
    TezUIPar_Text() : TezUIParBase("Basic/Text") {}
    std::string textStyleID;
    int32_t textTypeID = 0;
    std::string textKey;
    void SetUIPar(TezUIBase& element) override;
};

class TezUIPar_TextButton : public TezUIParBase {
  public:
    TezUIPar_TextButton() : TezUIParBase("Button/TextButton") {}
    std::string textStyleID;
    int32_t textTypeID = 0;
    std::string textKey;
    void SetUIPar(TezUIBase& element) override;
};

}  // namespace tez
