#include "core/CoreRegistration.h"

#include "core/CallFromJs.h"
#include "core/ClassUtils.h"
#include "core/EncryptUtils.h"
#include "core/EnumService.h"
#include "core/GZlib.h"
#include "core/JSCaller.h"
#include "core/ListUtils.h"
#include "core/Logger.h"
#include "core/MathUtils.h"
#include "core/Notice.h"
#include "core/PowerSort.h"
#include "core/StringUtils.h"
#include "core/json/JsonFieldRegistry.h"
#include "core/json/JsonObjectUtils.h"

namespace tez {

void RegisterCore() {
    // Answers no hook of a lower library and registers no names yet.
}

void ResetCoreForTests() {
    CallFromJs::ResetForTests();
    ClassUtils::ResetForTests();
    EncryptUtils::ResetForTests();
    EnumService::ResetForTests();
    GZlib::ResetForTests();
    JSCaller::ResetForTests();
    ListUtils::ResetForTests();
    Logger::ResetForTests();
    MathUtils::ResetForTests();
    Notice::ResetForTests();
    PowerSort::ResetForTests();
    StringUtils::ResetForTests();
    TezJson::JsonFieldRegistry::ResetForTests();
    TezJson::JsonObjectUtils::ResetForTests();
    // The JSON path pool and the string interning stay: paths and texts made before are still in use.
}

}  // namespace tez
