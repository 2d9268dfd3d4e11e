#include "cooks/follower.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>

#include "cooks/grip.h"
#include "cooks/ink.h"

namespace zembrolia {
namespace {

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
        if (!checksStarts_) {
            touch(gesture);
            return;
        }
        GripWatch grip;
        touch(gesture, &grip);
        if (const std::optional<std::string> miss = grip.missAt(gesture.way.front())) {
            result_.startFailures.push_back(fmt::format("{} by {} begins at ({:.0f}, {:.0f}), {}", gesture.describe(),
                                                        pointer->image(), gesture.way.front().x, gesture.way.front().y,
                                                        *miss));
            note(result_.startFailures.back());
        }
    }

    /// Goes along the way as a child's finger would: the press, the release and a tap each land a little off.
    void touch(const Gesture& gesture, GripWatch* grip = nullptr) {
        if (grip) grip->beforePress();
        const Vec2 pressOff = aim_.offset();
        game_.press(gesture.way.front() + pressOff);
        if (grip) grip->afterPress();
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
                if (grip) grip->along(point, distance(point, gesture.way.front()));
            }
            end = gesture.way.back() + releaseOff;
            if (grip) grip->atEnd();
            if (filled() > bars) stir(end, start);
        }
        if (pressOff != Vec2{}) {
            note(fmt::format("  pressed at ({:.0f}, {:.0f}), let go at ({:.0f}, {:.0f})",
                             gesture.way.front().x + pressOff.x, gesture.way.front().y + pressOff.y, end.x, end.y));
        }
        game_.release();
        if (grip) grip->afterRelease(game_);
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
