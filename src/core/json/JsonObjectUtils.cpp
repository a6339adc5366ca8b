/*
 * Reads, writes, copies, compares and merges JsonData trees, where a copied JsonData still refers
 * to the same node, so changes made through a local copy reach the caller's tree. The getters by
 * key take a StpKeys from the pool and pass it to GetKeysChild, which gives it back; a path is
 * therefore used up by one call. A merge runs from Update through JsonDataUpdate to ObjectUpdate
 * or ArrayUpdate, then to SetKeyVal or SetIndexVal per entry, and comes back to JsonDataUpdate
 * through MergedInto for nested containers. Arrays and objects taken from an update are cloned
 * before they are stored, so the two trees do not grow together.
 */
#include "core/json/JsonObjectUtils.h"

#include <exception>

#include "core/CoreExceptions.h"
#include "core/json/IntegerText.h"
#include "core/json/JsonMapper.h"

namespace TezJson {

namespace {

// The index is not checked here, so callers keep it from 0 to Len - 1. The reference points into
// the pooled path and must not be used after the path is given back.
const std::string& Key(const StpKeys* ks, int i) {
    return ks->Keys[static_cast<std::size_t>(i)];
}

bool IsContainer(const JsonData& js) {
    return JsonObjectUtils::GetJDType(js) != JsonObjectUtils::JS_TYPE_SIMPLE;
}

// The member of an Object, or absent when `node` is absent, not an Object, or lacks the key.
JsonData MemberOrAbsent(const JsonData& node, std::string_view key) {
    // Each test guards the next: the key is looked up only in a present Object, and indexed only
    // once it is known to exist. A scalar in the middle of a path thus reads as missing.
    if (node.IsNull() || !node.IsObject() || !node.ContainsKey(key)) return JsonData(nullptr);
    return node[key];
}

// A present member of the update's shape is merged in place (references to it stay valid);
// one of another shape is cleared, and the caller stores a copy of the update in its place.
bool MergedInto(const JsonData& old, const JsonData& val) {
    // Callers pass only an array or object as val, so an equal type here means two arrays or two
    // objects; an old scalar counts as another shape.
    if (!old.IsNull() && JsonObjectUtils::GetJDType(old) == JsonObjectUtils::GetJDType(val)) {
        JsonObjectUtils::JsonDataUpdate(old, val);
        return true;
    }
    JsonObjectUtils::ClearJsonForceOrNot(old);
    return false;
}

}  // namespace

// ---- reads

JsonData JsonObjectUtils::GetKeysChild(const JsonData& js, StpKeys* stpKeys) {
    // Set up before the null test so that each return, and an exception too, gives the path back.
    // The caller must not touch stpKeys afterwards.
    StpKeysReturn giveBack(stpKeys);
    if (stpKeys == nullptr) return JsonData(nullptr);
    JsonData node = js;
    // With {"a":{"b":5}} and the path a, b, node becomes {"b":5} and then 5. With {"a":3} the
    // second step finds a scalar and the result is absent. Assigning to node only moves along the
    // tree and leaves js as it was.
    for (int i = 0; i < stpKeys->Len; ++i) {
        node = MemberOrAbsent(node, Key(stpKeys, i));
        if (node.IsNull()) break;
    }
    return node;
}

int32_t JsonObjectUtils::GetInt(const JsonData& Js, std::string_view k, int32_t defVal) {
    return GetStpInt(Js, StpKeys::GetKeys(k), defVal);
}
int32_t JsonObjectUtils::GetStpInt(const JsonData& Js, StpKeys* ks, int32_t defVal) {
    const JsonData leaf = GetKeysChild(Js, ks);
    // defVal is used for a missing leaf and is also handed to the leaf's own GetInt, unlike in the
    // readers below, which call a conversion that takes no default.
    return leaf.IsNull() ? defVal : leaf.GetInt(defVal);
}

int64_t JsonObjectUtils::GetLong(const JsonData& Js, std::string_view k, int64_t defVal) {
    return GetStpLong(Js, StpKeys::GetKeys(k), defVal);
}
int64_t JsonObjectUtils::GetStpLong(const JsonData& Js, StpKeys* ks, int64_t defVal) {
    const JsonData leaf = GetKeysChild(Js, ks);
    return leaf.IsNull() ? defVal : leaf.ToLong();
}

std::string JsonObjectUtils::GetString(const JsonData& Js, std::string_view k, std::string_view defVal) {
    return GetStpString(Js, StpKeys::GetKeys(k), defVal);
}
std::string JsonObjectUtils::GetStpString(const JsonData& Js, StpKeys* ks, std::string_view defVal) {
    const JsonData leaf = GetKeysChild(Js, ks);
    // The default is copied into a string of its own, so the result does not depend on the
    // caller's buffer.
    return leaf.IsNull() ? std::string(defVal) : leaf.ToText();
}

double JsonObjectUtils::GetDouble(const JsonData& Js, std::string_view k, double defVal) {
    return GetStpDouble(Js, StpKeys::GetKeys(k), defVal);
}
double JsonObjectUtils::GetStpDouble(const JsonData& Js, StpKeys* ks, double defVal) {
    const JsonData leaf = GetKeysChild(Js, ks);
    return leaf.IsNull() ? defVal : leaf.ToDouble();
}

bool JsonObjectUtils::GetBool(const JsonData& Js, std::string_view k, bool defVal) {
    return GetStpBool(Js, StpKeys::GetKeys(k), defVal);
}
bool JsonObjectUtils::GetStpBool(const JsonData& Js, StpKeys* ks, bool defVal) {
    const JsonData leaf = GetKeysChild(Js, ks);
    return leaf.IsNull() ? defVal : leaf.ToBool();
}

JsonData JsonObjectUtils::GetChild(const JsonData& Js, std::string_view k) {
    return GetKeysChild(Js, StpKeys::GetKeys(k));
}
JsonData JsonObjectUtils::GetStpChild(const JsonData& Js, StpKeys* stpKeys) {
    // No guard is set here, because GetKeysChild already gives the path back and a second guard
    // would return it twice.
    return GetKeysChild(Js, stpKeys);
}

// ---- writes and deletes

void JsonObjectUtils::SetKeysChild(const JsonData& js, StpKeys* stpKeys, const JsonData& v) {
    StpKeysReturn giveBack(stpKeys);
    // An empty path names no member to store under, so the root itself cannot be replaced this
    // way.
    if (stpKeys == nullptr || stpKeys->Len == 0) return;
    JsonData node = js;
    const int last = stpKeys->Len - 1;
    for (int i = 0; i < last; ++i) {
        // A stop here leaves the tree as it was: once one step has been created, the steps after
        // it start from an empty Object and are created as well.
        if (node.IsNull() || !node.IsObject()) return;
        const std::string& key = Key(stpKeys, i);
        // Starting from {} with the path a, b, c and the value 5, the loop creates a and b, and
        // the last line stores c, which gives {"a":{"b":{"c":5}}}.
        if (!node.ContainsKey(key)) node.SetJsonData(key, JsonData(JsonType::Object));
        node = node[key];
    }
    // An absent last step (a member holding null) has nowhere to write to.
    if (node.IsNull()) return;
    // The clone keeps later changes to an array or object v out of this tree.
    node.SetJsonData(Key(stpKeys, last), Clone(v));
}

void JsonObjectUtils::DeleteKeysChild(const JsonData& js, StpKeys* stpKeys) {
    StpKeysReturn giveBack(stpKeys);
    if (stpKeys == nullptr || stpKeys->Len == 0) return;
    JsonData node = js;
    const int last = stpKeys->Len - 1;
    for (int i = 0; i < last; ++i) {
        // Unlike SetKeysChild, a missing step is not created, since there is then nothing to
        // delete.
        if (node.IsNull() || !node.ContainsKey(Key(stpKeys, i))) return;
        node = node[Key(stpKeys, i)];
    }
    if (node.IsNull()) return;
    // Only the last key goes. Deleting a, b from {"a":{"b":1}} leaves {"a":{}}, so emptied parents
    // stay.
    if (node.ContainsKey(Key(stpKeys, last))) node.Remove(Key(stpKeys, last));
}

// ---- whole trees

uint32_t JsonObjectUtils::GetJDType(const JsonData& _js) {
    // Absent values, None and all scalars share one result, so two values of different scalar
    // types count as the same shape here; Equal compares the exact JSON type instead.
    if (_js.IsNull()) return JS_TYPE_SIMPLE;
    if (_js.IsArray()) return JS_TYPE_ARRAY;
    if (_js.IsObject()) return JS_TYPE_OBJECT;
    return JS_TYPE_SIMPLE;
}

JsonData JsonObjectUtils::Clone(const JsonData& value) {
    if (value.IsNull()) return JsonData(nullptr);
    if (value.IsArray()) {
        JsonData copy = JsonData::NewArray();
        for (const JsonData& element : value.Elements()) {
            // Only nested containers are copied again. For [1,[2]] the copy gets a new inner array
            // but the same element 1. The recursion goes as deep as the tree and has no limit of
            // its own.
            copy.BuildElement(IsContainer(element) ? Clone(element) : element);
        }
        return copy;
    }
    if (value.IsObject()) {
        JsonData copy = JsonData::NewObject();
        for (const JsonMember& member : value.Members()) {
            copy.BuildMember(member.key, IsContainer(member.value) ? Clone(member.value) : member.value);
        }
        return copy;
    }
    return value;
}

bool JsonObjectUtils::Equal(const JsonData& js0, const JsonData& js1) {
    // Absence is settled first, so the calls below work on two present values: two absent values
    // are equal, one absent value equals nothing else.
    if (js0.IsNull() || js1.IsNull()) return js0.IsNull() && js1.IsNull();
    if (js0.GetJsonType() != js1.GetJsonType()) return false;
    if (js0.IsArray()) {
        const auto a = js0.Elements();
        const auto b = js1.Elements();
        if (a.size() != b.size()) return false;
        // The index is unsigned, so it is tested before it is lowered: for three elements it
        // visits 2, 1, 0, and for an empty array the body does not run.
        for (std::size_t i = a.size(); i-- > 0;) {
            if (!Equal(a[i], b[i])) return false;
        }
        return true;
    }
    if (!js0.IsObject()) return js0.Equals(js1);
    if (js0.Count() != js1.Count()) return false;
    // Keys are compared before values, so the lookup js1[member.key] in the last loop only meets
    // keys that exist, and a differing key ends the comparison before any subtree is walked.
    for (const JsonMember& member : js0.Members()) {
        if (!js1.ContainsKey(member.key)) return false;
    }
    for (const JsonMember& member : js1.Members()) {
        if (!js0.ContainsKey(member.key)) return false;
    }
    for (const JsonMember& member : js0.Members()) {
        if (!Equal(member.value, js1[member.key])) return false;
    }
    return true;
}

void JsonObjectUtils::ClearJsonForceOrNot(const JsonData& temJs) {
    if (temJs.IsNull()) return;
    // The local copy allows the non-const calls and still acts on the caller's value, so whoever
    // else holds this value sees the effect too.
    JsonData value = temJs;
    if (value.noClear()) {
        value.ClearForceNoClear();
    } else {
        value.Clear();
    }
}

JsonData JsonObjectUtils::Update(const JsonData& tarObj, const JsonData& updateObj) {
    // Reset only here. A direct call to JsonDataUpdate or a function below it leaves the flag from
    // earlier work standing.
    changed = false;
    const uint32_t tarType = GetJDType(tarObj);
    // The root is never converted: updating {"a":1} with [1] returns the object untouched, as does
    // any update between two scalars.
    if (tarType != GetJDType(updateObj) || tarType == JS_TYPE_SIMPLE) return tarObj;
    JsonDataUpdate(tarObj, updateObj);
    return tarObj;
}

void JsonObjectUtils::JsonDataUpdate(const JsonData& tarObj, const JsonData& updateObj) {
    JsonData tar = tarObj;
    // Update and MergedInto call this only with matching containers, so the change of type serves
    // direct callers. The old content is cleared before the type is switched.
    if (tar.GetJsonType() != updateObj.GetJsonType()) {
        ClearJsonForceOrNot(tar);
        tar.SetJsonType(updateObj.GetJsonType());
    }
    if (updateObj.IsArray()) {
        ArrayUpdate(tar, updateObj);
    } else if (updateObj.IsObject()) {
        ObjectUpdate(tar, updateObj);
    }
}

void JsonObjectUtils::ObjectUpdate(const JsonData& tarObj, const JsonData& updateObj) {
    // By index, reading afresh: the update may be (or share members with) the target.
    for (int i = 0; i < updateObj.Count(); ++i) {
        // The entry is taken by value, since SetKeyVal may remove or replace the very member it
        // was read from.
        const JsonMember member = updateObj.Members()[static_cast<std::size_t>(i)];
        SetKeyVal(tarObj, member.key, member.value);
    }
}

// Merging {"a":null,"b":{"y":2},"d":4} into {"a":1,"b":{"x":1},"c":3} removes a, merges b in place
// to {"x":1,"y":2}, keeps c because the update does not mention it, and adds d.
void JsonObjectUtils::SetKeyVal(const JsonData& tarObj, std::string_view k, const JsonData& val) {
    JsonData tar = tarObj;
    if (val.IsNull()) {
        if (tar.ContainsKey(k)) {
            changed = true;
            ClearJsonForceOrNot(tar[k]);
            tar.Remove(k);
        }
        return;
    }
    if (IsContainer(val)) {
        // A new key goes straight to the clone. An existing one is merged first, and is replaced
        // only if the shapes differ. Storing val itself would let a later merge into the target
        // alter the update as well.
        if (!tar.ContainsKey(k) || !MergedInto(tar[k], val)) tar.SetJsonData(k, Clone(val));
        return;
    }
    changed = true;
    if (tar.ContainsKey(k)) ClearJsonForceOrNot(tar[k]);
    tar.SetJsonData(k, val);
}

void JsonObjectUtils::ArrayUpdate(const JsonData& tarObj, const JsonData& updateObj) {
    JsonData tar = tarObj;
    const int wanted = updateObj.Count();
    // Runs from the end so that a removal does not shift the elements still to be visited: with
    // five elements and an update of two, it removes 4, 3 and 2.
    for (int i = tar.Count() - 1; i >= wanted; --i) {
        changed = true;
        ClearJsonForceOrNot(tar[i]);
        tar.RemoveAt(i);
    }
    // Elements are matched by position, not by content: [1,2,3] updated with [9,null] becomes
    // [9,2].
    for (int i = 0; i < updateObj.Count(); ++i) SetIndexVal(tar, i, updateObj[i]);
}

void JsonObjectUtils::SetIndexVal(const JsonData& tarArr, int index, const JsonData& val) {
    // In an array an absent element means keep what is there, while in an object it deletes the
    // member. No padding is done either, so [1] updated with [2,null] stays one element long.
    if (val.IsNull()) return;
    JsonData tar = tarArr;
    // Fills the gap left by skipped elements, so that tar[index] exists afterwards: [1] updated
    // with [null,null,7] becomes [1,null,7].
    const auto pad = [&] {
        while (tar.Count() <= index) {
            changed = true;
            tar.AddJsonData(JsonData(nullptr));
        }
    };
    if (IsContainer(val)) {
        pad();
        // A slot that was just padded is absent, so MergedInto returns false and the clone is
        // stored.
        if (!MergedInto(tar[index], val)) tar.SetJsonData(index, Clone(val));
        return;
    }
    changed = true;
    // Must come before the next line, which indexes the slot.
    pad();
    ClearJsonForceOrNot(tar[index]);
    tar.SetJsonData(index, val);
}

// ---- conversions and lists

std::vector<std::string>* JsonObjectUtils::GetStrListCache(const JsonData& inJsList,
                                                           std::vector<std::string>* rtnList) {
    if (inJsList.IsNull()) return nullptr;
    std::vector<std::string>* target = rtnList != nullptr ? rtnList : &cacheList;
    // The result replaces the old content, also in a list the caller passed in.
    target->clear();
    const int n = inJsList.Count();
    for (int i = 0; i < n; ++i) target->push_back(inJsList[i].ToText());
    return target;
}

std::vector<int32_t>* JsonObjectUtils::GetIntListCache(const JsonData& inJsList,
                                                       std::vector<int32_t>* rtnList) {
    if (inJsList.IsNull()) return nullptr;
    // The buffer is separate from the one for texts, so a call for numbers leaves the last shared
    // text list intact.
    std::vector<int32_t>* target = rtnList != nullptr ? rtnList : &cacheIntList;
    target->clear();
    const int n = inJsList.Count();
    // If the conversion of an element raises, the target keeps the numbers read before it.
    for (int i = 0; i < n; ++i) target->push_back(inJsList[i].ToInt());
    return target;
}

int64_t JsonObjectUtils::GetIntFromJs(const JsonData& js, int32_t defIfNull) {
    if (js.IsNull()) return defIfNull;
    switch (js.GetJsonType()) {
        case JsonType::Int:
            return js.GetInt();
        case JsonType::Long:
            return js.GetLong();
        case JsonType::String: {
            int64_t value = 0;
            // Any parse error gives the default, so a text such as abc is treated like a missing
            // value.
            return ParseIntegerText(js.GetString().View(), value) == std::errc() ? value : defIfNull;
        }
        // Other types are not converted: a double gives the default, not its whole part.
        default:
            return defIfNull;
    }
}

JsonData JsonObjectUtils::GetJsonData(std::string_view jsonStr) {
    try {
        return JsonMapper::ToObject(jsonStr);
    } catch (const std::exception&) {
        return JsonData(nullptr);
    }
}

JsonData JsonObjectUtils::WrapObject(const std::any& obj) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing, which lets the
    // tests run one after another. It matches the exact type only: an int16_t or a
    // std::string_view is refused, and so is an empty any. A text literal placed in an any arrives
    // as const char*.
    if (const auto* v = std::any_cast<bool>(&obj)) return JsonData::Wrap(*v);
    if (const auto* v = std::any_cast<int32_t>(&obj)) return JsonData::Wrap(*v);
    if (const auto* v = std::any_cast<int64_t>(&obj)) return JsonData::Wrap(*v);
    if (const auto* v = std::any_cast<double>(&obj)) return JsonData::Wrap(*v);
    if (const auto* v = std::any_cast<float>(&obj)) return JsonData::Wrap(*v);
    if (const auto* v = std::any_cast<std::string>(&obj)) return JsonData::Wrap(*v);
    if (const auto* v = std::any_cast<const char*>(&obj)) return JsonData::Wrap(*v);
    throw tez::ArgumentException("Unable to wrap the given object with JsonData");
}

JsonData JsonObjectUtils::FromIList(const std::vector<std::any>& list) {
    JsonData array(JsonType::Array);
    // The first unsupported item throws out of the loop, and the array built so far is dropped, so
    // the caller gets no partial list.
    for (const std::any& item : list) array.AddJsonData(WrapObject(item));
    return array;
}

}  // namespace TezJson
