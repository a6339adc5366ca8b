// libFuzzer target for the JSON reader: any text either parses or fails with JsonException; the
// hand-written automaton reports what the literal table walk reports; the tree builder's one loop
// builds the reader's tree wherever it builds one; and a parsed tree written back reads back as
// the same tree.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/CoreExceptions.h"
#include "core/json/JsonException.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonWriter.h"
#include "tests/support/JsonReferenceReader.h"

namespace {

using TezJson::JsonData;
using TezJson::JsonType;

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s\ninput: %.*s\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    if (tez::test::ReaderTokens(text) != tez::test::ReferenceTokens(text)) {
        Fail("the reader and the table walk disagree", text);
    }

    const tez::test::Built strict = tez::test::BuildStrict(text);
    if (strict.taken) {
        const tez::test::Built lenient = tez::test::BuildLenient(text);
        if (!lenient.error.empty()) Fail("the one loop builds a tree where the reader fails", text);
        if (!tez::test::SameInstances(strict.tree, lenient.tree))
            Fail("the one loop builds another tree", text);
    }

    JsonData tree;
    bool parsed = true;
    try {
        tree = TezJson::JsonMapper::ToObject(text);
    } catch (const TezJson::JsonException&) {
        parsed = false;
    }

    bool skipped = true;
    try {
        TezJson::JsonMapper::ReadSkip(text);
    } catch (const TezJson::JsonException&) {
        skipped = false;
    }
    if (parsed != skipped) Fail("ReadSkip and ToObject disagree", text);

    try {
        TezJson::JsonMapper::ToObject<JsonData>(text);
    } catch (const TezJson::JsonException&) {
    } catch (const tez::ArgumentException&) {  // a repeated name in the typed import
    }

    if (!parsed || tree.GetJsonType() == JsonType::None) return 0;
    const std::string written = tree.ToJson();
    JsonData back;
    try {
        back = TezJson::JsonMapper::ToObject(written);
    } catch (const TezJson::JsonException& e) {
        Fail(e.what(), written);
    }
    std::string where;
    if (!tez::test::SameTree(tree, back, where))
        Fail(("the written tree reads back different at " + where).c_str(), written);
    if (back.ToJson() != written) Fail("the tree read back writes differently", written);
    return 0;
}
