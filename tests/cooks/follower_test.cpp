#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdlib>

#include "cooks/follower.h"

namespace zembrolia {
namespace {

/// The fewest moves the pointers lead in each dish: a little under what they led when the follower was last
/// changed, so that a follower that stops seeing them, and leaves the dish to the cook, fails.
const std::map<std::string, int> kFewestLed{
    {"maki", 28},     {"sushi", 9},  {"rice_balls", 11}, {"dumplings", 32}, {"paella", 27},
    {"omelette", 28}, {"puris", 32}, {"focaccia", 23},   {"dolma", 35},
};

/// A child who aims at the pointers' points, and one whose touches land up to this far from them.
constexpr double kChildsReach = 20;

class Follower : public testing::TestWithParam<std::tuple<std::string, double>> {};

TEST_P(Follower, EveryPointerLeadsSomewhere) {
    const auto& [name, reach] = GetParam();
    const FollowedDish dish = followPointers(name, reach);
    std::vector<std::string> stirs;
    for (const double seconds : dish.stirSeconds) stirs.push_back(fmt::format("{:.1f} s", seconds));
    fmt::print(
        "{}, {} units off: the pointers led {} moves, {} made again, the cook made {}; {} pointers changed nothing, "
        "{} began beside their picture; stirs: {}\n",
        name, reach, dish.ledMoves, dish.repeats, dish.cookMoves, dish.failures.size(), dish.startFailures.size(),
        stirs.empty() ? "none" : fmt::format("{}", fmt::join(stirs, ", ")));
    // ZEMBROLIA_FOLLOWER_MOVES=1 lists every move.
    if (std::getenv("ZEMBROLIA_FOLLOWER_MOVES")) {
        for (const std::string& move : dish.moves) fmt::print("  {}\n", move);
    }
    for (const std::string& failure : dish.failures) ADD_FAILURE() << failure;
    for (const std::string& failure : dish.startFailures) ADD_FAILURE() << failure;
    for (const double seconds : dish.stirSeconds) EXPECT_LT(seconds, 10) << "a bar took too long to fill";
    EXPECT_GE(dish.ledMoves, kFewestLed.at(name)) << "the follower no longer sees the pointers";
}

INSTANTIATE_TEST_SUITE_P(Dishes, Follower,
                         testing::Combine(testing::Values("maki", "sushi", "rice_balls", "dumplings", "paella",
                                                          "omelette", "puris", "focaccia", "dolma"),
                                          testing::Values(0.0, kChildsReach)),
                         [](const testing::TestParamInfo<Follower::ParamType>& info) {
                             const std::string& name = std::get<0>(info.param);
                             const double reach = std::get<1>(info.param);
                             return reach == 0 ? name : fmt::format("{}_off_by_{:.0f}", name, reach);
                         });

}  // namespace
}  // namespace zembrolia
