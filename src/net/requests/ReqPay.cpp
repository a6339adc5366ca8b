/*
 * Sends the reward claims through one shared info object. The claims use different keys, and a
 * request carries only the key of its own claim.
 */
#include "net/requests/ReqPay.h"

#include "net/requests/ReqInfo.h"

namespace tez {

void ReqPay::ShouchongReward(int32_t rwdIndex) {
    ReqInfo::Put("c2s_first_charge_reward", Rf_rid_json, "rewardIndex", rwdIndex);
}

void ReqPay::CardRwd(std::string_view payId) {
    ReqInfo::Put("c2s_pay_card", Rf_rid_json, "pay_id", payId);
}
void ReqPay::RwdVip(int32_t vip) {
    ReqInfo::Put("c2s_pay_vip_rwd", Rf_rid_json, "vip", vip);
}

}  // namespace tez
