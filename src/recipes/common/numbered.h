#pragma once

#include <array>
#include <cassert>
#include <span>

namespace zembrolia {

/// An array that counts from 1, as the pictures' names and a cook do.
template <class T, int Count>
struct Numbered {
    std::array<T, Count> items{};

    constexpr T& operator[](int number) { return items[indexOf(number)]; }
    constexpr const T& operator[](int number) const { return items[indexOf(number)]; }
    /// From `first` to `last`, both included.
    constexpr std::span<const T> range(int first, int last) const {
        return std::span<const T>(items).subspan(indexOf(first), last - first + 1);
    }

    static constexpr int size() { return Count; }
    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }

private:
    static constexpr int indexOf(int number) {
        assert(number >= 1 && number <= Count);
        return number - 1;
    }
};

}  // namespace zembrolia
