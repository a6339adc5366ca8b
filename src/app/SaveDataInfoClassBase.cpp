/*
 * Converts a nested record's scalar fields by its run-time type, passing the most-derived address
 * because the stored accessors cast it back.
 */
#include "app/SaveDataInfoClassBase.h"

#include "app/SaveDataFields.h"

namespace tez {

using TezJson::JsonData;

JsonData SaveDataInfoClassBase::GetData(JsonData data) const {
    return SaveDataFields::Write(typeid(*this), dynamic_cast<const void*>(this), std::move(data), true);
}

void SaveDataInfoClassBase::SetData(const JsonData& data) {
    SaveDataFields::Read(typeid(*this), dynamic_cast<void*>(this), data, true);
}

}  // namespace tez
