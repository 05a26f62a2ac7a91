#pragma once
// A per-source preview drawn into one host view.

#include "windowwrapper.h"

#include <obs.hpp>

#include <memory>

class OBSBasicDisplay
{
public:
    OBSBasicDisplay(WindowWrapper *wrapper, obs_source_t *source);
    virtual ~OBSBasicDisplay();
    OBSBasicDisplay(const OBSBasicDisplay &) = delete;
    OBSBasicDisplay &operator=(const OBSBasicDisplay &) = delete;

    // Graphics thread.
    virtual void Render(void *param, uint32_t cx, uint32_t cy);
    // Null when the display could not be made.
    obs_display_t *Display() const { return obsDisplay; }

private:
    bool init(WindowWrapper *wrapper);
    void pixelSize(int &cx, int &cy) const;

    obs_source_t *displaySource = nullptr; // one reference
    obs_display_t *obsDisplay = nullptr;
    std::unique_ptr<WindowWrapper> window;
};

void draw_callback(void *data, uint32_t cx, uint32_t cy);
