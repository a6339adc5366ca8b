/*
 * Checks when a MarkedSlots row reports itself as possibly written, and what list assignment
 * leaves in it. A table pairs each way of using the row with the mark expected after it, and one
 * loop runs each case on a fresh row whose mark was cleared first. The second test covers
 * contents: slots not listed become empty, and assigning a row marks the target.
 */
#include "battle/engine/MarkedSlots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace tez {
namespace {

using Row = MarkedSlots<std::string, 4>;

// Reads through a const row leave the mark alone; every non-const way in sets it, whether or not
// it writes (a tried copy then puts the row back for nothing, never misses a write).
TEST(MarkedSlots, MarksEveryNonConstAccessAndNoConstRead) {
    struct Case {
        const char* name;
        void (*use)(Row&);
        bool marks;
    };
    const Case cases[] = {
        {"const slot read", [](Row& r) { (void)std::as_const(r)[1].size(); }, false},
        {"const loop",
         [](Row& r) {
             for (const std::string& s : std::as_const(r)) (void)s.size();
         },
         false},
        {"const array view",
         [](Row& r) {
             // The conversion to Array is a const member with no non-const twin, so even a
             // non-const row converts without being marked.
             const Row::Array& a = r;
             (void)a[0].size();
         },
         false},
        {"slot write", [](Row& r) { r[2] = "x"; }, true},
        {"non-const slot read", [](Row& r) { (void)r[2].size(); }, true},
        {"loop write",
         [](Row& r) {
             for (std::string& s : r) s += "y";
         },
         true},
        {"fill", [](Row& r) { r.fill("z"); }, true},
        {"list assignment", [](Row& r) { r = {"a"}; }, true},
        {"array assignment",
         [](Row& r) {
             // The Array becomes a temporary row first, and the copy assignment from it sets the
             // mark.
             r = Row::Array{"a", "b"};
         },
         true},
        {"edit", [](Row& r) { r.Edit()[0] = "e"; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Row row(Row::Array{"p", "q"});
        EXPECT_TRUE(row.Written()) << "a new row may hold anything";
        row.ClearWritten();
        c.use(row);
        EXPECT_EQ(row.Written(), c.marks);
    }
}

TEST(MarkedSlots, ListAssignmentEmptiesTheSlotsNotGiven) {
    Row row(Row::Array{"p", "q", "r", "s"});
    row = {"a", "b"};
    EXPECT_EQ(row, (Row::Array{"a", "b", "", ""}));
    row = {};
    EXPECT_EQ(row, Row::Array{});
    Row copy = row;
    copy.ClearWritten();
    // Both rows hold equal slots here; assignment marks the target without comparing.
    copy = row;
    EXPECT_TRUE(copy.Written());
}

}  // namespace
}  // namespace tez
