// Every tool is picked up, carried and put back in the same way.

#include "recipes/paella/paella.h"

namespace zembrolia {

using namespace paella;

void Spanish_Paella::offer(Tool offered) {
    tool = std::move(offered);
    *tool.step = tool.waiting;
    showWay(tool.hint);
}

void Spanish_Paella::bringTool(Tool offered, const Action& entrance) {
    audio::play("tool_comes in-1.mp3");
    offer(std::move(offered));
    tool.resting->stopActions();
    tool.resting->run(entrance);
}

void Spanish_Paella::pickUpTool(Vec2 touch) {
    ++*tool.step;
    audio::play("touch_.mp3");
    dismiss(hintHand);
    if (tool.loop) loopSound.arm(tool.loop);

    // It may be caught sliding in or flying home, and neither may go on once it is in the hand.
    dismiss(tool.resting);
    tool.resting->setPosition(tool.home);
    tool.inHand()->stopActions();
    tool.inHand()->setVisible(true);
    tool.inHand()->setPosition(touch);
    tool.onPickUp();
}

void Spanish_Paella::carryTool(Vec2 touch) {
    tool.inHand()->setPosition(touch);
    if (!tool.isDoneAt(touch)) return;
    ++*tool.step;
    tool.onDone();
}

void Spanish_Paella::releaseTool() {
    *tool.step = tool.waiting;
    audio::play("tool_back.mp3");
    loopSound.stop();
    tool.inHand()->run(flyHome(tool.home));
    if (tool.twin) {
        tool.twin->after(0.5, hide());
        tool.resting->after(0.5, show());
    }
    tool.resting->run(tool.whenPutBack);
    showWay(tool.hint);
    tool.onRelease();
}

/// The probe stands for the working end of a tool: a spout, a blade, the bowl of a spoon.
bool Spanish_Paella::probeReaches(const Node* target, Vec2 at, double scale) {
    dragProbe->setPosition(at);
    dragProbe->setScale(scale);
    return dragProbe->intersects(target);
}

std::function<bool(Vec2)> Spanish_Paella::probeIsOverPan(Vec2 offset, double scale) {
    return [=, this](Vec2 touch) { return probeReaches(dropTarget, touch + offset, scale); };
}

std::function<bool(Vec2)> Spanish_Paella::toolTouches(const Node* target) {
    return [this, target](Vec2) { return tool.inHand()->intersects(target); };
}

}  // namespace zembrolia
