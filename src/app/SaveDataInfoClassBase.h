// Base of the records nested in save data (the values of a save record's maps). Only their
// scalar fields (int, bool, string, float, double, long) go to and from the JSON object; fields
// of other kinds are passed over both ways. A record declares its fields once, in
// `template <class Table> static void BindJsonFields(Table& t)`, and is registered with
// SaveDataFields::Register at start-up; an unregistered record raises on its first use.
#pragma once

#include "core/json/JsonData.h"

namespace tez {

class SaveDataInfoClassBase {
  public:
    virtual ~SaveDataInfoClassBase() = default;

    // `data` (a new object when it is absent or no object) with one member per scalar field.
    TezJson::JsonData GetData(TezJson::JsonData data = nullptr) const;
    // Every scalar field with a member in `data` that reads as the field's type; the others,
    // and everything for a `data` that is no object, left alone.
    void SetData(const TezJson::JsonData& data);
};

}  // namespace tez
