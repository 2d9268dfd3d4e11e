#pragma once

#include <deque>
#include <vector>

#include "platform/director.h"

namespace zembrolia {

/// Collects what the player does between frames and hands it to the running scene. It follows one
/// finger; points are on the screen, in design units.
class Input {
public:
    void press(Vec2 point) { events_.push_back({Event::Press, point}); }
    void move(Vec2 point);
    void release(Vec2 point) { events_.push_back({Event::Release, point}); }
    /// The touch was cut short, or the window lost the focus.
    void cancel() { events_.push_back({Event::Cancel, {}}); }
    /// Positive notches scroll towards the top.
    void wheel(double notches) { events_.push_back({Event::Wheel, {0, notches}}); }
    void backKey() { events_.push_back({Event::BackKey, {}}); }

    /// Hands on the events of one frame, which hold at most one move.
    void deliver(Director& director);
    /// Cancels the present touch at once; the rest of the gesture reaches nobody.
    void endTouch();
    /// Cancels the present touch for every node but this one.
    void captureTouch(Node& keeper);

private:
    struct Event {
        enum Kind { Press, Move, Release, Cancel, Wheel, BackKey } kind;
        Vec2 point;
    };

    void beginTouch(Director& director, Vec2 point);
    void moveTouch(Director& director, Vec2 point);
    void liftTouch(Director& director, Vec2 point);

    std::deque<Event> events_;
    std::vector<Node*> followers_;
    Vec2 finger_;
};

}  // namespace zembrolia
