// The JSON grammar run the slow, literal way: an LL(1) table over a 48-symbol stack driven by
// its own Lexer. The reader's hand-written automaton must report the same tokens and fail on the
// same texts; the reader test and the fuzz target compare the two.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/json/JsonData.h"
#include "core/json/JsonException.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonTreeBuilder.h"
#include "core/json/Lexer.h"

namespace tez::test {

// A number text as the reader converts it, in the form ReaderTokens gives it.
inline std::string NumberToken(const std::string& text) {
    // The lock is a plain std::mutex, so the caller must not hold it already; Run below calls this
    // function without it. Declared before the reader, the guard lets go only after the reader is
    // destroyed.
    std::lock_guard<std::mutex> guard(TezJson::JsonTreeBuilder::ParseLock());
    // The number is wrapped in an array because the grammar takes only an array or an object at
    // the top level. The first Read reports the opening bracket, the second the number itself.
    const std::string json = "[" + text + "]";
    TezJson::JsonReader reader(json);
    try {
        reader.Read();
        reader.Read();
    } catch (const TezJson::JsonException& e) {
        return std::string("error:") + e.what();
    }
    switch (reader.token) {
        case TezJson::JsonToken::Int:
            return "int:" + std::to_string(reader.token_int);
        case TezJson::JsonToken::Long:
            return "long:" + std::to_string(reader.token_long);
        default: {
            // Whatever is neither Int nor Long is taken as a double and given by its bit pattern,
            // so two results match only when they are the same bit for bit: 1.0 gives
            // double:4607182418800017408, and 0.0 and -0.0 differ.
            uint64_t bits;
            std::memcpy(&bits, &reader.token_db, sizeof bits);
            return "double:" + std::to_string(bits);
        }
    }
}

// Run keeps the symbols still expected on a stack and one token of lookahead in input_. A grammar
// symbol on top is replaced by the rule that Table gives for the lookahead; a token on top must
// equal the lookahead, and then the next one is read. Tokens makes a new instance for each text,
// so no state carries over.
class JsonReferenceReader {
  public:
    // One entry per token as the reader reports it: "{", "}", "[", "]", "name:<text>",
    // "str:<text>", numbers as NumberToken gives them, "true", "false", "null"; then, on a
    // failure, "error:<message>". Only the first top-level value and its one token of lookahead
    // are read.
    static std::vector<std::string> Tokens(std::string_view json) {
        JsonReferenceReader r(json);
        return r.Run();
    }

  private:
    using P = TezJson::ParserToken;
    // Characters stand for themselves and grammar symbols for their enumerator's number, so one
    // int stack and one table can hold both.
    static constexpr int S(P t) { return static_cast<int>(t); }

    explicit JsonReferenceReader(std::string_view json) { lexer_.SetReader(json); }

    static const std::map<int, std::map<int, std::vector<int>>>& Table() {
        // Built once, on the first call, and kept on the heap without being deleted, so it stays
        // usable while static objects are destroyed at exit.
        static const auto* table = [] {
            auto* t = new std::map<int, std::map<int, std::vector<int>>>();
            auto& m = *t;
            const int q = '"';
            m[S(P::Text)]['['] = {S(P::Array)};
            m[S(P::Text)]['{'] = {S(P::Object)};
            m[S(P::Object)]['{'] = {'{', S(P::ObjectPrime)};
            m[S(P::ObjectPrime)][q] = {S(P::Pair), S(P::PairRest), '}'};
            m[S(P::ObjectPrime)]['}'] = {'}'};
            m[S(P::Pair)][q] = {S(P::String), ':', S(P::Value)};
            // A comma demands another Pair, and Pair has a rule for the quote alone, so a trailing
            // comma as in {"a":1,} ends in error:token. ValueRest does the same for arrays.
            m[S(P::PairRest)][','] = {',', S(P::Pair), S(P::PairRest)};
            // An empty rule: PairRest is dropped, and the '}' that ObjectPrime put under it comes
            // to the top.
            m[S(P::PairRest)]['}'] = {};
            m[S(P::Array)]['['] = {'[', S(P::ArrayPrime)};
            for (int in : {q, int('['), int('{'), S(P::Number), S(P::True), S(P::False), S(P::Null)})
                m[S(P::ArrayPrime)][in] = {S(P::Value), S(P::ValueRest), ']'};
            m[S(P::ArrayPrime)][']'] = {']'};
            m[S(P::Value)][q] = {S(P::String)};
            m[S(P::Value)]['['] = {S(P::Array)};
            m[S(P::Value)]['{'] = {S(P::Object)};
            for (int in : {S(P::Number), S(P::True), S(P::False), S(P::Null)}) m[S(P::Value)][in] = {in};
            m[S(P::ValueRest)][','] = {',', S(P::Value), S(P::ValueRest)};
            m[S(P::ValueRest)][']'] = {};
            // A string takes three tokens: quote, text, quote. Run has to tell the opening quote
            // from the closing one itself.
            m[S(P::String)][q] = {q, S(P::CharSeq), q};
            return t;
        }();
        return *table;
    }

    bool ReadToken() {
        // False means the text has ended; input_ then keeps its old value, so the caller has to
        // stop instead of matching again.
        if (!lexer_.NextToken()) return false;
        input_ = lexer_.token;
        return true;
    }

    std::vector<std::string> Run() {
        std::vector<std::string> out;
        try {
            // End stays at the bottom as a marker and is never taken off: a stack of size 1 after
            // a matched token means that the top-level value is complete.
            std::vector<int> stack = {S(P::End), S(P::Text)};
            if (!ReadToken()) return out;
            std::string pending;  // the token the current step reports
            bool name = false;
            for (;;) {
                const int symbol = stack.back();
                stack.pop_back();
                bool done = false;
                switch (symbol) {
                    case '[':
                    case ']':
                    case '{':
                    case '}':
                        pending = std::string(1, static_cast<char>(symbol)), done = true;
                        break;
                    case '"':
                        // At the opening quote pending is still empty, so nothing is reported. At
                        // the closing one it holds at least the prefix, so even an empty string is
                        // reported, as str: with no text.
                        if (!pending.empty()) done = true;  // the closing quote
                        break;
                    default:
                        if (symbol == S(P::Number)) {
                            // Converted when taken off the stack, before the next token is read.
                            pending = NumberToken(std::string(lexer_.TokenText()));
                            if (pending.rfind("error:", 0) == 0) {
                                out.push_back(pending);
                                return out;
                            }
                            done = true;
                        } else if (symbol == S(P::True) || symbol == S(P::False) || symbol == S(P::Null)) {
                            pending = symbol == S(P::True)    ? "true"
                                      : symbol == S(P::False) ? "false"
                                                              : "null";
                            done = true;
                        } else if (symbol == S(P::CharSeq)) {
                            // Pair sets name and the first text after it uses it up, so in
                            // {"a":"b"} the key becomes name:a and the value str:b. The text is
                            // taken here because the match below moves the lexer on to the next
                            // token.
                            pending = (name ? "name:" : "str:") + std::string(lexer_.TokenText());
                            name = false;
                        } else if (symbol == S(P::Pair)) {
                            name = true;
                        }
                        break;
                }
                if (symbol == input_) {
                    if (!ReadToken()) {
                        // The end of the text fails the step unless the top-level value is complete.
                        if (stack.size() == 1) out.push_back(pending);
                        // A token matched just before the text runs out is dropped unless it
                        // completes the value: the text [ alone gives only error:ends, without the
                        // bracket.
                        if (stack.size() != 1) out.push_back("error:ends");
                        return out;
                    }
                    if (done) {
                        out.push_back(pending);
                        pending.clear();
                    }
                    if (done && stack.size() == 1) return out;  // the top-level value is complete
                    continue;
                }
                // A token on top that differs from the input has no row in the table, so it ends
                // in error:token just like a grammar symbol without a rule for this input.
                const auto row = Table().find(symbol);
                if (row == Table().end() || row->second.find(input_) == row->second.end()) {
                    out.push_back("error:token");
                    return out;
                }
                const std::vector<int>& rule = row->second.at(input_);
                // The symbol being replaced is already off the stack. Each open array leaves ']'
                // and ValueRest below its current element, so at 23 levels there are 47 symbols
                // with End: a number makes 48 and passes, while a string needs 47 + 3 = 50 and
                // fails, as does a 24th '[' with 47 + 2 = 49.
                if (stack.size() + rule.size() > 48) {
                    out.push_back("error:deep");
                    return out;
                }
                // Pushed from the back so that the rule's first symbol ends up on top.
                for (auto it = rule.rbegin(); it != rule.rend(); ++it) stack.push_back(*it);
            }
        } catch (const TezJson::JsonException& e) {
            out.push_back(std::string("error:") + e.what());
        }
        return out;
    }

    TezJson::Lexer lexer_;
    int input_ = 0;
};

// The reader's tokens in the reference's form, failures by kind (token, ends, deep) or message.
inline std::vector<std::string> ReaderTokens(const std::string& json) {
    std::lock_guard<std::mutex> guard(TezJson::JsonTreeBuilder::ParseLock());
    std::vector<std::string> out;
    try {
        TezJson::JsonReader reader(json);
        while (reader.Read()) {
            switch (reader.token) {
                case TezJson::JsonToken::ObjectStart:
                    out.push_back("{");
                    break;
                case TezJson::JsonToken::ObjectEnd:
                    out.push_back("}");
                    break;
                case TezJson::JsonToken::ArrayStart:
                    out.push_back("[");
                    break;
                case TezJson::JsonToken::ArrayEnd:
                    out.push_back("]");
                    break;
                case TezJson::JsonToken::PropertyName:
                    out.push_back("name:" + reader.token_value.str());
                    break;
                case TezJson::JsonToken::String:
                    out.push_back("str:" + reader.token_value.str());
                    break;
                case TezJson::JsonToken::Int:
                    out.push_back("int:" + std::to_string(reader.token_int));
                    break;
                case TezJson::JsonToken::Long:
                    out.push_back("long:" + std::to_string(reader.token_long));
                    break;
                case TezJson::JsonToken::Double: {
                    uint64_t bits;
                    std::memcpy(&bits, &reader.token_db, sizeof bits);
                    out.push_back("double:" + std::to_string(bits));
                    break;
                }
                case TezJson::JsonToken::Boolean:
                    out.push_back(reader.token_bool ? "true" : "false");
                    break;
                case TezJson::JsonToken::Null:
                    out.push_back("null");
                    break;
                default:
                    out.push_back("none");
                    break;
            }
            // Stops after the first top-level value, as Run does.
            if (reader.end_of_json) break;
        }
    } catch (const TezJson::JsonException& e) {
        const std::string m = e.what();
        // Tokens read before the failure stay in the list, and the message is reduced to the
        // reference's word for its kind. Here only the beginning has to match, unlike in the two
        // exact comparisons below.
        if (m.rfind("Invalid token", 0) == 0) {
            out.push_back("error:token");
        } else if (m == TezJson::JsonReader::kEndsInside) {
            out.push_back("error:ends");
        } else if (m == "JSON text nested too deeply") {
            out.push_back("error:deep");
        } else {
            out.push_back("error:" + m);
        }
    }
    return out;
}

// Same kinds, payloads (doubles to the bit), key order and elements; `where` gets the path to
// the first difference, innermost step first.
inline bool SameTree(const TezJson::JsonData& a, const TezJson::JsonData& b, std::string& where) {
    using TezJson::JsonType;
    if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
    if (a.GetJsonType() != b.GetJsonType()) return false;
    switch (a.GetJsonType()) {
        case JsonType::Double: {
            const double x = a.GetDouble();
            const double y = b.GetDouble();
            // Compared by bytes, not with ==, so 0.0 and -0.0 differ while a NaN equals another
            // with the same bits.
            return std::memcmp(&x, &y, sizeof x) == 0;
        }
        case JsonType::Array:
            if (a.Count() != b.Count()) return false;
            for (int i = 0; i < a.Count(); ++i) {
                // The step is added after the inner call has failed, so a difference at .x[2] is
                // given as [2].x. The comma expression still returns false. Unequal counts add no
                // step.
                if (!SameTree(a[i], b[i], where)) return where += "[" + std::to_string(i) + "]", false;
            }
            return true;
        case JsonType::Object: {
            const auto ma = a.Members();
            const auto mb = b.Members();
            if (ma.size() != mb.size()) return false;
            for (std::size_t i = 0; i < ma.size(); ++i) {
                if (ma[i].key.View() != mb[i].key.View()) return where += "." + ma[i].key.str(), false;
                if (!SameTree(ma[i].value, mb[i].value, where)) return where += "." + ma[i].key.str(), false;
            }
            return true;
        }
        default:
            return a.Equals(b);
    }
}

// What one way of building ToObject's tree gives: the tree or the error; `taken` tells whether
// it built at all (BuildStrict: the tree builder's one loop; BuildLenient: token by token).
struct Built {
    // BuildLenient leaves this true, as it has no way to decline; only BuildStrict writes it. The
    // error, in turn, is filled only by BuildLenient.
    bool taken = true;
    TezJson::JsonData tree = TezJson::JsonData(nullptr);
    std::string error;
};

inline Built BuildStrict(const std::string& json) {
    std::lock_guard<std::mutex> guard(TezJson::JsonTreeBuilder::ParseLock());
    TezJson::JsonReader reader(json);
    Built b;
    b.taken = TezJson::JsonTreeBuilder::BuildStrictTree(reader, b.tree);
    return b;
}

inline Built BuildLenient(const std::string& json) {
    std::lock_guard<std::mutex> guard(TezJson::JsonTreeBuilder::ParseLock());
    Built b;
    try {
        TezJson::JsonReader reader(json);
        // If this throws, the assignment does not happen and tree stays null beside the error.
        b.tree = TezJson::JsonTreeBuilder::BuildTree(reader);
    } catch (const TezJson::JsonException& e) {
        b.error = e.what();
    }
    return b;
}

// The same tree down to the text instances: shared texts are the same instance in both.
inline bool SameInstances(const TezJson::JsonData& a, const TezJson::JsonData& b) {
    if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
    auto sameText = [](const TezJson::JsonString& x, const TezJson::JsonString& y) {
        // Equal text is required in every case. Beyond that, both must be immortal or neither, and
        // only immortal texts have to be the same instance; others may be separate copies.
        return x == y && x.IsImmortal() == y.IsImmortal() && (!x.IsImmortal() || x.SameInstance(y));
    };
    if (a.IsString()) return b.IsString() && sameText(a.GetString(), b.GetString());
    if (a.IsArray()) {
        if (!b.IsArray() || a.Count() != b.Count()) return false;
        for (int i = 0; i < a.Count(); ++i) {
            if (!SameInstances(a[i], b[i])) return false;
        }
        return true;
    }
    if (a.IsObject()) {
        if (!b.IsObject() || a.Count() != b.Count()) return false;
        for (std::size_t i = 0; i < a.Members().size(); ++i) {
            const TezJson::JsonMember& x = a.Members()[i];
            const TezJson::JsonMember& y = b.Members()[i];
            if (!sameText(x.key, y.key) || !SameInstances(x.value, y.value)) return false;
        }
        return true;
    }
    // Here a is neither null, text nor a container. SameTree also rejects a b of another kind, and
    // the path it collects is not used.
    std::string where;
    return SameTree(a, b, where);
}

// The reference's tokens.
inline std::vector<std::string> ReferenceTokens(const std::string& json) {
    return JsonReferenceReader::Tokens(json);
}

}  // namespace tez::test
