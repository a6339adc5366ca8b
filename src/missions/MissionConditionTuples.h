// Shared parameter tuples of the term engine: one instance per class, refilled by each read of
// its MissionCondition reader. A caller that evaluates another term reads its items first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/state/ProgramState.h"

namespace tez {

// The static is local to Instance(), so each class that expands the macro gets its own object,
// built at the first call. The # operator turns the class name into text: Tuple2IntInt passes
// "Tuple2IntInt.instance" to ProgramState.
#define TEZ_TUPLE_INSTANCE(Name)                               \
    static Name& Instance() {                                  \
        static ProgramState<Name> instance{#Name ".instance"}; \
        return instance;                                       \
    }

class Tuple2IntInt {
  public:
    // Zero until the first SetVals, so a tuple read before it was filled gives zeros and not
    // undefined values.
    int32_t item0 = 0, item1 = 0;
    TEZ_TUPLE_INSTANCE(Tuple2IntInt)
    Tuple2IntInt* SetVals(int32_t v0, int32_t v1) {
        // The items are overwritten in place, so a pointer kept from an earlier call shows the new
        // values: after SetVals(1, 2) and SetVals(3, 4) on one tuple, both returned pointers read
        // 3 and 4.
        item0 = v0, item1 = v1;
        return this;
    }
};

class Tuple2StrStr {
  public:
    std::string item0, item1;
    TEZ_TUPLE_INSTANCE(Tuple2StrStr)
    Tuple2StrStr* SetVals(std::string_view v0, std::string_view v1) {
        // Assigning a view to a string copies its characters, so v0 and v1 need to stay valid just
        // for this call. They must not view this tuple's own items: item0 has already changed when
        // v1 is read.
        item0 = v0, item1 = v1;
        return this;
    }
};

class Tuple2StrInt {
  public:
    std::string item0;
    int32_t item1 = 0;
    TEZ_TUPLE_INSTANCE(Tuple2StrInt)
    Tuple2StrInt* SetVals(std::string_view v0, int32_t v1) {
        item0 = v0, item1 = v1;
        return this;
    }
};

class Tuple2StrFloat {
  public:
    std::string item0;
    // Held as double, although the class name says Float, so the value is not narrowed to 32 bits
    // here.
    double item1 = 0;
    TEZ_TUPLE_INSTANCE(Tuple2StrFloat)
    Tuple2StrFloat* SetVals(std::string_view v0, double v1) {
        item0 = v0, item1 = v1;
        return this;
    }
};

class Tuple3IntStrInt {
  public:
    int32_t item0 = 0;
    std::string item1;
    int32_t item2 = 0;
    TEZ_TUPLE_INSTANCE(Tuple3IntStrInt)
    Tuple3IntStrInt* SetVals(int32_t v0, std::string_view v1, int32_t v2) {
        item0 = v0, item1 = v1, item2 = v2;
        return this;
    }
};

class Tuple3StrStrInt {
  public:
    std::string item0, item1;
    int32_t item2 = 0;
    TEZ_TUPLE_INSTANCE(Tuple3StrStrInt)
    Tuple3StrStrInt* SetVals(std::string_view v0, std::string_view v1, int32_t v2) {
        item0 = v0, item1 = v1, item2 = v2;
        return this;
    }
};

class Tuple4StrStrStrInt {
  public:
    std::string item0, item1, item2;
    int32_t item3 = 0;
    TEZ_TUPLE_INSTANCE(Tuple4StrStrStrInt)
    Tuple4StrStrStrInt* SetVals(std::string_view v0, std::string_view v1, std::string_view v2, int32_t v3) {
        item0 = v0, item1 = v1, item2 = v2, item3 = v3;
        return this;
    }
};

class Tuple3StrStrFloat {
  public:
    std::string item0, item1;
    double item2 = 0;
    TEZ_TUPLE_INSTANCE(Tuple3StrStrFloat)
    Tuple3StrStrFloat* SetVals(std::string_view v0, std::string_view v1, double v2) {
        item0 = v0, item1 = v1, item2 = v2;
        return this;
    }
};

class Tuple3StrStrStr {
  public:
    std::string item0, item1, item2;
    TEZ_TUPLE_INSTANCE(Tuple3StrStrStr)
    Tuple3StrStrStr* SetVals(std::string_view v0, std::string_view v1, std::string_view v2) {
        item0 = v0, item1 = v1, item2 = v2;
        return this;
    }
};

class Tuple3StrIntInt {
  public:
    std::string item0;
    // Both numbers have the same type, so swapped arguments to SetVals still compile: v1 goes to
    // item1 and v2 to item2.
    int32_t item1 = 0, item2 = 0;
    TEZ_TUPLE_INSTANCE(Tuple3StrIntInt)
    Tuple3StrIntInt* SetVals(std::string_view v0, int32_t v1, int32_t v2) {
        item0 = v0, item1 = v1, item2 = v2;
        return this;
    }
};

class Tuple3IntIntInt {
  public:
    int32_t item0 = 0, item1 = 0, item2 = 0;
    TEZ_TUPLE_INSTANCE(Tuple3IntIntInt)
    Tuple3IntIntInt* SetVals(int32_t v0, int32_t v1, int32_t v2) {
        item0 = v0, item1 = v1, item2 = v2;
        return this;
    }
};

#undef TEZ_TUPLE_INSTANCE

}  // namespace tez
