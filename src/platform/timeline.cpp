#include "platform/timeline.h"

#include <tuple>

#include "platform/node.h"
#include "platform/timer.h"
#include "platform/tweens.h"

namespace zembrolia {
namespace {

/// Counts across timelines, because one may adopt another's runs.
std::uint64_t nextSerial() {
    static std::uint64_t last = 0;
    return ++last;
}

Action timerDelay(const Timeline& timeline, double seconds) {
    const Ticks delay = toTicks(seconds);
    return {{}, delay > Ticks{} ? delay : timeline.untilNextFrame()};
}

}  // namespace

/// One action being run. A loop's body is a run of its own, one level deeper.
struct Timeline::Run {
    struct Ending {
        Ticks time;
        const Tween* tween;
    };

    Node* node;
    Lane* lane;
    Tweens::Owner owner;
    Loop loop;  ///< `times` counts down the passes that are left.
    Ticks start;
    Ticks length;
    int depth = 0;
    std::size_t nextStep = 0;
    std::vector<Ending> endings;  ///< Of its tweens that are under way, soonest first.
    Ticks due{};
    std::uint64_t serial = nextSerial();  ///< Orders loops that run side by side in one action.

    bool isStopped() const { return lane->generation != owner.generation; }

    /// At one moment earlier actions go first, and a loop ends before what follows it begins.
    static bool later(const std::unique_ptr<Run>& a, const std::unique_ptr<Run>& b) {
        return std::tuple(a->due, a->owner.order, -a->depth, a->serial) >
               std::tuple(b->due, b->owner.order, -b->depth, b->serial);
    }
};

Timeline::Timeline() : tweens_(std::make_unique<Tweens>()) {}

Timeline::~Timeline() = default;

void Timeline::start(Node& node, Lane& lane, const Action& action) {
    const Tweens::Owner owner{&lane, lane.generation, nextSerial()};
    begin({&node, &lane, owner, Loop{action, 1}, now_, action.duration()});
}

void Timeline::begin(Run run) {
    if (!plan(run)) return;
    ++run.lane->running;
    enqueue(std::make_unique<Run>(std::move(run)));
}

void Timeline::addTicker(Node& node) {
    tickers_.push_back(&node);
}

void Timeline::adopt(Timeline& other) {
    for (std::unique_ptr<Run>& run : other.queue_) {
        run->start += now_;
        run->due += now_;
        enqueue(std::move(run));
    }
    tickers_.insert(tickers_.end(), other.tickers_.begin(), other.tickers_.end());
}

void Timeline::advance(const std::function<bool()>& isInterrupted) {
    const Ticks frameStart = now_;
    while (!queue_.empty() && queue_.front()->due <= frameEnd_) {
        if (isInterrupted()) {
            frameEnd_ = now_;
            break;
        }
        std::unique_ptr<Run> run = dequeue();
        if (run->isStopped()) continue;
        now_ = run->due;
        takeStep(*run);
        if (run->isStopped()) continue;
        if (plan(*run)) {
            enqueue(std::move(run));
        } else {
            --run->lane->running;
        }
    }
    now_ = frameEnd_;
    tweens_->sample(now_);

    const double seconds = std::chrono::duration<double>(now_ - frameStart).count();
    for (std::size_t i = 0; i < tickers_.size(); ++i) {
        if (!tickers_[i]->tick(seconds)) tickers_[i] = nullptr;
    }
    std::erase(tickers_, nullptr);
}

void Timeline::enqueue(std::unique_ptr<Run> run) {
    queue_.push_back(std::move(run));
    std::ranges::push_heap(queue_, Run::later);
}

std::unique_ptr<Timeline::Run> Timeline::dequeue() {
    std::ranges::pop_heap(queue_, Run::later);
    std::unique_ptr<Run> run = std::move(queue_.back());
    queue_.pop_back();
    return run;
}

/// Does the one thing that is due: ends a tween, begins a step, or ends the pass.
void Timeline::takeStep(Run& run) {
    if (!run.endings.empty() && run.endings.front().time <= now_) {
        tweens_->finish(*run.node, *run.endings.front().tween, run.owner);
        run.endings.erase(run.endings.begin());
        return;
    }

    const std::vector<Step>& steps = run.loop.body.steps();
    if (run.nextStep == steps.size()) {
        --run.loop.times;
        run.nextStep = 0;
        run.start = now_;
        return;
    }

    const Step& step = steps[run.nextStep++];
    if (const auto* instant = std::get_if<Instant>(&step.what)) {
        (*instant)(*run.node);
    } else if (const auto* tween = std::get_if<Tween>(&step.what)) {
        tweens_->begin(*run.node, *tween, run.owner, now_);
        const Ticks end = now_ + tween->duration;
        run.endings.insert(std::ranges::upper_bound(run.endings, end, {}, &Run::Ending::time), {end, tween});
    } else {
        const Loop& loop = std::get<Loop>(step.what);
        begin({run.node, run.lane, run.owner, loop, now_, loop.period(), run.depth + 1});
    }
}

/// Works out when the run is next due; false if it never is.
bool Timeline::plan(Run& run) {
    if (run.loop.times == 0) return false;
    const std::vector<Step>& steps = run.loop.body.steps();
    run.due = run.start + (run.nextStep < steps.size() ? steps[run.nextStep].start : run.length);
    if (!run.endings.empty()) run.due = std::min(run.due, run.endings.front().time);
    return run.due < kNever;
}

void Timer::once(double delay) {
    cancel();
    Timeline& timeline = owner_.timeline();
    timeline.start(owner_, lane_, sequence(timerDelay(timeline, delay), callback_));
}

void Timer::every(double interval) {
    cancel();
    Timeline& timeline = owner_.timeline();
    timeline.start(owner_, lane_, sequence(timerDelay(timeline, interval), forever(callback_, wait(interval))));
}

}  // namespace zembrolia
