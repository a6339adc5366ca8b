/*
 * Checks composite formatting with literal expected texts: placeholder order, argument types,
 * alignment, number formats and default number texts. Malformed input must throw FormatException,
 * whose message is compared too.
 */
#include "core/TextFormat.h"

#include <gtest/gtest.h>

#include "core/CoreExceptions.h"

namespace tez {
namespace {

struct Named {
    std::string ToString() const { return "named"; }
};

TEST(TextFormat, FillsPlaceholders) {
    EXPECT_EQ(TextFormat::Format("{0} took {1} in {2}s", "曹操", 3, 1.5), "曹操 took 3 in 1.5s");
    EXPECT_EQ(TextFormat::Format("{1}{0}{1}", 'a', true), "TrueaTrue");
    EXPECT_EQ(TextFormat::Format("{{{0}}}", Named{}), "{named}");
    EXPECT_EQ(TextFormat::Format("[{0,4}|{0,-4}]", 7), "[   7|7   ]");
    // The double nearest to 2.345 lies slightly above it, so two decimals round up to 2.35.
    EXPECT_EQ(TextFormat::Format("{0:F2} {1:D3} {2:X} {3:N0} {4:P1}", 2.345, 7, 255, 1234567, 0.5),
              "2.35 007 FF 1,234,567 50.0 %");
    EXPECT_EQ(TextFormat::Format("{0} {1} {2} {3}", 2.0, 0.1f, 1e21, 0.00001), "2 0.1 1E+21 1E-05");
    EXPECT_EQ(TextFormat::Format("{0} {1}", 1234567890123456.0, 12345678.0f), "1234567890123456 12345678");
}

TEST(TextFormat, RejectsMalformedFormats) {
    // "{1}" is well formed but points past the single argument; the others fail to parse.
    for (const char* f : {"{", "}", "{1}", "{x}", "{0", "{0,x}"}) {
        SCOPED_TRACE(f);
        EXPECT_THROW(TextFormat::Format(f, 1), FormatException);
    }
    try {
        TextFormat::Format("{3}", 1);
    } catch (const FormatException& e) {
        EXPECT_STREQ(e.what(), "Input string was not in a correct format.");
    }
}

}  // namespace
}  // namespace tez
