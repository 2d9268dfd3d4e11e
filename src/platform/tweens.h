#pragma once

#include <unordered_map>

#include "platform/step.h"
#include "platform/timeline.h"

namespace zembrolia {

/// The tweens under way in one scene, and the rules for two that want the same property.
class Tweens {
public:
    /// Which action a tween belongs to. Later actions have higher orders.
    struct Owner {
        const Lane* lane;
        std::uint64_t generation;
        std::uint64_t order;
    };

    void begin(Node& node, const Tween& tween, const Owner& owner, Ticks now);
    void finish(Node& node, const Tween& tween, const Owner& owner);
    /// Brings every node to where it should be now.
    void sample(Ticks now);

private:
    struct Active {
        const Tween* tween;
        Owner owner;
        Ticks start;
        Vec2 from;
        Vec2 to;
        Vec2 added;  ///< What a "by" move or an arc has added so far, or others have added to a "to" move.
        bool superseded = false;
    };
    using OfNode = std::vector<Active>;

    static void dropStopped(OfNode& all);
    static Vec2 liftOfArcs(const OfNode& all);
    static void apply(Node& node, OfNode& all, Active& active, double share);
    static void applyMove(Node& node, OfNode& all, Active& active, double share);

    std::unordered_map<Node*, OfNode> byNode_;
};

}  // namespace zembrolia
