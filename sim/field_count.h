// How many initialisers a plain struct takes, counted at compile time: the guard that keeps
// the hash's walks over the game's state whole. An array member counts one per element (the
// walks hash each element), a struct member counts once.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace field_count_detail {

// Stands in for an initialiser of any member type; only ever named in unevaluated code.
struct AnyField {
    template <typename T>
    constexpr operator T() const noexcept;
};

template <typename T, typename Indices, typename = void>
struct TakesInitialisers : std::false_type {};

template <typename T, std::size_t... I>
struct TakesInitialisers<T, std::index_sequence<I...>,
                         std::void_t<decltype(T{(void(I), AnyField{})...})>> : std::true_type {};

}  // namespace field_count_detail

template <typename T, std::size_t N = 0>
constexpr std::size_t aggregateFieldCount() {
    static_assert(std::is_aggregate_v<T>, "only a plain struct's fields can be counted");
    if constexpr (field_count_detail::TakesInitialisers<T, std::make_index_sequence<N + 1>>::value)
        return aggregateFieldCount<T, N + 1>();
    else
        return N;
}
