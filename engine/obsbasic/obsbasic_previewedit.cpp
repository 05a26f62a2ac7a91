// Preview item editing: pointer events forwarded to the preview object, and
// the host's access to items by id.
#include "obsbasic/obsbasic.h"

#include "obsbasicpreview.h"

obs_sceneitem_t *OBSBasic::GetSceneItem(int id)
{
    // 100 and 0 are fixed; an overlay that happens to draw one of them from
    // the counter cannot be reached by id.
    if (id == 100)
        return monitorItem;
    if (id == 0)
        return dshowItem;
    if (!scene)
        return nullptr;
    for (const auto *overlays : {&imageOverlays, &textOverlays}) {
        auto it = overlays->find(id);
        if (it != overlays->end() && it->second)
            return obs_scene_find_source(scene, it->second->sourceName.c_str());
    }
    return nullptr;
}

void OBSBasic::MousePressEvent(int x, int y, int t)
{
    if (mainPreview)
        mainPreview->MousePressEvent(x, y, t);
}

void OBSBasic::MouseMoveEvent(int x, int y, int t)
{
    if (mainPreview)
        mainPreview->MouseMoveEvent(x, y, t);
}

void OBSBasic::MousePressOut()
{
    if (mainPreview)
        mainPreview->MouseMovePressOut();
}

int OBSBasic::MonitorMove(int x, int y)
{
    if (!mainPreview)
        return -1;
    mainPreview->MoveItemToArea(x, y);
    return 0;
}

int OBSBasic::GetSelectedItem()
{
    return mainPreview ? mainPreview->QueryCurrentSelectedItem() : -1;
}

char *OBSBasic::GetItemPos(int id)
{
    obs_sceneitem_t *item = GetSceneItem(id);
    if (!item)
        return nullptr;
    vec2 pos, scale;
    obs_sceneitem_get_pos(item, &pos);
    obs_sceneitem_get_scale(item, &scale);
    char *text = static_cast<char *>(bzalloc(256));
    snprintf(text, 256, "%d=%d", int(pos.x), int(pos.y));
    blog(LOG_DEBUG, "===get_item_pos done===%f===%f===%f=======%f", pos.x, pos.y, scale.x, scale.y);
    return text;
}

void OBSBasic::SetItemPos(int id, float x, float y)
{
    obs_sceneitem_t *item = GetSceneItem(id);
    if (!item)
        return;
    vec2 pos;
    vec2_set(&pos, x, y);
    obs_sceneitem_set_pos(item, &pos);
    blog(LOG_DEBUG, "===set_item_pos done===%f===%f===%f=======%f", x, y, x, y);
}

float OBSBasic::GetItemScale(int id)
{
    obs_sceneitem_t *item = GetSceneItem(id);
    if (!item)
        return 0.0f;
    vec2 scale;
    obs_sceneitem_get_scale(item, &scale);
    return scale.x;
}

void OBSBasic::SetItemScale(int id, float scale)
{
    obs_sceneitem_t *item = GetSceneItem(id);
    if (!item)
        return;
    // -100 is the host's "select this item" request, not a scale.
    if (scale == -100.0f) {
        if (mainPreview)
            mainPreview->SelectDropItem(id);
        return;
    }
    vec2 value;
    vec2_set(&value, scale, scale);
    obs_sceneitem_set_scale(item, &value);
}

char *OBSBasic::GetBaseSize()
{
    char *text = static_cast<char *>(bzalloc(64));
    snprintf(text, 64, "%dx%d", int(config_get_uint(basicConfig, "Video", "BaseCX")),
             int(config_get_uint(basicConfig, "Video", "BaseCY")));
    blog(LOG_DEBUG, "native getBaseSize:%s", text);
    return text;
}
