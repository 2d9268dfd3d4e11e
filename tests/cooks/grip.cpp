#include "cooks/grip.h"

#include <fmt/format.h>

#include <cmath>

#include "cooks/ink.h"

namespace zembrolia {

const std::set<std::string> kHands{"hand_poiner.png", "hand_pointer.png", "hand_poiner_pani_puri.png",
                                   "hand_poiner_vosk.png", "Velka_hand_poiner.png"};
const std::set<std::string> kArrows{"arrow_left.png", "arrow_right.png", "arrow_up_morvi.png", "arrow_down_morvi.png",
                                    "arrow_pelmeni.png"};

bool isPointer(const Node* node) {
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    return sprite && (kHands.contains(sprite->image()) || kArrows.contains(sprite->image()));
}

void collect(const Node& node, const std::function<void(const Node*)>& each) {
    for (const auto& child : node.children()) {
        if (!child->isVisible()) continue;
        each(child.get());
        collect(*child, each);
    }
}

bool Pose::answers(const Pose& before) const {
    const bool changed =
        image != before.image || seen != before.seen || opacity != before.opacity || busy != before.busy;
    const bool moved = distance(centre, before.centre) > 2 || rotation != before.rotation ||
                       std::abs(std::abs(toScreen.determinant()) - std::abs(before.toScreen.determinant())) > 0.01;
    return changed || (!before.busy && moved);
}

namespace {

/// What a slide carries is seen between this far from its start and twice as far, before it can have
/// reached its target and been let go.
constexpr double kCarrying = 40;
/// How long a picture may take to answer a tap.
constexpr double kAnswering = 0.2;

/// Where a point of the screen falls in the picture's pixels, from its top-left corner, as it stood then.
Vec2 pixelOf(const Pose& pose, Vec2 onScreen) {
    Vec2 local = pose.toScreen.undo(onScreen);
    const Size size = pose.size;
    if (pose.isFlippedX) local.x = size.width - local.x;
    if (pose.isFlippedY) local.y = size.height - local.y;
    const InkMask& mask = InkMask::of(pose.image);
    return {local.x * mask.width() / size.width, (size.height - local.y) * mask.height() / size.height};
}

bool boxHolds(const Pose& pose, Vec2 onScreen) {
    const InkMask& mask = InkMask::of(pose.image);
    const Vec2 pixel = pixelOf(pose, onScreen);
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x < mask.width() && pixel.y < mask.height();
}

/// The kitchen behind everything, which a touch anywhere may stir, is not what a pointer asks for.
bool isBackdrop(const Pose& pose) {
    const double scale = std::sqrt(std::abs(pose.toScreen.determinant()));
    return pose.size.width * scale > 0.75 * kDesignSize.width && pose.size.height * scale > 0.75 * kDesignSize.height;
}

/// A fully clear picture, such as a probe, draws nothing a child could press.
bool hasInk(const std::string& image) {
    const InkMask& mask = InkMask::of(image);
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (mask.isInk(x, y)) return true;
        }
    }
    return false;
}

/// How far, in units of the screen, the point lies from the nearest drawn pixel of the picture; 0 on it.
double inkDistance(const Pose& pose, Vec2 onScreen) {
    const InkMask& mask = InkMask::of(pose.image);
    const Vec2 pixel = pixelOf(pose, onScreen);
    if (mask.isInk(int(std::floor(pixel.x)), int(std::floor(pixel.y)))) return 0;
    double nearest = INFINITY;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (mask.isInk(x, y)) nearest = std::min(nearest, std::hypot(x + 0.5 - pixel.x, y + 0.5 - pixel.y));
        }
    }
    const double unitsPerPixel = std::sqrt(std::abs(pose.toScreen.determinant())) * pose.size.width / mask.width();
    return nearest * unitsPerPixel;
}

const Pose* poseIn(const Poses& poses, const Sprite* sprite) {
    const auto pose = poses.find(sprite);
    return pose == poses.end() ? nullptr : &pose->second;
}

}  // namespace

Poses GripWatch::poseOfScene() {
    Poses poses;
    collect(*director().runningScene(), [&](const Node* node) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        if (!sprite || sprite->image().empty() || isPointer(node) || !node->isShowing()) return;
        poses.emplace(sprite, Pose{sprite->image(), sprite->size(), sprite->isFlippedX(), sprite->isFlippedY(),
                                   isSeen(sprite), sprite->toScreen(), Game::centreOf(sprite), sprite->rotation(),
                                   sprite->opacity(), sprite->isRunningActions()});
    });
    return poses;
}

void GripWatch::along(Vec2 point, double gone) {
    if (onTheWay_.empty() && gone > kCarrying) {
        onTheWay_ = poseOfScene();
        onTheWayAt_ = point;
    }
    if (furtherOn_.empty() && gone > 2 * kCarrying) {
        furtherOn_ = poseOfScene();
        furtherOnAt_ = point;
    }
}

void GripWatch::afterRelease(Game& game) {
    afterRelease_ = poseOfScene();
    game.pass(kAnswering);
    answered_ = poseOfScene();
}

std::optional<std::string> GripWatch::missAt(Vec2 start) const {
    const Vec2 moved = furtherOnAt_ - onTheWayAt_;
    std::vector<const Sprite*> carried, lifted, answering;
    for (const auto& [sprite, before] : beforePress_) {
        if (!before.seen || !hasInk(before.image)) continue;
        const Pose* onTheWay = poseIn(onTheWay_, sprite);
        const Pose* furtherOn = poseIn(furtherOn_, sprite);
        if (onTheWay && furtherOn && onTheWay->seen && furtherOn->seen &&
            distance(furtherOn->centre - onTheWay->centre, moved) < kCarrying / 4) {
            carried.push_back(sprite);
            continue;
        }
        if (!boxHolds(before, start) || isBackdrop(before)) continue;
        if (const Pose* pressed = poseIn(afterPress_, sprite); !pressed || !pressed->seen) {
            lifted.push_back(sprite);
            continue;
        }
        for (const Poses* later : {&afterPress_, &atEnd_, &afterRelease_, &answered_}) {
            // A tap has no end of a slide to see.
            if (later->empty()) continue;
            const Pose* pose = poseIn(*later, sprite);
            if (!pose || pose->answers(before)) {
                answering.push_back(sprite);
                break;
            }
        }
    }
    // Of the pictures that answer under the finger, the smallest is the one it pressed: a button, a piece
    // or a tool, rather than the board or the pan that answers along with it.
    if (answering.size() > 1) {
        const Sprite* pressed = *std::ranges::min_element(answering, {}, [&](const Sprite* sprite) {
            const Pose& pose = beforePress_.at(sprite);
            return std::abs(pose.toScreen.determinant()) * pose.size.width * pose.size.height;
        });
        answering = {pressed};
    }
    const std::vector<const Sprite*>& asked = !carried.empty() ? carried : !lifted.empty() ? lifted : answering;
    const Sprite* nearest = nullptr;
    double nearestInk = INFINITY;
    for (const Sprite* sprite : asked) {
        const double away = inkDistance(beforePress_.at(sprite), start);
        if (away < nearestInk) nearest = sprite, nearestInk = away;
    }
    if (nearest && nearestInk == 0) return std::nullopt;
    if (!nearest) {
        // A slide that takes nothing is a rub across what it works on, such as dough to knead, and may begin
        // on the bare counter beside it.
        if (!onTheWay_.empty()) return std::nullopt;
        // A tap whose answer lies elsewhere, such as a lamp that lights beside a knob, must still land on
        // something drawn.
        const bool isOnSomething = std::ranges::any_of(beforePress_, [&](const auto& each) {
            const Pose& pose = each.second;
            return pose.seen && !isBackdrop(pose) && inkDistance(pose, start) == 0;
        });
        if (isOnSomething) return std::nullopt;
        return "where no picture answers it and nothing is drawn";
    }
    const Pose& pose = beforePress_.at(nearest);
    const Vec2 pixel = pixelOf(pose, start);
    const InkMask& mask = InkMask::of(pose.image);
    const char* how = !carried.empty() ? "carries" : !lifted.empty() ? "lifts" : "makes answer";
    return fmt::format(
        "{:.0f} units from the drawn part of {} (its pixel ({:.0f}, {:.0f}) from the top left, of {} by "
        "{}), which it {}",
        nearestInk, pose.image, pixel.x, pixel.y, mask.width(), mask.height(), how);
}

}  // namespace zembrolia
