// A component that answers the "back" control (Escape, a controller's Back button). The
// navigator hands it to the top-most active one on screen only: a popup above a screen takes
// it before the screen does.
#pragma once

namespace engine {

class CancelHandler {
public:
    virtual ~CancelHandler() = default;
    virtual void OnCancel() = 0;
};

}  // namespace engine
