// How any tool is picked up, tipped and put back.

#include "recipes/puris/puris.h"

namespace zembrolia {

int paniPuri::turnFrom(Step first, int count) const {
    const int distance = static_cast<int>(step) - static_cast<int>(first);
    return distance >= 0 && distance < 2 * count && distance % 2 == 0 ? distance / 2 + 1 : 0;
}

void paniPuri::advance(int steps) {
    step = static_cast<Step>(static_cast<int>(step) + steps);
}

void paniPuri::becomeFree(Step awaiting) {
    step = awaiting;
    touchState = TouchState::Free;
}

void paniPuri::acceptTap(Step next, const char* clip) {
    step = next;
    touchState = TouchState::Busy;
    dismiss(tapHand);
    audio::play(clip);
}

void paniPuri::pickUp(const Node* tapped, std::vector<Piece> pieces, const Action& whenPutBack) {
    advance(1);
    touchState = TouchState::Busy;
    dismiss(hintHand);
    audio::play("pick_up_tool.mp3");
    held = std::move(pieces);
    holdingStep = step;
    heldToolHome = tapped->position();
    whenHeldToolIsHome = whenPutBack;
}

void paniPuri::pickUp(const Tool& tool, Hint hint) {
    pickUp(tool.thumb, {{tool.inHand}}, sequence(setDown(tool), invite(hint)));
    tool.thumb->setVisible(false);
    tool.inHand->setVisible(true);
}

/// Whether the working end of the held tool, `tip` away from the finger, has reached the target.
bool paniPuri::tipTouches(const Node* target, Vec2 tip, double size) {
    touchFollower->setScale(size);
    touchFollower->setPosition(held.front().sprite->position() + tip);
    return touchFollower->intersects(target);
}

void paniPuri::putBack() {
    advance(-1);
    audio::play("tool_back_to_place.mp3");
    for (const Piece& piece : held) piece.sprite->run(backOut(moveTo(0.5, heldToolHome + piece.offset)));
    held.front().sprite->after(0.5, whenHeldToolIsHome);
}

/// The way back of a tool that has done its work.
Action paniPuri::goHome() const {
    return sequence(sound("tool_back_to_place.mp3"), moveTo(0.5, heldToolHome));
}

/// Goes to `place` and pours to the left for a while.
Action paniPuri::tipOver(Vec2 place, double seconds) {
    return sequence(moveTo(0.1, place), rotateTo(0.1, -60), wait(seconds), rotateTo(0.1, 0));
}

Action paniPuri::setDown(const Tool& tool) {
    return [tool] {
        tool.inHand->setVisible(false);
        tool.thumb->setVisible(true);
    };
}

/// A ring shrinks to nothing when its place is done; this readies them all, unseen, for the next round.
void paniPuri::resetRings(std::span<Sprite* const> rings) {
    setAllVisible(rings, false);
    for (Sprite* ring : rings) ring->setScale(1);
}

void paniPuri::loopFor(double seconds, const char* clip, double delay) {
    soundTimer->after(delay, [this, clip] { loopSound.start(clip); });
    soundTimer->after(delay + seconds, [this] { loopSound.stop(); });
}

void paniPuri::playFor(double seconds, const char* clip) {
    soundTimer->after(0.2, [=, this] { soundTimer->after(seconds, [id = audio::play(clip)] { audio::stop(id); }); });
}

}  // namespace zembrolia
