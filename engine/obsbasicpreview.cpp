#include "obsbasicpreview.h"

#include <QWindow>

#include <cmath>

OBSBasicPreview::OBSBasicPreview(WindowWrapper *wrapper_) : wrapper(wrapper_) {}

OBSBasicPreview::~OBSBasicPreview() = default;

void OBSBasicPreview::GetPixelSize(int &cx, int &cy) const
{
    QWindow *window = wrapper ? wrapper->window : nullptr;
    if (!window) {
        cx = cy = 0;
        return;
    }
    const double ratio = window->devicePixelRatio();
    cx = int(std::lround(window->width() * ratio));
    cy = int(std::lround(window->height() * ratio));
}

void OBSBasicPreview::AddDropItem(int id, obs_sceneitem_t *item)
{
    dropItems[id] = item;
}

void OBSBasicPreview::RemoveDropItem(int id)
{
    dropItems.erase(id);
}

obs_sceneitem_t *OBSBasicPreview::GetDropItem(int id) const
{
    auto it = dropItems.find(id);
    return it == dropItems.end() ? nullptr : it->second;
}

void OBSBasicPreview::DrawSceneEditing() {}
