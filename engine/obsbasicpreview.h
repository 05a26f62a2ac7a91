#pragma once
// Editing state of the main preview: the items the host can pick and move
// (drop items, by id: 100 the screen capture, 0 the camera, 1 and up the
// overlays).

#include "windowwrapper.h"

#include <obs.h>

#include <map>
#include <memory>

class OBSBasicPreview
{
public:
    explicit OBSBasicPreview(WindowWrapper *wrapper);
    ~OBSBasicPreview();

    // The view's size in device pixels (rounded, halves away from zero).
    void GetPixelSize(int &cx, int &cy) const;
    WindowWrapper *window() const { return wrapper.get(); }

    void AddDropItem(int id, obs_sceneitem_t *item);
    void RemoveDropItem(int id);
    obs_sceneitem_t *GetDropItem(int id) const;

    // Draws the selection overlay on the graphics thread.
    void DrawSceneEditing();

private:
    std::unique_ptr<WindowWrapper> wrapper;
    std::map<int, obs_sceneitem_t *> dropItems;
};
