/*
 * Moves a panel built by the dish through Away, Ready and Turning. Page buttons answer only in
 * Ready, and each turn blocks them for a set time. The thumbs are held by reference, so they must
 * outlive the panel.
 */
#include "recipes/common/plate_panel.h"

#include "recipes/common/motions.h"

namespace zembrolia {
namespace {

constexpr Vec2 kPageUpPlace{900, 665};
constexpr Vec2 kPageDownPlace{900, 65};
constexpr double kPageButtonScale = 1.5;

}  // namespace

void PlatePanel::arrive(const Action& whenGrown) {
    state_ = State::Ready;
    nodes_.sidePanel->run(popUpAt({900, 368}), whenGrown);
    nodes_.pageDownButton->run(popUpAt(kPageDownPlace, kPageButtonScale));
    // The wait matches the 0.1 seconds popUpAt spends moving, so the thumbs start growing together
    // with the panel.
    runOnAll(thumbs_.firstPage(), sequence(wait(0.1), growIn(style_.firstPageScale)));
}

void PlatePanel::touchPageButtons(Vec2 touch) {
    if (state_ != State::Ready) return;
    if (nodes_.pageDownButton->contains(touch)) {
        showSecondPage();
    } else if (nodes_.pageUpButton->contains(touch)) {
        showFirstPage();
    }
}

void PlatePanel::showSecondPage() {
    startTurning(style_.pageDownTakes);
    nodes_.pageUpButton->setPosition(style_.pageUpComesFrom);
    nodes_.pageUpButton->run(popUpAt(kPageUpPlace, kPageButtonScale));
    // Hidden first, so its flight off the screen is not seen. showFirstPage moves it back before
    // showing it for the same reason.
    nodes_.pageDownButton->run(hide(), moveTo(0.2, {9450, 850}));
    setAllVisible(thumbs_.firstPage(), false);
    runOnAll(thumbs_.secondPage(), growIn(style_.secondPageScale));
}

void PlatePanel::showFirstPage() {
    startTurning(0.5);
    nodes_.pageDownButton->run(moveTo(0.2, kPageDownPlace), show());
    nodes_.pageUpButton->run(hide(), moveTo(0.2, {9450, 6390}));
    // Hiding left the first page's scale alone, so making it visible is enough.
    setAllVisible(thumbs_.firstPage(), true);
    setAllVisible(thumbs_.secondPage(), false);
}

void PlatePanel::startTurning(double seconds) {
    audio::play(style_.tapSound);
    state_ = State::Turning;
    nodes_.sidePanel->after(seconds, [this] {
        // leave may have set Away during the wait; without this test the page buttons would come
        // back to life on a panel that has gone.
        if (state_ == State::Turning) state_ = State::Ready;
    });
}

void PlatePanel::offerDone() const {
    nodes_.doneButton->run(popUpAt({975, 615}));
}

void PlatePanel::leave() {
    // Set before the shrinking starts, so no page can be turned on the way out.
    state_ = State::Away;
    runOnAll({nodes_.doneButton, nodes_.sidePanel, nodes_.pageDownButton, nodes_.pageUpButton}, shrinkAway());
    runOnAll(thumbs_, shrinkAway(style_.thumbsLeaveIn));
}

}  // namespace zembrolia
