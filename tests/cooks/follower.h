#pragma once

#include "cooks/cook.h"

namespace zembrolia {

/// What the follower did in one dish.
struct FollowedDish {
    int ledMoves = 0;                        ///< Gestures a pointer showed, the failed ones among them.
    int repeats = 0;                         ///< Gestures a pointer had shown, made again where none showed.
    int cookMoves = 0;                       ///< Moves the cook made where neither a pointer nor a repeat helped.
    std::vector<std::string> failures;       ///< Each pointer that was followed and did not move the dish on.
    std::vector<std::string> startFailures;  ///< Each pointer that began beside what it asks the child to take.
    std::vector<double> stirSeconds;         ///< How long each bar took to stop growing under a stirring finger.
    std::vector<std::string> moves;          ///< Each gesture and each move of the cook, with the time of play.
};

/// Plays the dish as a child who does only what the pointers show: it taps where a hand bobs or pulses,
/// drags along a hand's slide and stirs where the slide fills a bar. Where no pointer shows for a while it
/// makes the last gesture it was shown once more, and only then does the dish's cook make one move. It
/// chooses from what is drawn alone, and reads the dish only to judge whether a pointer moved it on.
/// With a `reach`, every touch lands up to that far from where the child aims; without one, it also
/// checks that each pointer begins on the picture it asks the child to take.
FollowedDish followPointers(const std::string& name, double reach = 0);

}  // namespace zembrolia
