#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zembrolia {

/// Notes the pictures that a dish shows as it is cooked, in the order in which it first shows them, and
/// for each how many had been first shown when it was last shown. The game asks for them in that order
/// as the dish is built, from the list `<dish>.order`, so that each is decoded before it is needed, and
/// lets each go once the dish has moved past it. scripts/order writes the lists anew, by naming a
/// folder in ZEMBROLIA_ORDER.
class ShownOrder {
public:
    explicit ShownOrder(std::string dish) : dish_(std::move(dish)) {}

    /// After each frame: the pictures of the dish's own frames, not of a pop-up or the scene after it.
    void note();
    /// Every picture shown is on the dish's list, or the list has been written.
    testing::AssertionResult check() const;

private:
    std::string dish_;
    std::optional<std::uint64_t> scene_;
    std::vector<std::string> files_;
    std::unordered_map<std::string, std::size_t> lastShown_;  ///< The count of `files_` then.
};

}  // namespace zembrolia
