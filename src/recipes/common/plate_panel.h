#pragma once

#include "recipes/common/plate_thumbs.h"

namespace zembrolia {

/// How far a choice has come with its Done button.
enum class Done { NotOffered, Offered, Used };
/// A plate can be chosen only while the gate is open.
enum class PlateGate { NoPanelYet, Open, Serving, Finished };

/// The nodes of a plate panel. The dish builds them, since it may use them for other choices first.
struct PanelNodes {
    Node* sidePanel;
    Node* pageUpButton;
    Node* pageDownButton;
    Node* doneButton;
};

struct PanelStyle {
    const char* tapSound = "touch_obj.mp3";
    double firstPageScale = 1;
    double secondPageScale = 1;
    Vec2 pageUpComesFrom{900, 665};
    double pageDownTakes = 0.5;  ///< Until the next page can be turned.
    double thumbsLeaveIn = 0.5;
};

/// The plate panel that springs up at the side, turns its two pages and shrinks away after Done.
/// What a plate or Done does is the dish's affair.
class PlatePanel {
public:
    PlatePanel(const PanelNodes& nodes, const PlateThumbs& thumbs, const PanelStyle& style = {})
        : nodes_(nodes), thumbs_(thumbs), style_(style) {}

    /// `whenGrown` runs once the panel has its full size.
    void arrive(const Action& whenGrown = {});
    /// Turns the page if the touch is on a page button.
    void touchPageButtons(Vec2 touch);
    void offerDone() const;
    void leave();

private:
    enum class State { Away, Ready, Turning };

    void showSecondPage();
    void showFirstPage();
    void startTurning(double seconds);

    PanelNodes nodes_;
    const PlateThumbs& thumbs_;
    PanelStyle style_;
    State state_ = State::Away;
};

}  // namespace zembrolia
