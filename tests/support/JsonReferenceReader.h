// The JSON grammar run the slow, literal way: an LL(1) table over a 48-symbol stack driven by
// its own Lexer. The reader's hand-written automaton must report the same tokens and fail on the
// same texts; the reader test and the fuzz target compare the two.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/json/JsonException.h"
#include "core/json/Lexer.h"

namespace tez::test {

class JsonReferenceReader {
  public:
    // One entry per token as the reader reports it: "{", "}", "[", "]", "name:<text>",
    // "str:<text>", "num:<number text>", "true", "false", "null"; then, on a failure,
    // "error:<message>". Only the first top-level value and its one token of lookahead are read.
    static std::vector<std::string> Tokens(std::string_view json) {
        JsonReferenceReader r(json);
        return r.Run();
    }

  private:
    using P = TezJson::ParserToken;
    static constexpr int S(P t) { return static_cast<int>(t); }

    explicit JsonReferenceReader(std::string_view json) { lexer_.SetReader(json); }

    static const std::map<int, std::map<int, std::vector<int>>>& Table() {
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
            m[S(P::PairRest)][','] = {',', S(P::Pair), S(P::PairRest)};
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
            m[S(P::String)][q] = {q, S(P::CharSeq), q};
            return t;
        }();
        return *table;
    }

    bool ReadToken() {
        if (!lexer_.NextToken()) return false;
        input_ = lexer_.token;
        return true;
    }

    std::vector<std::string> Run() {
        std::vector<std::string> out;
        try {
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
                        if (!pending.empty()) done = true;  // the closing quote
                        break;
                    default:
                        if (symbol == S(P::Number)) {
                            pending = "num:" + std::string(lexer_.TokenText()), done = true;
                        } else if (symbol == S(P::True) || symbol == S(P::False) || symbol == S(P::Null)) {
                            pending = symbol == S(P::True)    ? "true"
                                      : symbol == S(P::False) ? "false"
                                                              : "null";
                            done = true;
                        } else if (symbol == S(P::CharSeq)) {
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
                        out.push_back(stack.size() != 1 ? "error:ends" : pending);
                        return out;
                    }
                    if (done) {
                        out.push_back(pending);
                        pending.clear();
                    }
                    if (done && stack.size() == 1) return out;  // the top-level value is complete
                    continue;
                }
                const auto row = Table().find(symbol);
                if (row == Table().end() || row->second.find(input_) == row->second.end()) {
                    out.push_back("error:token");
                    return out;
                }
                const std::vector<int>& rule = row->second.at(input_);
                if (stack.size() + rule.size() > 48) {
                    out.push_back("error:deep");
                    return out;
                }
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

}  // namespace tez::test
