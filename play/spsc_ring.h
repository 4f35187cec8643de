// A bounded queue from one producer thread to one consumer thread, with no lock, no
// allocation and no system call: the tick hands its records to a writer through it.
#pragma once

#include <atomic>
#include <cstddef>
#include <type_traits>

template <typename T, size_t Capacity>
class SpscRing {
    static_assert(Capacity >= 2 && (Capacity & (Capacity - 1)) == 0, "a power of two");
    static_assert(std::is_trivially_copyable<T>::value, "records are copied, never built");

public:
    // Producer only. False, and nothing queued, when the ring is full.
    bool push(const T& record) {
        const size_t head = head_.load(std::memory_order_relaxed);
        if (head - tail_.load(std::memory_order_acquire) == Capacity) return false;
        slots_[head & (Capacity - 1)] = record;
        head_.store(head + 1, std::memory_order_release);
        return true;
    }
    // Consumer only. False when the ring is empty.
    bool pop(T& record) {
        const size_t tail = tail_.load(std::memory_order_relaxed);
        if (tail == head_.load(std::memory_order_acquire)) return false;
        record = slots_[tail & (Capacity - 1)];
        tail_.store(tail + 1, std::memory_order_release);
        return true;
    }

private:
    T slots_[Capacity];
    // Apart, so that the two threads' counters do not share a cache line.
    alignas(64) std::atomic<size_t> head_{0};  // written by the producer
    alignas(64) std::atomic<size_t> tail_{0};  // written by the consumer
};
