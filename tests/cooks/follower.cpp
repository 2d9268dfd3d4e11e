#include "cooks/follower.h"

#include <cairo.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <optional>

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
constexpr int kFruitlessTries = 3;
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
Vec2 measureTip(const std::filesystem::path& png) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(png.c_str());
    EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS) << "cannot read " << png;
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const auto isInk = [&](int x, int y) {
        return (reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 24) > 128;
    };

    Vec2 sum;
    int count = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (isInk(x, y)) sum = sum + Vec2{x + 0.5, y + 0.5}, ++count;
        }
    }
    const Vec2 middle = count ? sum * (1.0 / count) : Vec2{width / 2.0, height / 2.0};
    Vec2 tip = middle;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (isInk(x, y) && distance({x + 0.5, y + 0.5}, middle) > distance(tip, middle)) tip = {x + 0.5, y + 0.5};
        }
    }
    cairo_surface_destroy(surface);
    // The pad of the finger, not the edge of its nail.
    constexpr double kInside = 5;
    const double reach = distance(tip, middle);
    if (reach > kInside) tip = tip + (middle - tip) * (kInside / reach);
    return {tip.x / width, 1 - tip.y / height};
}

Vec2 tipOnScreen(const Sprite* pointer) {
    static std::map<std::string, Vec2> tips;
    auto tip = tips.find(pointer->image());
    if (tip == tips.end())
        tip = tips.emplace(pointer->image(), measureTip(engine().assets.path(pointer->image()))).first;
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

/// What a child could tell apart: each picture at rest, where it is, and how full the bars are.
using Look = std::map<const Node*, std::tuple<std::string, long, long, int>>;

Look lookAtScene() {
    Look look;
    collect(*director().runningScene(), [&](const Node* node) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        if (!sprite || isPointer(node) || !isAtRest(node)) return;
        const Vec2 at = Game::centreOf(node);
        const auto* bar = dynamic_cast<const ProgressBar*>(node);
        look[node] = {sprite->image(), std::lround(at.x / 5), std::lround(at.y / 5),
                      bar ? int(bar->percent()) : node->opacity() / 32};
    });
    return look;
}

/// A tap when the way is a single point.
struct Gesture {
    std::vector<Vec2> way;

    bool isTap() const { return way.size() == 1; }
    bool isLike(const Gesture& other) const {
        constexpr double kSamePlace = 12;
        return isTap() == other.isTap() && distance(way.front(), other.way.front()) < kSamePlace &&
               distance(way.back(), other.way.back()) < kSamePlace;
    }
    std::string describe() const {
        if (isTap()) return fmt::format("a tap at ({:.0f}, {:.0f})", way.front().x, way.front().y);
        return fmt::format("a slide from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", way.front().x, way.front().y,
                           way.back().x, way.back().y);
    }
};

class Follower {
public:
    Follower(Game& game, Cook& cook, std::string name) : game_(game), cook_(cook), name_(std::move(name)) {}

    FollowedDish play() {
        double pointerLastSeen = game_.now();
        while (!cook_.isNextUp() && game_.now() < kLongestDish) {
            const Sprite* pointer = shownPointer();
            if (!pointer) {
                if (game_.now() - pointerLastSeen < kNoPointer) {
                    game_.frame();
                } else {
                    if (last_.pointer && lookAtScene() == last_.look) {
                        fail(fmt::format("following {} at {} changed nothing, and then no pointer showed", last_.image,
                                         last_.gesture.describe()));
                    }
                    letCookMove();
                    pointerLastSeen = game_.now();
                }
                continue;
            }
            pointerLastSeen = game_.now();
            if (const std::optional<Gesture> gesture = watch(pointer)) follow(pointer, *gesture);
            pointerLastSeen = game_.now();
        }
        if (!cook_.isNextUp()) result_.failures.push_back(name_ + " was not finished in time");
        return result_;
    }

private:
    void letCookMove() {
        cook_.onMove = [this](const Move& move) { note("the cook: " + move.name); };
        cook_.makeMove();
        cook_.onMove = nullptr;
        ++result_.cookMoves;
        last_ = {};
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
        const Look before = lookAtScene();
        if (last_.pointer == pointer && last_.gesture.isLike(gesture) && last_.look == before) {
            if (++last_.fruitless == kFruitlessTries) {
                fail(fmt::format("following {} at {} {} times changed nothing", pointer->image(), gesture.describe(),
                                 kFruitlessTries));
                letCookMove();
                return;
            }
        } else {
            last_ = {pointer, pointer->image(), gesture, before, 0};
        }

        ++result_.ledMoves;
        note(fmt::format("{}: {}", pointer->image(), gesture.describe()));
        game_.press(gesture.way.front());
        if (!gesture.isTap()) {
            const double bars = filled();
            const double start = game_.now();
            for (const Vec2 point : gesture.way) game_.move(point);
            if (filled() > bars) stir(gesture.way.back(), start);
        }
        game_.release();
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

    struct LastFollowed {
        const Node* pointer = nullptr;
        std::string image;
        Gesture gesture{{{}}};
        Look look;
        int fruitless = 0;
    };

    Game& game_;
    Cook& cook_;
    std::string name_;
    FollowedDish result_;
    LastFollowed last_;
};

}  // namespace

FollowedDish followPointers(const std::string& name) {
    Game game;
    game.launchInto(name);
    Cook cook(game, name);
    FollowedDish result = Follower(game, cook, name).play();
    if (cook.isNextUp()) {
        EXPECT_TRUE(cook.finish());
    }
    return result;
}

}  // namespace zembrolia
