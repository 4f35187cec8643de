// A value shared by the main thread and the timer thread without a lock.
//
// Each such value stands alone (no other field is published with it), so relaxed atomic
// loads and stores are enough: on x86 they are the plain moves of an unsynchronised field,
// without the data race that would let the compiler keep `quit` in a register for ever.
#pragma once

#include <atomic>

template <typename T>
class Relaxed {
public:
    constexpr Relaxed() : value_(T{}) {}
    constexpr Relaxed(T v) : value_(v) {}  // NOLINT: reads like the plain field it stands for
    Relaxed(const Relaxed&) = delete;
    Relaxed& operator=(const Relaxed&) = delete;

    T load() const { return value_.load(std::memory_order_relaxed); }
    void store(T v) { value_.store(v, std::memory_order_relaxed); }
    T exchange(T v) { return value_.exchange(v, std::memory_order_relaxed); }
    operator T() const { return load(); }  // NOLINT
    Relaxed& operator=(T v) {
        store(v);
        return *this;
    }

private:
    std::atomic<T> value_;
};
