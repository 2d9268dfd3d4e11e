/*
 * Moves the properties of nodes along their running tweens and settles which one wins. The
 * timeline calls `begin` and `finish` at the exact moments a tween starts and ends, and `sample`
 * once a frame for those in between. Moves can add up: one tween steers the position while others
 * put offsets on top. Any other property is written by the tween of the latest action.
 */
#include "platform/tweens.h"

#include <cmath>
#include <utility>

#include "platform/sprite.h"

namespace zembrolia {
namespace {

Vec2 read(const Node& node, Property property) {
    switch (property) {
        case Property::Position: return node.position();
        case Property::Scale: return {node.scale().x, node.scale().y};
        case Property::Rotation: return node.angles();
        case Property::Tilt: return {node.tilt(), 0};
        case Property::Opacity: return {node.opacity(), 0};
        // Throws `std::bad_cast` for a node that is not a `ProgressBar`.
        case Property::Fill: return {dynamic_cast<const ProgressBar&>(node).percent(), 0};
    }
    return {};
}

void write(Node& node, Property property, Vec2 value) {
    switch (property) {
        case Property::Position: return node.setPosition(value);
        case Property::Scale: return node.setScale({value.x, value.y});
        case Property::Rotation: return node.setRotation(value.x, value.y);
        case Property::Tilt: return node.setTilt(value.x);
        case Property::Opacity: return node.setOpacity(static_cast<int>(value.x));
        case Property::Fill: return dynamic_cast<ProgressBar&>(node).setPercent(static_cast<float>(value.x));
    }
}

/// An angle that looks like `angle` and from which a turn to `target` goes the right way.
double startOfTurn(double angle, double target) {
    const double withinATurn = std::fmod(angle, 360);
    // Keeps the full turns that are asked for: going from 750 to 360 starts at 30.
    if (std::abs(target) >= 360) return withinATurn;
    if (std::abs(target - angle) <= 180) return angle;
    // Takes the shorter way: going from 350 to 10 starts at -10 and turns by 20, not back by 340.
    return target - std::remainder(target - withinATurn, 360);
}

Vec2 between(Vec2 from, Vec2 to, double share) {
    // Exact at the end, where the sum could be off by a rounding error.
    return share == 1 ? to : from + (to - from) * share;
}

Vec2 alongCurve(Vec2 from, const std::array<Vec2, 2>& controls, Vec2 to, double share) {
    const Vec2 middle = between(controls[0], controls[1], share);
    return between(between(between(from, controls[0], share), middle, share),
                   between(middle, between(controls[1], to, share), share), share);
}

double heightOfArc(const Tween& arc, double share) {
    // Two jumps of height 50 are at 50 at share 0.25 and back at 0 at share 0.5.
    const double ofThisJump = std::fmod(share * arc.value.x, 1);
    return arc.value.y * 4 * ofThisJump * (1 - ofThisJump);
}

bool steers(const Tween& tween) {
    return tween.property == Property::Position && tween.kind == Tween::Kind::To;
}

}  // namespace

void Tweens::begin(Node& node, const Tween& tween, const Owner& owner, Ticks now) {
    OfNode& all = byNode_[&node];
    dropStopped(all);

    Vec2 from = read(node, tween.property);
    const Vec2 to = tween.kind == Tween::Kind::To ? tween.value : from + tween.value;
    // `applyMove` adds the lift again. At y 130 with a lift of 30 the move starts from 100;
    // otherwise the lift would count twice.
    if (steers(tween)) from = from - liftOfArcs(all);
    if (tween.property == Property::Rotation && tween.kind == Tween::Kind::To) {
        from = {startOfTurn(from.x, to.x), startOfTurn(from.y, to.y)};
    }

    for (Active& other : all) {
        if (other.tween->property != tween.property) continue;
        // A steering move replaces only another steering one, so `By` and `Arc` run alongside it.
        // For other properties a tween replaces those of its own or an earlier action.
        const bool takesOver = tween.property == Property::Position ? steers(tween) && steers(*other.tween)
                                                                    : other.owner.order <= owner.order;
        // It stays in the list, because `finish` still has to find it.
        if (takesOver) other.superseded = true;
    }
    all.push_back({.tween = &tween, .owner = owner, .start = now, .from = from, .to = to});
}

void Tweens::finish(Node& node, const Tween& tween, const Owner& owner) {
    OfNode& all = byNode_[&node];
    dropStopped(all);
    // The tween must have begun and not been stopped since, as the result is used unchecked.
    const auto active = std::ranges::find_if(
        all, [&](const Active& each) { return each.tween == &tween && each.owner.order == owner.order; });
    // Share 1 goes in without easing, so that the tween lands on its target.
    apply(node, all, *active, 1);
    all.erase(active);
}

void Tweens::sample(Ticks now) {
    for (auto& [node, all] : byNode_) {
        dropStopped(all);
        for (Active& active : all) {
            const Tween& tween = *active.tween;
            // At least one tick, so that a tween of no duration does not divide by zero.
            const double time = double((now - active.start).count()) / std::max(tween.duration, Ticks{1}).count();
            apply(*node, all, active, tween.easing ? tween.easing(time) : time);
        }
    }
    std::erase_if(byNode_, [](const auto& entry) { return entry.second.empty(); });
}

void Tweens::dropStopped(OfNode& all) {
    // `Lane::stop` raises the generation, so tweens begun before it no longer match.
    std::erase_if(all, [](const Active& active) { return active.owner.lane->generation != active.owner.generation; });
}

Vec2 Tweens::liftOfArcs(const OfNode& all) {
    Vec2 lift;
    for (const Active& active : all) {
        if (active.tween->kind == Tween::Kind::Arc) lift = lift + active.added;
    }
    return lift;
}

void Tweens::apply(Node& node, OfNode& all, Active& active, double share) {
    if (active.superseded) return;
    const Property property = active.tween->property;
    if (property == Property::Position) return applyMove(node, all, active, share);

    // A tween that starts under one of a later action only waits, and writes again once that one
    // has ended. A superseded tween does not come back.
    const bool yields = std::ranges::any_of(all, [&](const Active& other) {
        return other.tween->property == property && other.owner.order > active.owner.order && !other.superseded;
    });
    if (!yields) write(node, property, between(active.from, active.to, share));
}

void Tweens::applyMove(Node& node, OfNode& all, Active& active, double share) {
    const Tween& tween = *active.tween;
    if (steers(tween)) {
        const Vec2 onTheWay = tween.controls ? alongCurve(active.from, *tween.controls, active.to, share)
                                             : between(active.from, active.to, share);
        // The position is set outright, so what `By` tweens have added since the start and the
        // lift of arcs go on top.
        return node.setPosition(onTheWay + active.added + liftOfArcs(all));
    }

    const bool isArc = tween.kind == Tween::Kind::Arc;
    const Vec2 offset = isArc ? Vec2{0, heightOfArc(tween, share)} : tween.value * share;
    // Only the difference is added: a `By` of 100 at shares 0.25 and then 0.5 adds 25 each time.
    const Vec2 change = offset - std::exchange(active.added, offset);
    node.setPosition(node.position() + change);
    // An arc's change is not passed on, as steering tweens already get it from `liftOfArcs`.
    if (isArc) return;
    for (Active& other : all) {
        // Without this, the next write of a steering tween would undo the change.
        if (steers(*other.tween)) other.added = other.added + change;
    }
}

}  // namespace zembrolia
