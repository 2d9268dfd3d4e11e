#pragma once

#include <algorithm>
#include <array>
#include <type_traits>

namespace zembrolia {

template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A point or an offset in design units, y up.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto right, Number auto up) : x(right), y(up) {}

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double k) { return {a.x * k, a.y * k}; }
};

/// One factor for both axes, or one for each.
struct Scale {
    double x = 1;
    double y = 1;

    constexpr Scale() = default;
    constexpr Scale(Number auto both) : x(both), y(both) {}
    constexpr Scale(Number auto across, Number auto up) : x(across), y(up) {}

    friend constexpr bool operator==(Scale, Scale) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright rectangle from its bottom-left corner. Its edges belong to it.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double top() const { return y + height; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }

    /// A box that has shrunk to nothing cannot be tapped...
    constexpr bool contains(Vec2 p) const {
        return width > 0 && height > 0 && p.x >= x && p.x <= right() && p.y >= y && p.y <= top();
    }
    /// ...but it still marks a place that another box can reach.
    constexpr bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    /// Empty where they do not meet.
    constexpr Rect overlap(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double bottom = std::max(y, other.y);
        return {left, bottom, std::max(std::min(right(), other.right()) - left, 0.0),
                std::max(std::min(top(), other.top()) - bottom, 0.0)};
    }
};

/// Bottom left, bottom right, top right, top left.
using Corners = std::array<Vec2, 4>;

constexpr Rect hull(const Corners& c) {
    const auto [left, right] = std::minmax({c[0].x, c[1].x, c[2].x, c[3].x});
    const auto [bottom, top] = std::minmax({c[0].y, c[1].y, c[2].y, c[3].y});
    return {left, bottom, right - left, top - bottom};
}

/// An affine map, given by where it sends the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 turn(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 apply(Vec2 p) const { return turn(p) + origin; }
    constexpr Corners apply(const Rect& r) const {
        return {apply(Vec2{r.x, r.y}), apply(Vec2{r.right(), r.y}), apply(Vec2{r.right(), r.top()}),
                apply(Vec2{r.x, r.top()})};
    }

    /// Zero when the map squashes the plane flat and cannot be undone.
    constexpr double determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    constexpr Vec2 undo(Vec2 p) const {
        const Vec2 d = p - origin;
        return {(d.x * yAxis.y - d.y * yAxis.x) / determinant(), (d.y * xAxis.x - d.x * xAxis.y) / determinant()};
    }

    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.turn(inner.xAxis), outer.turn(inner.yAxis), outer.apply(inner.origin)};
    }
};

}  // namespace zembrolia
