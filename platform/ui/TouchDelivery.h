#pragma once

#include "platform/ui/UIEvent.h"

#include <memory>
#include <optional>
#include <vector>

class UIGestureRecognizer;
class UITouch;
class UIView;

// Delivers one window's touch sequence: the recognisers of the touched view and its ancestors see
// each phase first, then the touched view (whose responder chain passes it on). A recogniser that
// starts a gesture fails the others still undecided and, when it cancels touches in view, the view
// gets touchesCancelled and nothing more of this touch.
class TouchDelivery : public std::enable_shared_from_this<TouchDelivery> {
public:
    void deliver(const UIEvent& event);

private:
    void begin(const std::shared_ptr<UITouch>& touch);
    void finish();
    bool recognizerMayBegin(UIGestureRecognizer& recognizer) const;
    void recognizerDidBegin(UIGestureRecognizer& recognizer);

    std::shared_ptr<UITouch> touch_;
    std::shared_ptr<UIView> view_;
    std::vector<std::shared_ptr<UIGestureRecognizer>> recognizers_;
    bool viewTouchesCancelled_ = false;
    std::optional<UIEvent> lastEvent_;
};
