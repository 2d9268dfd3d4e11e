#include "cooks/follower.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>

#include "cooks/ink.h"

namespace zembrolia {
namespace {

/// The pictures that show a child what to do.
const std::set<std::string> kHands{"hand_poiner.png", "hand_pointer.png", "hand_poiner_pani_puri.png",
                                   "hand_poiner_vosk.png", "Velka_hand_poiner.png"};
const std::set<std::string> kArrows{"arrow_left.png", "arrow_right.png", "arrow_up_morvi.png", "arrow_down_morvi.png",
                                    "arrow_pelmeni.png"};

/// A child waits this long for a pointer before trying something of its own.
constexpr double kNoPointer = 8;
/// Long enough to see any pointer go through its whole show once, from the beginning.
constexpr double kWatching = 7;
/// A tip that moves further than this between frames has jumped back to the start of its slide.
constexpr double kJump = 80;
/// A slide is longer than this; a bob or a pulse moves the tip less.
constexpr double kShortestSlide = 60;
/// Stirring round the end of a slide, at a child's pace.
constexpr double kStirRadius = 30;
constexpr double kStirStep = 6;
/// A bar that has not grown for this long has stopped growing.
constexpr double kBarStopped = 1;
constexpr double kLongestStir = 30;
/// No dish takes a child longer than this, in seconds of play.
constexpr double kLongestDish = 3000;
/// The follower sees what a slide carries between this far from its start and twice as far.
constexpr double kCarrying = 40;
/// How long a picture may take to answer a tap.
constexpr double kAnswering = 0.2;

/// Where the picture points, as a fraction of its size from the bottom-left corner: the opaque pixel
/// farthest from the middle of its ink (a hand's fingertip, an arrow's head), a little inside the outline.
Vec2 measureTip(const InkMask& ink) {
    Vec2 sum;
    int count = 0;
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            if (ink.isInk(x, y)) sum = sum + Vec2{x + 0.5, y + 0.5}, ++count;
        }
    }
    const Vec2 middle = count ? sum * (1.0 / count) : Vec2{ink.width() / 2.0, ink.height() / 2.0};
    Vec2 tip = middle;
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            if (ink.isInk(x, y) && distance({x + 0.5, y + 0.5}, middle) > distance(tip, middle))
                tip = {x + 0.5, y + 0.5};
        }
    }
    // The pad of the finger, not the edge of its nail.
    constexpr double kInside = 5;
    const double reach = distance(tip, middle);
    if (reach > kInside) tip = tip + (middle - tip) * (kInside / reach);
    return {tip.x / ink.width(), 1 - tip.y / ink.height()};
}

Vec2 tipOnScreen(const Sprite* pointer) {
    static std::map<std::string, Vec2> tips;
    auto tip = tips.find(pointer->image());
    if (tip == tips.end()) tip = tips.emplace(pointer->image(), measureTip(InkMask::of(pointer->image()))).first;
    const Size size = pointer->size();
    return pointer->toScreen().apply(Vec2{tip->second.x * size.width, tip->second.y * size.height});
}

void collect(const Node& node, const std::function<void(const Node*)>& each) {
    for (const auto& child : node.children()) {
        if (!child->isVisible()) continue;
        each(child.get());
        collect(*child, each);
    }
}

bool isPointer(const Node* node) {
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    return sprite && (kHands.contains(sprite->image()) || kArrows.contains(sprite->image()));
}

/// The pointer a child looks at: a hand before an arrow.
const Sprite* shownPointer() {
    const Sprite* hand = nullptr;
    const Sprite* arrow = nullptr;
    collect(*director().runningScene(), [&](const Node* node) {
        if (!isPointer(node) || !isSeen(node)) return;
        const auto* sprite = static_cast<const Sprite*>(node);
        const Sprite*& first = kHands.contains(sprite->image()) ? hand : arrow;
        if (!first) first = sprite;
    });
    return hand ? hand : arrow;
}

std::vector<const ProgressBar*> shownBars() {
    std::vector<const ProgressBar*> bars;
    collect(*director().runningScene(), [&](const Node* node) {
        if (const auto* bar = dynamic_cast<const ProgressBar*>(node); bar && isSeen(bar)) bars.push_back(bar);
    });
    return bars;
}

double filled() {
    double sum = 0;
    for (const ProgressBar* bar : shownBars()) sum += bar->percent();
    return sum;
}

/// A tap when the way is a single point.
struct Gesture {
    std::vector<Vec2> way;

    bool isTap() const { return way.size() == 1; }
    std::string describe() const {
        if (isTap()) return fmt::format("a tap at ({:.0f}, {:.0f})", way.front().x, way.front().y);
        return fmt::format("a slide from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", way.front().x, way.front().y,
                           way.back().x, way.back().y);
    }
};

/// Where a child's finger lands when it aims at a point: anywhere within `reach` of it, the same for a
/// given seed on every machine.
class Aim {
public:
    Aim(const std::string& seed, double reach) : reach_(reach) {
        std::uint32_t hash = 2166136261u;
        for (const char c : seed) hash = (hash ^ std::uint8_t(c)) * 16777619u;
        random_.seed(hash);
    }

    Vec2 offset() {
        if (reach_ == 0) return {};
        const double turn = unit() * 2 * M_PI;
        const double length = reach_ * std::sqrt(unit());
        return Vec2{std::cos(turn), std::sin(turn)} * length;
    }

private:
    double unit() { return random_() / 4294967296.0; }

    double reach_;
    std::mt19937 random_;
};

/// How a picture stood at one moment, enough to tell whether it moved or answered a touch.
struct Pose {
    std::string image;
    Size size;
    bool isFlippedX, isFlippedY;
    bool seen;
    Transform toScreen;
    Vec2 centre;
    double rotation;
    int opacity;
    bool busy;

    /// Whether it has answered a touch since it stood as `before`. One that was already moving, such as a
    /// tool that pulses to be taken, answers only by changing picture, showing or hiding, or stopping or
    /// starting to move.
    bool answers(const Pose& before) const {
        const bool changed =
            image != before.image || seen != before.seen || opacity != before.opacity || busy != before.busy;
        const bool moved = distance(centre, before.centre) > 2 || rotation != before.rotation ||
                           std::abs(std::abs(toScreen.determinant()) - std::abs(before.toScreen.determinant())) > 0.01;
        return changed || (!before.busy && moved);
    }
};
using Poses = std::map<const Sprite*, Pose>;

/// Every drawn picture of the scene but the pointers: a fully clear one, such as a probe, draws nothing.
/// Every drawn picture of the scene but the pointers: a fully clear one, such as a probe, draws nothing.
Poses poseOfScene() {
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
    const int px = int(std::floor(pixel.x));
    const int py = int(std::floor(pixel.y));
    if (mask.isInk(px, py)) return 0;
    double nearest = INFINITY;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (mask.isInk(x, y)) nearest = std::min(nearest, std::hypot(x + 0.5 - pixel.x, y + 0.5 - pixel.y));
        }
    }
    const double unitsPerPixel = std::sqrt(std::abs(pose.toScreen.determinant())) * pose.size.width / mask.width();
    return nearest * unitsPerPixel;
}

/// How the scene stood through one gesture, to see which picture the gesture took hold of.
struct Touched {
    Poses beforePress, afterPress, onTheWay, furtherOn, atEnd, afterRelease, answered;
    Vec2 onTheWayAt, furtherOnAt;
};

class Follower {
public:
    Follower(Game& game, Cook& cook, std::string name, double reach)
        : game_(game), cook_(cook), name_(std::move(name)), aim_(name_, reach), checksStarts_(reach == 0) {}

    FollowedDish play() {
        double pointerLastSeen = game_.now();
        bool hasRepeated = true;
        while (!cook_.isNextUp() && game_.now() < kLongestDish) {
            const Sprite* pointer = shownPointer();
            if (!pointer) {
                if (game_.now() - pointerLastSeen < kNoPointer) {
                    game_.frame();
                    continue;
                }
                if (!judge(", and then no pointer showed")) {
                    // The cook has moved on past it.
                } else if (led_ && !hasRepeated) {
                    // A child that has been shown a gesture tries it again before anyone helps.
                    hasRepeated = true;
                    ++result_.repeats;
                    note("again: " + led_->describe());
                    touch(*led_);
                } else {
                    letCookMove();
                }
                pointerLastSeen = game_.now();
                continue;
            }
            // An arrow may only mark the way for a hand that is between its shows.
            if (kArrows.contains(pointer->image())) {
                (void)game_.waitUntil(
                    [] {
                        const Sprite* shown = shownPointer();
                        return shown && kHands.contains(shown->image());
                    },
                    kWatching / 2);
                pointer = shownPointer();
                if (!pointer) continue;
            }
            if (const std::optional<Gesture> gesture = watch(pointer); gesture && judge("")) {
                follow(pointer, *gesture);
                hasRepeated = false;
            }
            pointerLastSeen = game_.now();
        }
        judge("");
        if (!cook_.isNextUp()) result_.failures.push_back(name_ + " was not finished in time");
        return result_;
    }

private:
    /// What the dish has come to: its own steps and counts, the bars, and the plate chosen.
    std::vector<int> progress() const {
        std::vector<int> numbers = cook_.method().progress();
        for (const ProgressBar* bar : shownBars()) numbers.push_back(int(bar->percent()));
        numbers.push_back(whichDish);
        return numbers;
    }

    /// Whether the last pointer followed has moved the dish on. If not, it fails, and the cook moves on.
    bool judge(const std::string& afterwards) {
        if (!pending_) return true;
        const Pending pending = *std::exchange(pending_, std::nullopt);
        if (progress() != pending.before) {
            return true;
        }
        fail(
            fmt::format("following {} at {} changed nothing{}", pending.image, pending.gesture.describe(), afterwards));
        letCookMove();
        return false;
    }

    void letCookMove() {
        cook_.onMove = [this](const Move& move) { note("the cook: " + move.name); };
        cook_.makeMove();
        cook_.onMove = nullptr;
        ++result_.cookMoves;
        led_.reset();
    }

    /// Follows the tip through one whole show: a slide from where it appears or jumps back to where it
    /// next hides or jumps, or else, if it stays about one place, a tap where it presses lowest and largest.
    std::optional<Gesture> watch(const Sprite* pointer) {
        bool wasSeen = isSeen(pointer);
        std::vector<Vec2> way(wasSeen ? 1 : 0, tipOnScreen(pointer));
        bool isWhole = false;  // a slide seen from its start
        Vec2 last = tipOnScreen(pointer);
        std::optional<Vec2> press;
        double pressScale = 0;
        for (const double end = game_.now() + kWatching; game_.now() < end;) {
            game_.frame();
            const bool seen = isSeen(pointer);
            const Vec2 tip = tipOnScreen(pointer);
            const bool breaks = seen != wasSeen || (seen && distance(tip, last) > kJump);
            if (breaks && isWhole && way.size() > 1 && distance(way.front(), way.back()) > kShortestSlide) {
                return Gesture{way};
            }
            if (breaks) {
                isWhole = seen;
                way.assign(seen ? 1 : 0, tip);
            } else if (seen && !way.empty() && tip != way.back()) {
                way.push_back(tip);
            }
            if (seen) {
                const double scale = std::sqrt(std::abs(pointer->toScreen().determinant()));
                if (!press || scale > pressScale + 0.01 || (scale > pressScale - 0.01 && tip.y < press->y)) {
                    press = tip;
                    pressScale = scale;
                }
            }
            wasSeen = seen;
            last = tip;
        }
        if (!press) return std::nullopt;
        return Gesture{{*press}};
    }

    void follow(const Sprite* pointer, const Gesture& gesture) {
        ++result_.ledMoves;
        pending_ = Pending{pointer->image(), gesture, progress()};
        led_ = gesture;
        note(fmt::format("{}: {}", pointer->image(), gesture.describe()));
        Touched touched;
        touch(gesture, checksStarts_ ? &touched : nullptr);
        if (checksStarts_) checkStart(pending_->image, gesture, touched);
    }

    /// Goes along the way as a child's finger would: the press, the release and a tap each land a little off.
    void touch(const Gesture& gesture, Touched* touched = nullptr) {
        const auto pose = [touched](Poses Touched::*moment) {
            if (touched) touched->*moment = poseOfScene();
        };
        pose(&Touched::beforePress);
        const Vec2 pressOff = aim_.offset();
        game_.press(gesture.way.front() + pressOff);
        pose(&Touched::afterPress);
        Vec2 end = gesture.way.front() + pressOff;
        if (!gesture.isTap()) {
            // The finger drifts from where it pressed to where it lets go.
            const Vec2 releaseOff = aim_.offset();
            const double bars = filled();
            const double start = game_.now();
            const std::size_t last = gesture.way.size() - 1;
            for (std::size_t i = 0; i <= last; ++i) {
                const double along = double(i) / double(last);
                const Vec2 point = gesture.way[i] + pressOff * (1 - along) + releaseOff * along;
                game_.move(point);
                // Early in the slide, before what is carried can have reached its target and been let go of.
                const double gone = distance(point, gesture.way.front());
                if (touched && touched->onTheWay.empty() && gone > kCarrying) {
                    touched->onTheWay = poseOfScene();
                    touched->onTheWayAt = point;
                }
                if (touched && touched->furtherOn.empty() && gone > 2 * kCarrying) {
                    touched->furtherOn = poseOfScene();
                    touched->furtherOnAt = point;
                }
            }
            end = gesture.way.back() + releaseOff;
            pose(&Touched::atEnd);
            if (filled() > bars) stir(end, start);
        }
        if (pressOff != Vec2{}) {
            note(fmt::format("  pressed at ({:.0f}, {:.0f}), let go at ({:.0f}, {:.0f})",
                             gesture.way.front().x + pressOff.x, gesture.way.front().y + pressOff.y, end.x, end.y));
        }
        game_.release();
        pose(&Touched::afterRelease);
        if (touched) {
            game_.pass(kAnswering);
            touched->answered = poseOfScene();
        }
    }

    /// The hand must begin on the picture that it asks the child to take hold of: for a slide, what the
    /// finger carries (or what it lifts away, when another picture takes its place in the hand); for a tap,
    /// or a slide that carries nothing, what answers the touch under the finger.
    void checkStart(const std::string& pointer, const Gesture& gesture, const Touched& touched) {
        const Vec2 tip = gesture.way.front();
        const Vec2 moved = touched.furtherOnAt - touched.onTheWayAt;
        std::vector<const Sprite*> carried, lifted, answering;
        for (const auto& [sprite, before] : touched.beforePress) {
            if (!before.seen || !hasInk(before.image)) continue;
            const auto poseAt = [sprite](const Poses& poses) -> const Pose* {
                const auto pose = poses.find(sprite);
                return pose == poses.end() ? nullptr : &pose->second;
            };
            const Pose* pressed = poseAt(touched.afterPress);
            const Pose* onTheWay = poseAt(touched.onTheWay);
            const Pose* furtherOn = poseAt(touched.furtherOn);
            if (onTheWay && furtherOn && onTheWay->seen && furtherOn->seen &&
                distance(furtherOn->centre - onTheWay->centre, moved) < kCarrying / 4) {
                carried.push_back(sprite);
                continue;
            }
            if (!boxHolds(before, tip) || isBackdrop(before)) continue;
            if (!pressed || !pressed->seen) {
                lifted.push_back(sprite);
                continue;
            }
            for (const Poses* later : {&touched.afterPress, &touched.atEnd, &touched.afterRelease, &touched.answered}) {
                const Pose* pose = poseAt(*later);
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
                const Pose& pose = touched.beforePress.at(sprite);
                return std::abs(pose.toScreen.determinant()) * pose.size.width * pose.size.height;
            });
            answering = {pressed};
        }
        const std::vector<const Sprite*>& asked = !carried.empty() ? carried : !lifted.empty() ? lifted : answering;
        const Sprite* nearest = nullptr;
        double nearestInk = INFINITY;
        for (const Sprite* sprite : asked) {
            const double away = inkDistance(touched.beforePress.at(sprite), tip);
            if (away < nearestInk) nearest = sprite, nearestInk = away;
        }
        if (nearest && nearestInk == 0) return;
        const std::string where =
            fmt::format("{} by {} begins at ({:.0f}, {:.0f})", gesture.describe(), pointer, tip.x, tip.y);
        if (!nearest) {
            result_.startFailures.push_back(fmt::format("{}, where no picture answers it", where));
        } else {
            const Pose& pose = touched.beforePress.at(nearest);
            const Vec2 pixel = pixelOf(pose, tip);
            const InkMask& mask = InkMask::of(pose.image);
            const char* how = !carried.empty() ? "carries" : !lifted.empty() ? "lifts" : "makes answer";
            result_.startFailures.push_back(
                fmt::format("{}, {:.0f} units from the drawn part of {} (its pixel ({:.0f}, {:.0f}) from the top left, "
                            "of {} by {}), "
                            "which it {}",
                            where, nearestInk, pose.image, pixel.x, pixel.y, mask.width(), mask.height(), how));
        }
        note(result_.startFailures.back());
    }

    /// Keeps the finger going round the end of the slide until the bars stop growing.
    void stir(Vec2 centre, double start) {
        double most = filled();
        double grewAt = game_.now();
        // Out from the end in a spiral, then round it.
        double radius = 0;
        double angle = 0;
        while (game_.now() - grewAt < kBarStopped && game_.now() - start < kLongestStir) {
            radius = std::min(kStirRadius, radius + kStirStep / 4);
            angle += kStirStep / kStirRadius;
            game_.move(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
            if (filled() > most) most = filled(), grewAt = game_.now();
        }
        result_.stirSeconds.push_back(grewAt - start);
        note(fmt::format("stirred for {:.1f} s, until the bars stopped at {:.1f}", grewAt - start, most));
    }

    void fail(const std::string& why) {
        note(why);
        // ZEMBROLIA_FOLLOWER_FRAMES=FOLDER keeps a picture of each pointer that leads nowhere.
        if (const char* folder = std::getenv("ZEMBROLIA_FOLLOWER_FRAMES")) {
            game_.saveFrame(fmt::format("{}/{}-{}.png", folder, name_, result_.failures.size()));
        }
        result_.failures.push_back(why);
    }

    void note(const std::string& line) { result_.moves.push_back(fmt::format("{:7.1f} s  {}", game_.now(), line)); }

    /// A pointer followed, waiting to be judged by what it did to the dish.
    struct Pending {
        std::string image;
        Gesture gesture;
        std::vector<int> before;
    };

    Game& game_;
    Cook& cook_;
    std::string name_;
    Aim aim_;
    bool checksStarts_;
    FollowedDish result_;
    std::optional<Pending> pending_;
    /// The last gesture a pointer showed, until the cook takes over.
    std::optional<Gesture> led_;
};

}  // namespace

FollowedDish followPointers(const std::string& name, double reach) {
    Game game;
    game.launchInto(name);
    Cook cook(game, name);
    FollowedDish result = Follower(game, cook, name, reach).play();
    if (cook.isNextUp()) {
        EXPECT_TRUE(cook.finish());
    }
    return result;
}

}  // namespace zembrolia
