#pragma once

#include <random>

#include "platform/node.h"
#include "platform/particle_file.h"

namespace zembrolia {

/// An emitter, which starts by itself on its first tick. Particles stay where they were born when
/// the emitter moves on. While it is hidden its time runs, but it has no particles.
class Particles : public Node {
public:
    explicit Particles(const std::string& file);

    /// How long it emits; a negative time is for ever.
    void setDuration(double seconds) { duration_ = seconds; }
    /// Emits no more; the particles in the air live on.
    void stop() { emitting_ = false; }
    /// Begins anew, without the particles in the air.
    void restart();
    bool isEmitting() const { return emitting_; }
    std::size_t particleCount() const { return particles_.size(); }

    bool tick(double seconds) override;
    void paint(const Canvas& canvas) const override;

private:
    struct Particle {
        Vec2 emitterWasAt;
        Vec2 start;
        Vec2 velocity;
        double age;
        double life;
        double extraSize;
        double turn;
        double spin;
        Color color;
    };

    Particle emit(double age);
    double around(double middle, double spread);

    const ParticleFile& file_;
    const Picture* picture_ = nullptr;
    std::minstd_rand random_;  ///< Its own, so that decoration never changes what the game draws.
    std::vector<Particle> particles_;
    double duration_;
    double elapsed_ = 0;
    double owed_ = 0;
    bool emitting_ = true;
    bool ticking_ = false;
};

}  // namespace zembrolia
