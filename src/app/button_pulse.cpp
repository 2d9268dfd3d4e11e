/*
 * Builds two short scale animations and plays them on a menu at intervals. A one-shot timer picks
 * a target at random and then sets itself again, so the pulses go on after a single start.
 */
#include "app/button_pulse.h"

#include "platform/services.h"

namespace zembrolia {

Action squashPulse() {
    return sequence(scaleTo(0.1, {0.8, 1}), scaleTo(0.1, {1, 0.8}), scaleTo(0.1, 1),  //
                    scaleTo(0.1, {1.1, 0.9}), scaleTo(0.1, {0.9, 1}), scaleTo(0.1, 1));
}

Action gentlePulse() {
    return repeat(2, scaleTo(0.25, 0.9), scaleTo(0.25, 1));
}

void MenuPulse::start(std::vector<Node*> sideButtons, Node* iconAdPlaceholder, double interval) {
    sideButtons_ = std::move(sideButtons);
    iconAdPlaceholder_ = iconAdPlaceholder;
    interval_ = interval;
    timer_.once(1);
}

void MenuPulse::UIBtnRandomScale() {
    const int buttonCount = static_cast<int>(sideButtons_.size());
    const int choice = randomInt(1, buttonCount + 1);
    // With 3 buttons, 1 to 3 pick a button and 4 the icon ad.
    if (choice <= buttonCount) {
        sideButtons_[choice - 1]->run(squashPulse());
    } else {
        iconAdPlaceholder_->run(gentlePulse());
    }
    timer_.once(interval_);
}

}  // namespace zembrolia
