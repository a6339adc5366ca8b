// Save records of every field kind, for the save-data tests and the save-archive fuzz target.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/SaveDataBase.h"
#include "app/SaveDataFields.h"

namespace tez::test {

// A nested record with scalars and one field a nested record does not convert.
struct Stage : SaveDataInfoClassBase {
    int32_t stars = 0;
    std::string name;
    double best = 0;
    // Declared but not scalar, so it must neither be written nor read; the 7 shows that it was
    // left alone.
    std::vector<int32_t> skipped{7};

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("stars", &Stage::stars)
            .Field("name", &Stage::name)
            .Field("best", &Stage::best)
            .Field("skipped", &Stage::skipped);
    }
};

struct AllKinds : SaveDataBase {
    int32_t i = 0;
    bool b = false;
    std::string s;
    float f = 0;
    double d = 0;
    int64_t l = 0;
    // Not empty, so a test can tell a refused array, which leaves {9}, from one that was read.
    std::vector<int32_t> ints{9};
    std::vector<int64_t> longs;
    std::vector<double> doubles;
    std::vector<std::string> texts;
    std::vector<bool> flags;
    std::map<std::string, std::shared_ptr<Stage>> stages;
    std::map<std::string, int32_t> counts;
    // A single nested record is not converted: it is written as null and stays null on loading.
    std::shared_ptr<Stage> current;
    // std::list is not a supported kind; the 4 shows that loading passes it over.
    std::list<int32_t> unsupported{4};

    std::string GetSaveDataName() const override { return "allKinds"; }

    template <class Table>
    static void BindJsonFields(Table& t) {
        // New members are written in this order, and the expected archive texts depend on it.
        t.Field("i", &AllKinds::i)
            .Field("b", &AllKinds::b)
            .Field("s", &AllKinds::s)
            .Field("f", &AllKinds::f)
            .Field("d", &AllKinds::d)
            .Field("l", &AllKinds::l)
            .Field("ints", &AllKinds::ints)
            .Field("longs", &AllKinds::longs)
            .Field("doubles", &AllKinds::doubles)
            .Field("texts", &AllKinds::texts)
            .Field("flags", &AllKinds::flags)
            .Field("stages", &AllKinds::stages)
            .Field("counts", &AllKinds::counts)
            .Field("current", &AllKinds::current)
            .Field("unsupported", &AllKinds::unsupported);
    }
};

// Call once after each reset: a second call without one raises, as the types are already
// registered.
inline void RegisterSaveDataTestRecords() {
    SaveDataFields::Register<Stage>("Stage");
    SaveDataFields::Register<AllKinds>("AllKinds");
}

}  // namespace tez::test
