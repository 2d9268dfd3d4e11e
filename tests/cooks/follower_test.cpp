#include <fmt/format.h>
#include <fmt/ranges.h>
#include <cstdlib>

#include "cooks/follower.h"

namespace zembrolia {
namespace {

class Follower : public testing::TestWithParam<std::string> {};

TEST_P(Follower, EveryPointerLeadsSomewhere) {
    const double reach = std::getenv("ZZREACH") ? std::atof(std::getenv("ZZREACH")) : 0;
    const FollowedDish dish = followPointers(GetParam(), reach);
    std::vector<std::string> stirs;
    for (const double seconds : dish.stirSeconds) stirs.push_back(fmt::format("{:.1f} s", seconds));
    fmt::print(
        "{}: the pointers led {} moves, {} repeated, the cook made {}; {} pointers changed nothing, {} began "
        "beside their picture; stirs: {}\n",
        GetParam(), dish.ledMoves, dish.repeats, dish.cookMoves, dish.failures.size(), dish.startFailures.size(),
        stirs.empty() ? "none" : fmt::format("{}", fmt::join(stirs, ", ")));
    // ZEMBROLIA_FOLLOWER_MOVES=1 lists every move.
    if (std::getenv("ZEMBROLIA_FOLLOWER_MOVES")) {
        for (const std::string& move : dish.moves) fmt::print("  {}\n", move);
    }
    for (const std::string& failure : dish.failures) ADD_FAILURE() << failure;
    for (const std::string& failure : dish.startFailures) ADD_FAILURE() << failure;
    for (const double seconds : dish.stirSeconds) EXPECT_LT(seconds, 10) << "a bar took too long to fill";
}

INSTANTIATE_TEST_SUITE_P(Dishes, Follower,
                         testing::Values("maki", "sushi", "rice_balls", "dumplings", "paella", "omelette", "puris",
                                         "focaccia", "dolma"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace zembrolia
