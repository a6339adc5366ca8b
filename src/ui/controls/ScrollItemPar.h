// The item descriptor the scroll list materialises: which pooled template to take (comName),
// the element's name, place and size relative to the content's top-left corner (Y 0 at the top,
// negative downwards), pivot and anchors. It carries the fields of the framework's element
// record that the list reads and writes, so the list can move onto that record unchanged.
// The list writes back into descriptors (positions, flags). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"
#include "ui/framework/base/ValType.h"

namespace tez {

class TezUIBase;

class ScrollItemPar {
  public:
    ScrollItemPar() = default;
    explicit ScrollItemPar(std::string templatePath) : comName(std::move(templatePath)) {}
    virtual ~ScrollItemPar() = default;

    std::string comName;
    std::string objName;
    ValType X;
    ValType Y;
    ValType Width;
    ValType Height;
    platform::Vector2 pivot{0, 1};
    platform::Vector2 anchorMin{0, 1};
    platform::Vector2 anchorMax{0, 1};
    int32_t compType = 0;
    bool needRefresh = false;
    bool needMove = false;
    // New minus old width and height, left by SetItemSize for the next refresh pass.
    platform::Vector2 resizeWH{0, 0};

    // A pooled instance of comName under the parent.
    virtual platform::SceneObject* GetGameObject(platform::SceneObject* parent);
    // The descriptor's own values, written after place and size; nothing for the base.
    virtual void SetUIPar(TezUIBase& /*element*/) {}
};

using ScrollItemList = std::vector<std::shared_ptr<ScrollItemPar>>;

}  // namespace tez
