#include "core/json/JsonString.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <mutex>
#include <new>
#include <string_view>
#include <unordered_map>

#include "core/json/JsonBlockPool.h"

namespace TezJson {

JsonString::Rep* JsonString::Allocate(std::string_view text, uint32_t refs) {
    using tez::core::internal::JsonBlockPool;
    void* mem = refs == 0 ? JsonBlockPool::AllocateForever(RepBytes(text.size()))
                          : JsonBlockPool::Allocate(RepBytes(text.size()));
    return Fill(mem, text, refs);
}

JsonString::Rep* JsonString::Fill(void* mem, std::string_view text, uint32_t refs) noexcept {
    Rep* rep = static_cast<Rep*>(mem);
    new (&rep->refs) std::atomic<uint32_t>(refs);
    rep->size = static_cast<uint32_t>(text.size());
    if (!text.empty()) std::memcpy(rep->data, text.data(), text.size());
    rep->data[text.size()] = '\0';
    return rep;
}

JsonString JsonString::ImmortalAt(void* memory, std::string_view text) noexcept {
    JsonString s;
    s.rep_ = reinterpret_cast<uintptr_t>(Fill(memory, text, 0)) | kImmortalTag;
    return s;
}

void JsonString::Free(Rep* rep) noexcept {
    const std::size_t bytes = RepBytes(rep->size);
    rep->refs.~atomic();
    tez::core::internal::JsonBlockPool::Free(rep, bytes);
}

JsonString::JsonString(std::string_view text) : rep_(reinterpret_cast<uintptr_t>(Allocate(text, 1))) {}

JsonString JsonString::Immortal(std::string_view text) {
    JsonString s;
    s.rep_ = reinterpret_cast<uintptr_t>(Allocate(text, 0)) | kImmortalTag;
    return s;
}

JsonString JsonString::Intern(std::string_view text) {
    // Recent texts per thread first: the shared pool takes a lock.
    thread_local std::array<Rep*, 512> recent{};  // kept: a thread_local cache of the pool below
    Rep*& hint = recent[std::hash<std::string_view>()(text) & 511];
    JsonString s;
    if (hint && hint->size == text.size() && std::memcmp(hint->data, text.data(), text.size()) == 0) {
        s.rep_ = reinterpret_cast<uintptr_t>(hint) | kImmortalTag;
        return s;
    }
    // Keys are views into the immortal instances themselves, so the pool owns no other copy.
    static std::mutex lock;  // kept: a mutex
    // Never destroyed: interned texts live to the end of the process and stay reachable from here.
    static auto* pool = new std::unordered_map<std::string_view, Rep*>();  // kept: texts live for the process
    std::lock_guard<std::mutex> guard(lock);
    auto it = pool->find(text);
    Rep* rep;
    if (it != pool->end()) {
        rep = it->second;
    } else {
        rep = Allocate(text, 0);
        pool->emplace(std::string_view(rep->data, rep->size), rep);
    }
    hint = rep;
    s.rep_ = reinterpret_cast<uintptr_t>(rep) | kImmortalTag;
    return s;
}

}  // namespace TezJson
