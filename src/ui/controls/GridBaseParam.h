// The record behind an item cell: the item's kind, id and count, and the answers the cell asks
// for (icon, frame, count text, caption, template). A record owns the object JSON it was built
// from: Dispose empties that JSON, so callers hand over a clone they will not use again.
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/json/JsonData.h"

namespace tez {

class GridBaseParam {
  public:
    using JsonData = TezJson::JsonData;

    GridBaseParam() = default;
    virtual ~GridBaseParam() = default;
    GridBaseParam(const GridBaseParam&) = delete;
    GridBaseParam& operator=(const GridBaseParam&) = delete;

    bool showLock = false;
    // 3 prop, 6 general, 9 money, food and other resources, 11 equipment.
    int type = 0;
    // 0 plain cell, 1 card cell with the item name below it.
    int cardStyle = 0;
    bool isSelected = false;
    JsonData objJs{nullptr};
    int iconGray = 0;
    std::string numStr_force;
    bool numVisible = true;
    // Corner badges: the kind badge and the random badge; -1 none.
    int tip_style0_type = -1;
    int tip_style1_type = -1;

    // Empties the owned object JSON and forgets it.
    virtual void Dispose();
    virtual std::string GetDownNameStr() = 0;
    virtual bool GetDownTextVisible() { return cardStyle == 1; }
    virtual std::string GetNumStr() = 0;
    virtual std::string GetIconURL() = 0;
    virtual int GetBackImageIndex() = 0;
    // -1: by the record's own style.
    virtual std::string GetItemPath(int itemStyle) = 0;

    // The badges from the object JSON; a badge already set on the record is kept.
    void Sort();

    // obj's "ext"."tip_style0_type" = type, "ext" made an object first when it is none.
    static void AddTipStyle0(JsonData obj, int type);
    static std::string GetNumStrStyle(int num, int style);

  protected:
    // A new record of kind T with its id, count, kind code and object.
    template <class T>
    static std::shared_ptr<T> MakeRecord(const std::string& id, int num, int type, JsonData obj) {
        auto pm = std::make_shared<T>();
        pm->id = id;
        pm->num = num;
        pm->type = type;
        pm->objJs = std::move(obj);
        return pm;
    }
};

}  // namespace tez
