// A pooled key path of up to nine member names: the key a, inside it b, inside that c, without
// building a string. Rent one with GetKeys and pass it to one path function, which gives it back
// to the pool on every way out; a path given away must not be used again. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace TezJson {

class StpKeys {
  public:
    static constexpr std::string_view UNSET_KEY = "_XX_undefined";
    static constexpr int MaxKeys = 9;

    // Number of leading keys in use.
    int Len = 0;
    // Always nine slots.
    std::vector<std::string> Keys;

    // The path handed out by the last GetKeys.
    static inline StpKeys* rtnObj = nullptr;  // kept: the path pool, whose paths may be in use
    // The pool: the first objCacheLen entries are free paths; later entries are stale.
    static inline std::vector<StpKeys*> objCache;  // kept: the path pool, whose paths may be in use
    static inline int objCacheLen = 0;             // kept: the path pool, whose paths may be in use

    // The most recently returned path, or a new one, holding these keys (ResetKeys).
    static StpKeys* GetKeys(std::string_view K0, std::string_view K1 = UNSET_KEY,
                            std::string_view K2 = UNSET_KEY, std::string_view K3 = UNSET_KEY,
                            std::string_view K4 = UNSET_KEY, std::string_view K5 = UNSET_KEY,
                            std::string_view K6 = UNSET_KEY, std::string_view K7 = UNSET_KEY,
                            std::string_view K8 = UNSET_KEY);
    // Len = the keys before the first UNSET_KEY (nine when there is none); an empty key becomes
    // "illegal_undefined" and counts.
    void ResetKeys(std::string_view K0, std::string_view K1, std::string_view K2, std::string_view K3,
                   std::string_view K4, std::string_view K5, std::string_view K6, std::string_view K7,
                   std::string_view K8);
    // Back to the pool (null: nothing). A path already in the pool is not pooled twice.
    static void DisKeys(StpKeys* returnDt);
    // A new rented path: the first path's keys, then the second's (nine at most); with
    // disposeChild both inputs go back to the pool.
    static StpKeys* Merge(StpKeys* stpKeys0, StpKeys* stpKeys1, bool disposeChild);
    void Dispose() { Len = 0; }
    // "[" + the keys in use joined by "," + "]".
    std::string TraceKeyList() const;

    // Frees every path; paths rented before must not be used afterwards.
    static void ResetForTests();

    StpKeys(const StpKeys&) = delete;
    StpKeys& operator=(const StpKeys&) = delete;

  private:
    StpKeys() : Keys(MaxKeys, std::string(UNSET_KEY)) {}

    bool pooled_ = false;
    // Every path ever made; the pool only grows, so none is freed before the end of the run.
    static inline std::vector<std::unique_ptr<StpKeys>> allPaths_;  // kept: every path, for the whole run
};

// Gives a path back to the pool when it goes out of scope: the path functions hold one, so the
// path is returned on every way out, errors included.
class StpKeysReturn {
  public:
    explicit StpKeysReturn(StpKeys* keys) : keys_(keys) {}
    ~StpKeysReturn() { StpKeys::DisKeys(keys_); }
    StpKeysReturn(const StpKeysReturn&) = delete;
    StpKeysReturn& operator=(const StpKeysReturn&) = delete;

  private:
    StpKeys* keys_;
};

}  // namespace TezJson
