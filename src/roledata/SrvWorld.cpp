/*
 * Takes the two opening times from the login push and turns a timestamp into a day or week number
 * counted from them. The handler overwrites both times at each accepted push, and the index
 * methods read them at call time, so results follow the latest login. Overloads without a
 * timestamp pass the present time to their twins.
 */
#include "roledata/SrvWorld.h"

#include "app/GameTime.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/json/JsonData.h"
#include "core/json/JsonReads.h"
#include "net/LongCmdDispatchValue.h"

namespace tez {

namespace {
const NoticeCallback kLoginExtra = NoticeCallback::Of<&SrvWorld::LoginExtraInfoComplete>();
}  // namespace

void SrvWorld::Init() {
    // A static handler, taken away by identity in Dispose.
    Notice::AddListener(NAME, LOGIN_EXTRA_EVENT, kLoginExtra, 0).Keep();
}

void SrvWorld::Dispose() {
    Notice::RemoveListener(NAME, LOGIN_EXTRA_EVENT, kLoginExtra);
}

void SrvWorld::LoginExtraInfoComplete(const std::string& evt, const std::any& value) {
    const TezJson::JsonData* json = LongCmdDispatchValue::ValueOf(value);
    // Returning before either assignment keeps the times of the previous login.
    if (json == nullptr) {
        Logger::Warning("SrvWorld: the {0} event carries no push value record", evt);
        return;
    }
    openTime = TezJson::JsonReads::ToLongIfPresent(*json, "open_time", GameTime::GetTimestamp());
    // Defaulted apart from open_time: a push with only open_time 1700000000 stores that and sets
    // the real time to now.
    openTimeReal = TezJson::JsonReads::ToLongIfPresent(*json, "open_timeReal", GameTime::GetTimestamp());
}

int SrvWorld::GetDayIndex() {
    return GetDayIndex(GameTime::GetTimestamp());
}
int SrvWorld::GetDayIndex(int64_t ts) {
    return GameTime::GetDaysBetweenTms(ts, openTime);
}
int SrvWorld::GetDayIndexReal() {
    return GetDayIndexReal(GameTime::GetTimestamp());
}
int SrvWorld::GetDayIndexReal(int64_t ts) {
    return GameTime::GetDaysBetweenTms(ts, openTimeReal);
}
int SrvWorld::GetWeakIndex() {
    return GetWeakIndex(GameTime::GetTimestamp());
}
// Counts week boundaries, not spans of seven days: with an opening on a Wednesday, the following
// Monday already gives 1.
int SrvWorld::GetWeakIndex(int64_t ts) {
    return GameTime::GetWeeksBetweenTms(ts, openTime);
}
int SrvWorld::GetWeakIndexReal() {
    return GetWeakIndexReal(GameTime::GetTimestamp());
}
int SrvWorld::GetWeakIndexReal(int64_t ts) {
    return GameTime::GetWeeksBetweenTms(ts, openTimeReal);
}

void SrvWorld::ResetForTests() {
    Dispose();
    openTime = 0;
    openTimeReal = 0;
}

}  // namespace tez
