// The process-wide event bus: callbacks registered for an event name under an owner key with a
// priority (higher runs earlier), called synchronously by DispatchEvent. Main thread only.
//
// Listener identity: a callback is a bound function, that is an object and one of its member
// functions, or a free or static function with no object. Two callbacks are the same listener
// exactly when both the object and the function match, as bound delegates compare; removal and the
// duplicate test use that pair and nothing else. Build one with
//     NoticeCallback::Of<&Window::OnRefresh>(this)      // member: void(const std::string&, const std::any&)
//     NoticeCallback::Of<&GameCFG::OnConfigsRefreshed>() // free or static function, same signature
//
// Ownership: AddListener returns a NoticeSubscription, and the registration lasts as long as it.
// The bus keeps the object pointer, so an object keeps the subscriptions of its own callbacks as
// members (or its owner keeps them beside it):
//     NoticeSubscription modChange_ = Notice::AddListener("MOD_CHANGE", NoticeCallback::Of<...>(this), 0);
// Only a callback without an object may stay for the process: Notice::AddListener(...).Keep().
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/state/ProgramState.h"

namespace tez {

class NoticeCallback {
  public:
    // A null callback, refused by AddListener.
    NoticeCallback() = default;

    template <auto Method, class T>
    requires std::is_member_function_pointer_v<decltype(Method)>
    static NoticeCallback Of(T* target) {
        NoticeCallback cb;
        if (target == nullptr) return cb;
        cb.target_ = target;
        cb.function_ = &kFunctionTag<Method>;
        cb.invoke_ = [](const void* t, const std::string& eventType, const std::any& data) {
            (static_cast<T*>(const_cast<void*>(t))->*Method)(eventType, data);
        };
        return cb;
    }

    template <auto Function>
    requires std::is_invocable_r_v<void, decltype(Function), const std::string&, const std::any&> &&
        (!std::is_member_function_pointer_v<decltype(Function)>)static NoticeCallback Of() {
        NoticeCallback cb;
        cb.function_ = &kFunctionTag<Function>;
        cb.invoke_ = [](const void*, const std::string& eventType, const std::any& data) {
            Function(eventType, data);
        };
        return cb;
    }

    explicit operator bool() const { return invoke_ != nullptr; }
    // Same object and same function.
    bool operator==(const NoticeCallback& other) const {
        return target_ == other.target_ && function_ == other.function_;
    }
    void operator()(const std::string& eventType, const std::any& data) const {
        invoke_(target_, eventType, data);
    }
    const void* Target() const { return target_; }

  private:
    using Invoke = void (*)(const void* target, const std::string& eventType, const std::any& data);

    // One distinct address per bound function; a writable variable, so the linker never folds two.
    template <auto F>
    static inline char kFunctionTag = 0;  // kept: only its address is used

    const void* target_ = nullptr;
    const void* function_ = nullptr;
    Invoke invoke_ = nullptr;
};

// The owned registration of one callback (see Notice). Destroying or resetting it removes the
// registration; a registration that RemoveListener took away first stays gone, and a later
// identical one is not touched. Registering the same listener again shares its slot, which stays
// until the last of its subscriptions goes. Move-only; main thread only.
class [[nodiscard]] NoticeSubscription {
  public:
    NoticeSubscription() = default;
    NoticeSubscription(NoticeSubscription&& other) noexcept;
    NoticeSubscription& operator=(NoticeSubscription&& other) noexcept;
    NoticeSubscription(const NoticeSubscription&) = delete;
    NoticeSubscription& operator=(const NoticeSubscription&) = delete;
    ~NoticeSubscription() { Reset(); }

    // AddListener stored the callback (its old result 1; 0 for a null callback), until Reset,
    // Keep or a move.
    explicit operator bool() const { return slotId_ != 0; }
    // Still registered: false as well once RemoveListener took the registration away.
    bool Active() const;
    // Removes the registration; nothing when it is already gone.
    void Reset();
    // Leaves the registration for the process. Only for a callback without an object: an object's
    // registration must go with the object (std::logic_error).
    void Keep();

  private:
    friend class Notice;
    NoticeSubscription(std::string_view eventType, uint64_t slotId, bool hasObject)
        : eventType_(eventType), slotId_(slotId), hasObject_(hasObject) {}

    std::string eventType_;
    uint64_t slotId_ = 0;
    bool hasObject_ = false;
};

// One registration slot. A removed registration leaves an inactive slot that a later one reuses.
class NoticeHandler {
  public:
    bool active = false;
    std::string modKeyName;
    NoticeCallback handler;
    int32_t pow = 0;
    // Which registration the slot holds, unique in the process, so a subscription never matches a
    // later registration in the same slot; and how many subscriptions share it.
    uint64_t slotId = 0;
    int32_t subscriptions = 0;

    // Inactive, owner key and callback cleared; the priority keeps its last value.
    void Dispose();
};

// The slots of one event name. `sort` asks for a re-sort before the next dispatch.
class NoticeEvtItem {
  public:
    std::string eventType;
    bool sort = false;
    std::vector<NoticeHandler> handlers;
};

class Notice {
  public:
    static constexpr std::string_view DefaultOwnerKey = "Notice";

    // Stored (or already there, then sharing that registration); an empty subscription for a
    // null callback.
    static NoticeSubscription AddListener(std::string_view _eventType, const NoticeCallback& _handler,
                                          int32_t _pow);
    static NoticeSubscription AddListener(std::string_view _modKeyName, std::string_view _eventType,
                                          const NoticeCallback& _handler, int32_t _pow);
    // Removes by identity, whatever subscriptions it has. Always 0: ask HasListener whether
    // something is registered.
    static int RemoveListener(std::string_view _eventType, const NoticeCallback& _handler);
    static int RemoveListener(std::string_view _modKeyName, std::string_view _eventType,
                              const NoticeCallback& _handler);
    static bool HasListener(std::string_view _eventType, const NoticeCallback& _handler);
    static bool HasListener(std::string_view _modKeyName, std::string_view _eventType,
                            const NoticeCallback& _handler);
    // 0 when the name was never registered or has no slots, else 1. Allocates nothing; a callback's
    // exception leaves the dispatch and skips the callbacks after it.
    static int DispatchEvent(std::string_view _eventType, const std::any& data = std::any());

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Entries are created by the first registration of a name and never removed.
    static inline ProgramState<std::unordered_map<std::string, NoticeEvtItem, NameHash, std::equal_to<>>>
        Notices{"Notice.Notices"};
};

}  // namespace tez
