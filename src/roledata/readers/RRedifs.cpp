/*
 * Answers questions about conscription by first choosing the node for a type, the barracks or one
 * soldier type, in GetRedifDtCls. Single values are then read from that node by name, while the
 * sums walk the batches of its "redif_list" through the Batches helper. Values come back as
 * variants, so one of an unexpected kind reads the same as a missing one. Nothing is cached
 * between calls.
 */
#include "roledata/readers/RRedifs.h"

#include <variant>

#include "app/GameTime.h"
#include "core/NumberUtils.h"
#include "roledata/DataDictionary.h"
#include "roledata/RAny.h"
#include "roledata/RDicValues.h"
#include "roledata/RedifDicCls.h"
#include "roledata/RedifDtCls.h"
#include "roledata/RedifFactoryDicCls.h"
#include "roledata/RoleDataClass.h"

namespace tez {
namespace {

std::shared_ptr<DataDictionary> Batches(int type) {
    const auto node = RRedifs::GetRedifDtCls(type);
    if (!node) return nullptr;
    const DataValue list = node->Get_Item("redif_list");
    const auto* map = std::get_if<std::shared_ptr<DataDictionary>>(&list);
    return map ? *map : nullptr;
}

}  // namespace

// With "recruit_auto", type 2 gives "recruit_auto2" and type -1 leaves the key as it is.
std::string RRedifs::GetTypeKey(std::string_view basicKey, int type) {
    std::string key(basicKey);
    if (type != -1) key += std::to_string(type);
    return key;
}

bool RRedifs::IsAuto(int type) {
    return RAny::GetNormalAny(GetTypeKey("recruit_auto", type)) == 1;
}

std::shared_ptr<DataBase> RRedifs::GetRedifDtCls(int type) {
    const RoleDataClass& role = RoleDataClass::Instance();
    if (type == -1) return role.redifs;
    if (!role.redifsFactory) return nullptr;
    return role.redifsFactory->Get<RedifFactoryDicCls>("redifs" + std::to_string(type));
}

// A batch counts by being in the list, even when its now_redif has come down to 0.
bool RRedifs::IsRedifing(int type) {
    const auto batches = Batches(type);
    return batches && batches->Count() > 0;
}

int32_t RRedifs::GetNowAllRedif(int type) {
    const auto node = GetRedifDtCls(type);
    if (!node) return 0;
    const DataValue v = node->Get_Item("all_amount");
    const float* amount = std::get_if<float>(&v);
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return amount ? NumberUtils::RoundToIntHalfToEven(*amount) : 0;
}

int32_t RRedifs::GetRecruitLastTime(int type) {
    const auto node = GetRedifDtCls(type);
    if (!node) return 0;
    const DataValue v = node->Get_Item("last_time");
    const int32_t* last = std::get_if<int32_t>(&v);
    return last ? *last : 0;
}

// Fractions are dropped per batch, before adding: two batches of 1.6 give 1 + 1 = 2.
int32_t RRedifs::GetNowRedif(int type) {
    int32_t sum = 0;
    if (const auto batches = Batches(type)) {
        for (const auto& [key, batch] : *batches) {
            if (const auto* b = dynamic_cast<const RedifDicCls*>(batch.get()))
                sum += NumberUtils::TruncToInt(b->now_redif);
        }
    }
    return sum;
}

int32_t RRedifs::GetNowInitRedif(int type) {
    float sum = 0;
    if (const auto batches = Batches(type)) {
        for (const auto& [key, batch] : *batches) {
            if (const auto* b = dynamic_cast<const RedifDicCls*>(batch.get())) sum += b->init_redif;
        }
    }
    return NumberUtils::TruncToInt(sum);
}

int64_t RRedifs::GetRedifSpeedupTime() {
    const int64_t left = RDicValues::GetTimestamp("zhengbinglingTime", 0) - GameTime::GetTimestamp();
    return left > 0 ? left : 0;
}

}  // namespace tez
