/*
 * Gives one hand sprite its hints, stopping the old motion before a new one starts, and puts it
 * back at rest when a hint is over.
 */
#include "recipes/common/guide_hand.h"

#include "recipes/common/motions.h"

namespace zembrolia {

GuideHand::GuideHand(Node& layer, double restingScale)
    : hintHand(layer.sprite("hand_pointer.png", {.hidden = true})), restingScale_(restingScale) {}

void GuideHand::handoneway1(HintPath path) const {
    traceHint(hintHand, path, 0.5, 1);
}

void GuideHand::handJump(Vec2 at) const {
    hintHand->stopActions();
    hintHand->setPosition(at);
    hintHand->run(wait(0.1), show(), forever(scaleTo(0.5, 0.5), scaleTo(0.5, 1)));
}

void GuideHand::handHide() const {
    // Stopping the actions comes first, or a running move or scale would overwrite the values set
    // below.
    dismiss(hintHand);
    hintHand->setGlobalZ(2);
    hintHand->setScale(restingScale_);
    hintHand->setPosition(kOffStage);
}

void GuideHand::tapFeedback() const {
    handHide();
    audio::play("button_tap_new.mp3");
}

}  // namespace zembrolia
