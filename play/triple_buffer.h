// Hands a value from the timer thread, which writes a new one each tick, to the main thread,
// which draws the newest: three slots and one atomic index, so neither side ever waits or
// sees a torn value.
#pragma once

#include <atomic>
#include <cstdint>
#include <type_traits>

template <typename T>
class TripleBuffer {
    static_assert(std::is_trivially_copyable<T>::value, "slots are copied, never built");

public:
    // Writer only: copies `value` into the back slot and makes it the newest.
    void publish(const T& value) {
        slots_[back_] = value;
        // Release: the reader that takes this slot sees the whole copy.
        back_ = middle_.exchange(back_ | kFresh, std::memory_order_acq_rel) & ~kFresh;
    }
    // Reader only: copies the newest published value into `out`; false (out untouched) when
    // nothing was ever published.
    bool readLatest(T& out) {
        if (middle_.load(std::memory_order_relaxed) & kFresh) {
            front_ = middle_.exchange(front_, std::memory_order_acq_rel) & ~kFresh;
            everPublished_ = true;
        }
        if (!everPublished_) return false;
        out = slots_[front_];
        return true;
    }

private:
    static constexpr uint32_t kFresh = 4;  // set in `middle_` when it holds an unread value
    T slots_[3]{};
    std::atomic<uint32_t> middle_{1};
    uint32_t back_ = 0;           // writer's slot
    uint32_t front_ = 2;          // reader's slot
    bool everPublished_ = false;  // reader side
};
