#include "core/json/JsonBlockPool.h"

#include <mutex>
#include <vector>

namespace tez::core::internal {

namespace {

// A thread's chunks of one size start small and double up to the largest: a size that a process
// uses little (a first small tree, a size only the keys take) keeps little unused. The largest
// is small too: texts spread over many sizes, each with its last chunk part used.
constexpr std::size_t kFirstChunkBytes = 4 * 1024;
constexpr std::size_t kChunkBytes = 16 * 1024;
constexpr uint8_t kChunkDoublings = 2;  // 4 KB .. 16 KB
static_assert(kFirstChunkBytes << kChunkDoublings == kChunkBytes);

// A full list holds about 32 KB of blocks: long enough that the depot's lock is rare.
constexpr uint32_t BatchOf(int c) {
    const auto n = static_cast<uint32_t>(32 * 1024 / JsonBlockPool::ClassSize(c));
    return n < 16 ? 16 : n;
}

struct Batch {
    void* head;
    uint32_t count;
};

struct Depot {
    std::mutex lock;
    std::vector<Batch> batches[JsonBlockPool::kClasses];
    // Every chunk ever cut, so the memory stays reachable (and leak checkers quiet).
    std::vector<void*> chunks;
};

// Never destroyed: values freed during the process's end still give their blocks back here.
Depot& TheDepot() {
    static Depot* depot = new Depot;
    return *depot;
}

// Under the depot's lock. Without memory for the depot's own list the blocks are kept by no one.
void Deposit(Depot& d, int c, void* head, uint32_t count) noexcept {
    if (head == nullptr) return;
    try {
        d.batches[c].push_back(Batch{head, count});
    } catch (...) {
    }
}

}  // namespace

thread_local constinit JsonBlockPool::Lists JsonBlockPool::lists{};

// Hands the lists of a thread that ends to the depot.
struct PoolThreadEnd {
    ~PoolThreadEnd() {
        JsonBlockPool::Lists& t = JsonBlockPool::lists;
        t.ended = true;
        for (int c = 0; c < JsonBlockPool::kClasses; ++c) t.limit[c] = 0;
        Depot& d = TheDepot();
        std::lock_guard<std::mutex> guard(d.lock);
        for (int c = 0; c < JsonBlockPool::kClasses; ++c) {
            Deposit(d, c, t.head[c], t.count[c]);
            Deposit(d, c, t.spare[c], t.spareCount[c]);
            t.head[c] = t.spare[c] = nullptr;
            t.count[c] = t.spareCount[c] = 0;
        }
    }
};

void JsonBlockPool::Register(Lists& t) {
    t.registered = true;
    for (int c = 0; c < kClasses; ++c) t.limit[c] = BatchOf(c);
    static thread_local PoolThreadEnd end;
    (void)end;
}

void* JsonBlockPool::AllocateForever(std::size_t bytes) {
    static thread_local char* cur = nullptr;
    static thread_local char* end = nullptr;
    const std::size_t size = (bytes + 15) & ~std::size_t{15};
    if (size > kMaxBlock) return ::operator new(size);
    if (static_cast<std::size_t>(end - cur) < size) {
        Depot& d = TheDepot();
        std::lock_guard<std::mutex> guard(d.lock);
        if (d.chunks.size() == d.chunks.capacity()) d.chunks.reserve(2 * d.chunks.size() + 64);
        cur = static_cast<char*>(::operator new(kChunkBytes));
        end = cur + kChunkBytes;
        d.chunks.push_back(cur);
    }
    void* p = cur;
    cur += size;
    return p;
}

void* JsonBlockPool::AllocateSlow(int c) {
    Lists& t = lists;
    if (!t.registered) Register(t);
    const std::size_t size = ClassSize(c);
    if (t.spare[c] != nullptr) {
        t.head[c] = t.spare[c];
        t.count[c] = t.spareCount[c];
        t.spare[c] = nullptr;
        t.spareCount[c] = 0;
    } else if (static_cast<std::size_t>(t.cutEnd[c] - t.cut[c]) >= size) {
        void* p = t.cut[c];
        t.cut[c] += size;
        Unpoison(p, size);
        return p;
    } else {
        Depot& d = TheDepot();
        std::lock_guard<std::mutex> guard(d.lock);
        if (!d.batches[c].empty()) {
            t.head[c] = static_cast<FreeBlock*>(d.batches[c].back().head);
            t.count[c] = d.batches[c].back().count;
            d.batches[c].pop_back();
        } else {
            const std::size_t bytes = kFirstChunkBytes << t.chunkDoublings[c];
            // Room first, so that the record cannot fail once the chunk is cut; grown in
            // steps, as the chunks are many.
            if (d.chunks.size() == d.chunks.capacity()) d.chunks.reserve(2 * d.chunks.size() + 64);
            char* chunk = static_cast<char*>(::operator new(bytes));
            d.chunks.push_back(chunk);
            if (t.chunkDoublings[c] < kChunkDoublings) ++t.chunkDoublings[c];
            Poison(chunk, bytes);
            t.cut[c] = chunk + size;
            t.cutEnd[c] = chunk + bytes;
            Unpoison(chunk, size);
            return chunk;
        }
    }
    void* p = Allocate(size);
    // A thread past its end keeps nothing: what it took along goes back at once.
    if (t.ended) FreeSlow(c);
    return p;
}

void JsonBlockPool::FreeSlow(int c) noexcept {
    Lists& t = lists;
    if (!t.registered) Register(t);
    if (t.count[c] < t.limit[c]) return;
    Depot& d = TheDepot();
    if (t.ended) {
        std::lock_guard<std::mutex> guard(d.lock);
        Deposit(d, c, t.head[c], t.count[c]);
        t.head[c] = nullptr;
        t.count[c] = 0;
        return;
    }
    // The active list is full: it becomes the spare, and a spare already there goes to the depot.
    if (t.spare[c] != nullptr) {
        std::lock_guard<std::mutex> guard(d.lock);
        Deposit(d, c, t.spare[c], t.spareCount[c]);
    }
    t.spare[c] = t.head[c];
    t.spareCount[c] = t.count[c];
    t.head[c] = nullptr;
    t.count[c] = 0;
}

}  // namespace tez::core::internal
