#pragma once

#include "cooks/cook.h"

namespace zembrolia {

/// What the follower did in one dish.
struct FollowedDish {
    int ledMoves = 0;                   ///< Gestures a pointer showed, the failed ones among them.
    int cookMoves = 0;                  ///< Moves the cook made while no pointer showed.
    std::vector<std::string> failures;  ///< Each pointer that was followed three times and changed nothing.
    std::vector<double> stirSeconds;    ///< How long each bar took to stop growing under a stirring finger.
    std::vector<std::string> moves;     ///< Each gesture and each move of the cook, with the time of play.
};

/// Plays the dish as a child who does only what the pointers show: it taps where a hand bobs or pulses,
/// drags along a hand's slide and stirs where the slide fills a bar. It sees only what is drawn; while no
/// pointer shows for a while, the dish's cook makes one move.
FollowedDish followPointers(const std::string& name);

}  // namespace zembrolia
