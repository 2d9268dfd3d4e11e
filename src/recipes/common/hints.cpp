/*
 * Runs endless hint motions on a hand the caller owns. The two drag hints hide the hand before it
 * goes back to the start, so only the forward stroke is seen.
 */
#include "recipes/common/hints.h"

namespace zembrolia {

void traceHint(Node* hand, HintPath path, double rest, double delay) {
    hand->stopActions();
    hand->setPosition(path.from);
    const Action trace = forever(show(), moveTo(1, path.to), wait(rest), hide(), moveTo(0.1, path.from));
    if (delay > 0) {
        hand->after(delay, trace);
    } else {
        hand->run(trace);
    }
}

void slideHint(Node* hand, HintPath path, double seconds) {
    hand->stopActions();
    hand->setZ(2000);
    hand->setPosition(path.from);
    hand->run(forever(show(), wait(0.5), moveTo(seconds, path.to), hide(), wait(0.1), moveTo(0.1, path.from)));
}

void bobHint(Node* hand, Vec2 place) {
    // These two runs go side by side: the hidden move is over at 0.1 seconds, before the hand
    // shows at 0.15.
    hand->run(hide(), moveTo(0.1, place));
    hand->run(forever(wait(0.15), show(), jumpTo(1, place, {.height = 10, .jumps = 2}), wait(0.1)));
}

}  // namespace zembrolia
