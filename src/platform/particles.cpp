/*
 * Emits particles at a steady rate and draws each from its birth values, the file's settings and
 * its age, so no current position is stored. restart() registers the ticker, tick() ages, adds and
 * removes particles, and paint() works out place, size and colour. ticking_ equals what tick()
 * last returned, and restart() registers again only when it is false.
 */
#include "platform/particles.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "platform/engine.h"

namespace zembrolia {
namespace {

constexpr std::size_t kMostParticles = 1000;

Vec2 direction(double degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

Particles::Particles(const std::string& file)
    : file_(engine().assets.particles(file)), random_(std::hash<std::string>{}(file)), duration_(file_.duration) {
    // Without an image the pointer stays null and restart() leaves emitting off, so no particle is
    // born and paint() never follows it.
    if (!file_.image.empty()) picture_ = &engine().assets.image(file_.image);
    setPosition(file_.place);
    restart();
}

void Particles::restart() {
    particles_.clear();
    elapsed_ = owed_ = 0;
    emitting_ = picture_ != nullptr;
    if (!std::exchange(ticking_, true)) timeline().addTicker(*this);
}

bool Particles::tick(double seconds) {
    // Only the part of the frame before the end counts: with a duration of 1 s, 0.9 s gone and a
    // frame of 0.25 s, it emits for 0.1 s.
    const double emittingFor = !emitting_      ? 0
                               : duration_ < 0 ? seconds
                                               : std::clamp(duration_ - elapsed_, 0.0, seconds);
    elapsed_ += seconds;
    if (duration_ >= 0 && elapsed_ >= duration_) emitting_ = false;

    if (isShowing()) {
        for (Particle& particle : particles_) particle.age += seconds;
        // Births are spread over the frame, or a fast stream would fall in beads.
        for (owed_ += emittingFor * file_.rate; owed_ >= 1; owed_ -= 1) {
            // At a rate of 100 with 5 owed, the newborns are 0.04, 0.03, 0.02, 0.01 and 0 seconds
            // old. Births above the limit are dropped, not saved for later.
            if (particles_.size() < kMostParticles) particles_.push_back(emit((owed_ - 1) / file_.rate));
        }
        // Follows the births, so a particle born too old goes at once. Those that remain are
        // younger than their life, so paint() never divides by a life of zero.
        std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    } else {
        particles_.clear();
    }

    ticking_ = emitting_ || !particles_.empty();
    if (!ticking_) particles_.shrink_to_fit();
    return ticking_;
}

double Particles::around(double middle, double spread) {
    return middle + spread * (2.0 * random_() / std::minstd_rand::max() - 1);
}

Particles::Particle Particles::emit(double age) {
    const bool spins = file_.spin != 0 || file_.spinSpread != 0;
    const Vec2 heading = direction(around(file_.angle, file_.angleSpread));
    return {.emitterWasAt = position(),
            .start = {around(0, file_.placeSpread.x), around(0, file_.placeSpread.y)},
            .velocity = heading * around(file_.speed, file_.speedSpread),
            .age = age,
            .life = around(file_.life, file_.lifeSpread),
            .extraSize = around(0, file_.sizeSpread),
            .turn = spins ? around(0, 180) : 0,
            .spin = around(file_.spin, file_.spinSpread),
            .color = file_.colors[random_() % file_.colors.size()]};
}

void Particles::paint(const Canvas& canvas) const {
    const Transform toOwner = toParent();
    if (toOwner.determinant() == 0) return;
    for (const Particle& particle : particles_) {
        const double age = particle.age;
        const double lived = age / particle.life;
        const double width = std::max(std::lerp(file_.size, file_.endSize, lived) + particle.extraSize, 0.0);
        const double height = width * picture_->size.height / picture_->size.width;
        const Vec2 across = direction(-(particle.turn + particle.spin * age));
        // The birth place is in the parent's space and is brought into the emitter's present one.
        // If an unturned, unscaled emitter has moved 30 to the right since, the particle starts
        // from -30.
        const Vec2 at = toOwner.undo(particle.emitterWasAt) + particle.start + particle.velocity * age +
                        file_.gravity * (age * age / 2);

        Color color = particle.color;
        // The cube delays the fade: from 1 to 0, a particle halfway through its life still has
        // 0.875.
        const double solid = std::lerp(file_.opacity, file_.endOpacity, lived * lived * lived);
        color.a = static_cast<std::uint8_t>(std::clamp(solid, 0.0, 1.0) * opacity());
        canvas.paint(*picture_, {-width / 2, -height / 2, width, height}, color, {0, 0, 1, 1},
                     {across, {-across.y, across.x}, at});
    }
}

}  // namespace zembrolia
