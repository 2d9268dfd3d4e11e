#pragma once

#include <memory>

namespace zembrolia::sdl {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Owns an SDL object and hands it to `release` in the end.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace zembrolia::sdl
