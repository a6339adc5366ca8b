#include "core/json/JsonBlockPool.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace tez::core::internal {

namespace {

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
    // Chunks with nothing in use that a thread left when it ended, for another thread to take.
    std::vector<void*> emptyChunks;
    // Every chunk ever made, so the memory stays reachable (and leak checkers quiet).
    std::vector<void*> chunks;
};

// Never destroyed: values freed during the process's end still give their blocks back here.
Depot& TheDepot() {
    static Depot* depot = new Depot;  // kept: the memory pool; values made before give their blocks back here
    return *depot;
}

std::atomic<uint32_t> nextThreadId{1};  // kept: thread ids of the pool stay unique for the process
// A bit per size whose blocks wait in the depot, looked at without the lock.
std::atomic<uint32_t> depotClasses{0};  // kept: a summary of the depot, which is not reset

// Under the depot's lock. Without memory for the depot's own list the blocks are kept by no one.
void Deposit(Depot& d, int c, void* head, uint32_t count) noexcept {
    if (head == nullptr) return;
    try {
        d.batches[c].push_back(Batch{head, count});
        depotClasses.fetch_or(uint32_t{1} << c, std::memory_order_relaxed);
    } catch (...) {
    }
}

// Under the depot's lock: new memory for chunks, recorded.
void* NewChunkMemory(Depot& d, std::size_t bytes, std::align_val_t align) {
    // Room first, so that the record cannot fail once the chunk is made; grown in steps.
    if (d.chunks.size() == d.chunks.capacity()) d.chunks.reserve(2 * d.chunks.size() + 64);
    void* mem = ::operator new(bytes, align);
    d.chunks.push_back(mem);
    return mem;
}
void* NewChunkMemory(Depot& d) {
    return NewChunkMemory(d, JsonBlockPool::kChunkBytes, std::align_val_t{JsonBlockPool::kChunkBytes});
}

constexpr uint32_t kRoomBytes = JsonBlockPool::kChunkBytes - 64;

}  // namespace

thread_local constinit JsonBlockPool::Lists JsonBlockPool::lists{};  // kept: the thread's blocks of the pool

// Hands the lists and empty chunks of a thread that ends to the depot; its other chunks are
// counted by no one from then on, and their blocks go to the lists of the threads that give
// them back.
struct PoolThreadEnd {
    ~PoolThreadEnd() {
        using P = JsonBlockPool;
        P::Lists& t = P::lists;
        P::LeaveRoom(t);
        Depot& d = TheDepot();
        // Outside the lock: handing over may take it. The chunks of this thread that stay in use
        // are counted by no one from here on, so a chunk counted by no one with nothing in use
        // is one of the empty chunks below.
        for (P::Chunk* k = t.owned; k != nullptr; k = k->nextOwned) {
            if (k->owner.load(std::memory_order_relaxed) != t.id) continue;
            if (P::NothingInUse(k)) {
                k->owner.store(P::kNobody, std::memory_order_relaxed);
            } else {
                P::HandOver(t, k);
            }
        }
        t.ended = true;
        t.id = 0;
        for (int c = 0; c < P::kClasses; ++c) t.limit[c] = 0;
        std::lock_guard<std::mutex> guard(d.lock);
        for (int c = 0; c < P::kClasses; ++c) {
            Deposit(d, c, t.head[c], t.count[c]);
            Deposit(d, c, t.spare[c], t.spareCount[c]);
            t.head[c] = t.spare[c] = nullptr;
            t.count[c] = t.spareCount[c] = 0;
        }
        for (P::Chunk* k = t.owned; k != nullptr; k = k->nextOwned) {
            if (k->owner.load(std::memory_order_relaxed) != P::kNobody || !P::NothingInUse(k)) continue;
            try {
                d.emptyChunks.push_back(k);
            } catch (...) {
            }
        }
        t.owned = t.listed = nullptr;
    }
};

void JsonBlockPool::Register(Lists& t) {
    t.registered = true;
    for (int c = 0; c < kClasses; ++c) t.limit[c] = BatchOf(c);
    uint32_t id = nextThreadId.fetch_add(1, std::memory_order_relaxed);
    while (id == 0 || id == kNobody) id = nextThreadId.fetch_add(1, std::memory_order_relaxed);
    t.id = id;
    static thread_local PoolThreadEnd end;  // kept: hands the thread's blocks back when it ends
    (void)end;
}

void JsonBlockPool::ChunkLow(Lists& t, Chunk* k) noexcept {
    if (k == t.chunk) {
        // Nothing cut from the chunk being cut is in use: it is cut again from its start.
        if (NothingInUse(k, static_cast<uint32_t>(t.end - t.cur))) {
            t.cur = reinterpret_cast<char*>(k) + kRoomStart;
            k->cut = static_cast<uint32_t>(t.end - t.cur);
            k->given[0] = k->given[1] = 0;
            k->freed[0] = k->freed[1] = nullptr;
        }
        return;
    }
    k->listAbove = 0xFFFFFFFFu;
    k->nextListed = t.listed;
    t.listed = k;
}

// The blocks given back in a chunk that stays in use go to the lists by size, and so will the
// rest as they are given back.
void JsonBlockPool::HandOver(Lists& t, Chunk* k) noexcept {
    k->owner.store(kNobody, std::memory_order_relaxed);
    for (FreeBlock*& first : k->freed) {
        for (FreeBlock* b = first; b != nullptr;) {
            Unpoison(b, sizeof(FreeBlock));
            FreeBlock* next = b->next;
            const int c = b->sizeClass;
            b->next = t.head[c];
            t.head[c] = b;
            Poison(b, ClassSize(c));
            if (++t.count[c] >= t.limit[c]) FreeSlow(c);
            b = next;
        }
        first = nullptr;
    }
}

void JsonBlockPool::LeaveRoom(Lists& t) noexcept {
    Chunk* k = t.chunk;
    if (k == nullptr) return;
    k->cut -= static_cast<uint32_t>(t.end - t.cur);
    t.cur = t.end = nullptr;
    t.chunk = nullptr;
    // Listed once half of it is given back.
    const uint32_t given = k->given[0] + k->given[1];
    if (k->cut - given < kRoomBytes / 2) {
        ChunkLow(t, k);
    } else {
        k->listAbove = k->cut - kRoomBytes / 2;
    }
}

// New room: a chunk of this thread with nothing in use, else one left by an ended thread, else
// a new one. A listed chunk still in use hands its free blocks to the lists on the way; the
// caller takes from them if they now hold its size.
void JsonBlockPool::TakeRoom(Lists& t, int c) {
    Chunk* k = nullptr;
    while (Chunk* l = t.listed) {
        t.listed = l->nextListed;
        if (NothingInUse(l)) {
            k = l;
            break;
        }
        HandOver(t, l);
        if (t.head[c] != nullptr) return;
    }
    if (k == nullptr) {
        Depot& d = TheDepot();
        std::lock_guard<std::mutex> guard(d.lock);
        if (!d.emptyChunks.empty()) {
            k = static_cast<Chunk*>(d.emptyChunks.back());
            d.emptyChunks.pop_back();
        } else {
            k = new (NewChunkMemory(d)) Chunk();
        }
        k->nextOwned = t.owned;
        t.owned = k;
    }
    // The whole chunk is room again, counted by this thread.
    k->owner.store(t.id, std::memory_order_relaxed);
    k->cut = kRoomBytes;
    k->given[0] = k->given[1] = 0;
    k->listAbove = 0;
    k->freed[0] = k->freed[1] = nullptr;
    char* room = reinterpret_cast<char*>(k) + kRoomStart;
    Poison(room, kRoomBytes);
    t.chunk = k;
    t.cur = room;
    t.end = room + kRoomBytes;
}

// The large blocks a thread keeps go back to the heap when it ends.
struct LargeThreadEnd {
    ~LargeThreadEnd() {
        using P = JsonBlockPool;
        P::LargeLists& t = P::large;
        for (int c = 0; c < P::kLargeClasses; ++c) {
            for (P::FreeBlock* b = t.head[c]; b != nullptr;) {
                P::Unpoison(b, P::LargeClassSize(c));
                P::FreeBlock* next = b->next;
                ::operator delete(b);
                b = next;
            }
            t.head[c] = nullptr;
            t.count[c] = 0;
        }
        t.ended = true;
    }
};

thread_local constinit JsonBlockPool::LargeLists JsonBlockPool::large{};  // kept: the thread's large blocks

namespace {
// Of each large size a thread keeps at most this many bytes, and at least two blocks.
constexpr std::size_t kKeptBytesPerSize = std::size_t{1} << 20;
}  // namespace

void* JsonBlockPool::AllocateLarge(std::size_t bytes) {
    if (bytes > kMaxKeptBlock) return ::operator new(bytes);
    const int c = LargeClassOf(bytes);
    LargeLists& t = large;
    if (FreeBlock* b = t.head[c]) {
        Unpoison(b, LargeClassSize(c));
        t.head[c] = b->next;
        --t.count[c];
        return b;
    }
    return ::operator new(LargeClassSize(c));
}

void JsonBlockPool::FreeLarge(void* p, std::size_t bytes) noexcept {
    if (bytes > kMaxKeptBlock) {
        ::operator delete(p);
        return;
    }
    const int c = LargeClassOf(bytes);
    const std::size_t size = LargeClassSize(c);
    LargeLists& t = large;
    if (!t.registered && !t.ended) {
        t.registered = true;
        static thread_local LargeThreadEnd end;  // kept: gives the thread's large blocks back when it ends
        (void)end;
    }
    if (t.ended || std::size_t{t.count[c]} * size >= std::max(kKeptBytesPerSize, 2 * size)) {
        ::operator delete(p);
        return;
    }
    auto* b = static_cast<FreeBlock*>(p);
    b->next = t.head[c];
    t.head[c] = b;
    ++t.count[c];
    // Each block is an allocation of its own, reached only through the link before it: the
    // sanitizer's leak check follows no pointer in poisoned memory, so the link stays readable.
    Poison(static_cast<char*>(p) + sizeof(FreeBlock*), size - sizeof(FreeBlock*));
}

void* JsonBlockPool::AllocateForever(std::size_t bytes) {
    constexpr std::size_t kForeverChunkBytes = 16 * 1024;
    static thread_local char* cur = nullptr;  // kept: memory given for good, never reset
    static thread_local char* end = nullptr;  // kept: memory given for good, never reset
    const std::size_t size = (bytes + 15) & ~std::size_t{15};
    if (size > kMaxBlock) return ::operator new(size);
    if (static_cast<std::size_t>(end - cur) < size) {
        Depot& d = TheDepot();
        std::lock_guard<std::mutex> guard(d.lock);
        cur = static_cast<char*>(NewChunkMemory(d, kForeverChunkBytes, std::align_val_t{16}));
        end = cur + kForeverChunkBytes;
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
    } else if (((depotClasses.load(std::memory_order_relaxed) >> c) & 1) != 0 || t.ended) {
        // Blocks waiting in the depot go before new room, so that memory given back anywhere is
        // taken again.
        Depot& d = TheDepot();
        std::lock_guard<std::mutex> guard(d.lock);
        if (d.batches[c].empty() && t.ended) {
            // A thread past its end cuts no room of its own: a new chunk, all in blocks of this
            // size, waits in the depot for any thread.
            char* mem = static_cast<char*>(NewChunkMemory(d));
            (new (mem) Chunk())->owner.store(kNobody, std::memory_order_relaxed);
            FreeBlock* head = nullptr;
            uint32_t count = 0;
            for (char* p = mem + kRoomStart; p + size <= mem + kChunkBytes; p += size) {
                static_cast<FreeBlock*>(static_cast<void*>(p))->next = head;
                head = static_cast<FreeBlock*>(static_cast<void*>(p));
                ++count;
                Poison(p, size);
            }
            Deposit(d, c, head, count);
        }
        if (!d.batches[c].empty()) {
            t.head[c] = static_cast<FreeBlock*>(d.batches[c].back().head);
            t.count[c] = d.batches[c].back().count;
            d.batches[c].pop_back();
        }
        if (d.batches[c].empty()) depotClasses.fetch_and(~(uint32_t{1} << c), std::memory_order_relaxed);
    }
    if (t.head[c] == nullptr && static_cast<std::size_t>(t.end - t.cur) < size) {
        LeaveRoom(t);
        TakeRoom(t, c);
    }
    if (t.head[c] != nullptr) {
        void* p = Allocate(size);
        // A thread past its end keeps nothing: what it took along goes back at once.
        if (t.ended) FreeSlow(c);
        return p;
    }
    void* p = t.cur;
    t.cur += size;
    Unpoison(p, size);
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
