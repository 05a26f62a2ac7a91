#include "obsbasicpreview.h"

#include "obsbasic/obsbasic.h"

#include <graphics/matrix4.h>
#include <graphics/vec3.h>

#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
bool inRange(float v, float lo, float hi)
{
    return v >= lo && v <= hi;
}

// Carries a box point through the transform and back; a transform that
// cannot be inverted fails for at least one corner.
bool invertible(const matrix4 &box, matrix4 &inverse)
{
    if (!matrix4_inv(&inverse, &box))
        return false;
    static const float corners[4][2] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
    for (const auto &c : corners) {
        vec3 p, there, back;
        vec3_set(&p, c[0], c[1], 0.0f);
        vec3_transform(&there, &p, &box);
        vec3_transform(&back, &there, &inverse);
        if (std::fabs(back.x - p.x) > 0.01f || std::fabs(back.y - p.y) > 0.01f)
            return false;
    }
    return true;
}

bool isTextItem(obs_sceneitem_t *item)
{
    const char *id = obs_source_get_id(obs_sceneitem_get_source(item));
    if (!id)
        return false;
    return std::strncmp(id, "text_ft2_source", 15) == 0 || std::strncmp(id, "text_gdiplus", 12) == 0;
}

uint32_t hitHandle(float lx, float ly)
{
    if (inRange(lx, 0.95f, 1.05f)) {
        if (inRange(ly, 0.95f, 1.05f))
            return HANDLE_BOTTOM_RIGHT;
        if (inRange(ly, 0.45f, 0.55f))
            return HANDLE_RIGHT;
        if (inRange(ly, -0.05f, 0.05f))
            return HANDLE_TOP_RIGHT;
    } else if (inRange(lx, 0.45f, 0.55f)) {
        if (inRange(ly, 0.95f, 1.05f))
            return HANDLE_BOTTOM;
        if (inRange(ly, -0.05f, 0.05f))
            return HANDLE_TOP;
    } else if (inRange(lx, -0.05f, 0.05f)) {
        if (inRange(ly, 0.95f, 1.05f))
            return HANDLE_BOTTOM_LEFT;
        if (inRange(ly, 0.45f, 0.55f))
            return HANDLE_LEFT;
        if (inRange(ly, -0.05f, 0.05f))
            return HANDLE_TOP_LEFT;
    }
    if (inRange(lx, 0.0f, 1.05f) && inRange(ly, 0.0f, 1.05f))
        return HANDLE_MOVE;
    return HANDLE_NONE;
}
} // namespace

OBSBasicPreview::OBSBasicPreview(WindowWrapper *wrapper_, OBSBasic *main_) : wrapper(wrapper_), main(main_) {}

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

int OBSBasicPreview::AddDropItem(int id)
{
    auto drop = std::make_unique<DropItem>();
    drop->id = id;
    {
        std::lock_guard<std::mutex> guard(lock);
        dropItems.push_back(std::move(drop));
    }
    blog(LOG_DEBUG, "===AddDropItem id:%d", id);
    return 0;
}

int OBSBasicPreview::RemoveDropItem(int id)
{
    blog(LOG_DEBUG, "===RemoveDropItem id:%d ", id);
    std::unique_ptr<DropItem> removed; // released after the lock
    std::lock_guard<std::mutex> guard(lock);
    auto it = std::find_if(dropItems.begin(), dropItems.end(),
                           [id](const std::unique_ptr<DropItem> &d) { return d->id == id; });
    if (it == dropItems.end())
        return -1;
    removed = std::move(*it);
    dropItems.erase(it);
    return 0;
}

int OBSBasicPreview::QueryCurrentSelectedItem()
{
    std::lock_guard<std::mutex> guard(lock);
    for (const auto &drop : dropItems)
        if (drop->selected)
            return drop->id;
    return -1;
}

void OBSBasicPreview::select(DropItem &drop, obs_sceneitem_t *item, Released &released)
{
    drop.selected = true;
    released.push_back(std::move(drop.drawItem));
    drop.drawItem = item;
}

void OBSBasicPreview::deselect(DropItem &drop, Released &released)
{
    drop.selected = false;
    released.push_back(std::move(drop.drawItem));
}

void OBSBasicPreview::SelectDropItem(int id)
{
    Released released;
    std::lock_guard<std::mutex> guard(lock);
    for (const auto &drop : dropItems)
        deselect(*drop, released);
    obs_sceneitem_t *item = main->GetSceneItem(id);
    for (const auto &drop : dropItems)
        if (drop->id == id)
            select(*drop, item, released);
}

bool OBSBasicPreview::canvasPoint(int x, int y, vec2 &point) const
{
    // A view of no size has no scale to map through.
    const float scale = main->previewScale.load();
    if (!(scale > 0.0f))
        return false;
    const float inv = 1.0f / scale;
    point.x = (float(x) - float(main->previewX.load())) * inv;
    point.y = (float(y) - float(main->previewY.load())) * inv;
    return true;
}

vec2 OBSBasicPreview::GetItemSize(obs_sceneitem_t *item)
{
    vec2 size;
    if (obs_sceneitem_get_bounds_type(item) != OBS_BOUNDS_NONE) {
        obs_sceneitem_get_bounds(item, &size);
        return size;
    }
    obs_source_t *source = obs_sceneitem_get_source(item);
    obs_sceneitem_crop crop = {};
    obs_sceneitem_get_crop(item, &crop);
    vec2 scale;
    obs_sceneitem_get_scale(item, &scale);
    size.x = float(int(obs_source_get_width(source)) - crop.left - crop.right) * scale.x;
    size.y = float(int(obs_source_get_height(source)) - crop.top - crop.bottom) * scale.y;
    return size;
}

void OBSBasicPreview::MousePressEvent(int x, int y, int)
{
    Released released;
    std::lock_guard<std::mutex> guard(lock);
    if (dropItems.empty())
        return;
    vec2 point;
    if (!canvasPoint(x, y, point))
        return;

    int winner = -1;
    for (const auto &dropPtr : dropItems) {
        DropItem &drop = *dropPtr;
        obs_sceneitem_t *item = main->GetSceneItem(drop.id);
        if (!item || obs_sceneitem_locked(item))
            continue;

        // A text item's hit area lies below its box.
        vec3 test;
        vec3_set(&test, point.x, isTextItem(item) ? point.y - 20.0f : point.y, 0.0f);

        matrix4 box, inverse;
        obs_sceneitem_get_box_transform(item, &box);
        vec3 local, back;
        bool ok = matrix4_inv(&inverse, &box);
        if (ok) {
            vec3_transform(&local, &test, &inverse);
            vec3_transform(&back, &local, &box);
            ok = std::fabs(back.x - test.x) <= 0.01f && std::fabs(back.y - test.y) <= 0.01f;
        }
        const uint32_t handle = ok ? hitHandle(local.x, local.y) : HANDLE_NONE;
        drop.handle = handle;
        if (handle == HANDLE_NONE) {
            deselect(drop, released);
            continue;
        }
        drop.pressPos = point;
        obs_sceneitem_get_pos(item, &drop.itemPos);
        obs_sceneitem_get_scale(item, &drop.itemScale);
        drop.itemSize = GetItemSize(item);
        select(drop, item, released);
        winner = drop.id;
    }
    if (winner == -1)
        return;
    for (const auto &drop : dropItems)
        if (drop->id != winner)
            deselect(*drop, released);
}

void OBSBasicPreview::MouseMovePressOut()
{
    Released released;
    std::lock_guard<std::mutex> guard(lock);
    for (const auto &drop : dropItems)
        deselect(*drop, released);
}

void OBSBasicPreview::MouseMoveEvent(int x, int y, int)
{
    std::lock_guard<std::mutex> guard(lock);
    vec2 point;
    if (dropItems.empty() || !canvasPoint(x, y, point))
        return;
    const float inv = 1.0f / main->previewScale.load();
    const float canvasW = float(main->previewCX.load()) * inv;
    const float canvasH = float(main->previewCY.load()) * inv;
    for (const auto &dropPtr : dropItems) {
        DropItem &drop = *dropPtr;
        if (!drop.selected)
            continue;
        obs_sceneitem_t *item = main->GetSceneItem(drop.id);
        if (!item || obs_sceneitem_locked(item))
            continue;
        if (drop.handle == HANDLE_MOVE)
            moveItem(drop, item, point, canvasW, canvasH);
        else if (drop.handle != HANDLE_NONE)
            scaleItem(drop, item, point, canvasW, canvasH);
    }
}

void OBSBasicPreview::moveItem(DropItem &drop, obs_sceneitem_t *item, const vec2 &point, float canvasW,
                               float canvasH)
{
    const float dx = std::trunc(point.x - drop.pressPos.x);
    const float dy = std::trunc(point.y - drop.pressPos.y);
    vec2 pos;
    pos.x = drop.itemPos.x + dx;
    pos.x = pos.x < 0.0f ? 0.0f : std::min(pos.x, canvasW - drop.itemSize.x);
    pos.y = drop.itemPos.y + dy;
    pos.y = pos.y < 0.0f ? 0.0f : std::min(pos.y, canvasH - drop.itemSize.y);
    obs_sceneitem_set_pos(item, &pos);
}

void OBSBasicPreview::scaleItem(DropItem &drop, obs_sceneitem_t *item, const vec2 &point, float canvasW,
                                float canvasH)
{
    const float W0 = drop.itemSize.x, H0 = drop.itemSize.y;
    const float X0 = drop.itemPos.x, Y0 = drop.itemPos.y;
    // An item of no size (a source that has no picture yet) has no
    // proportions to keep.
    if (!(W0 > 0.0f) || !(H0 > 0.0f))
        return;
    const float dx = std::trunc(point.x - drop.pressPos.x);
    const float dy = std::trunc(point.y - drop.pressPos.y);

    float W, H;
    vec2 pos = drop.itemPos;
    switch (drop.handle) {
    case HANDLE_RIGHT:
        W = W0 + dx;
        H = H0 + H0 / W0 * dx;
        if (!(X0 + W <= canvasW && Y0 + H <= canvasH))
            return;
        break;
    case HANDLE_BOTTOM:
    case HANDLE_BOTTOM_RIGHT:
        H = H0 + dy;
        W = W0 + W0 / H0 * dy;
        if (!(X0 + W <= canvasW && Y0 + H <= canvasH))
            return;
        break;
    case HANDLE_LEFT: {
        const float k = H0 / W0 * dx;
        W = W0 - dx;
        H = H0 - k;
        if (!(X0 >= 0.0f && Y0 >= 0.0f && X0 + dx >= 0.0f && Y0 + k >= 0.0f))
            return;
        pos.x = X0 + dx;
        pos.y = Y0 + k;
        break;
    }
    case HANDLE_TOP:
    case HANDLE_TOP_LEFT: {
        const float k = W0 / H0 * dy;
        H = H0 - dy;
        W = W0 - k;
        if (!(Y0 >= 0.0f && X0 + k >= 0.0f && Y0 + dy >= 0.0f))
            return;
        pos.x = X0 + k;
        pos.y = Y0 + dy;
        break;
    }
    case HANDLE_TOP_RIGHT:
        H = H0 - dy;
        W = W0 - W0 / H0 * dy;
        if (!(Y0 >= 0.0f && X0 >= 0.0f && Y0 + dy >= 0.0f))
            return;
        pos.y = Y0 + dy;
        break;
    case HANDLE_BOTTOM_LEFT:
        W = W0 - dx;
        H = H0 - H0 / W0 * dx;
        if (!(X0 >= 0.0f && Y0 >= 0.0f && X0 + dx >= 0.0f && X0 + dx + W >= 0.0f && Y0 + H <= canvasH))
            return;
        pos.x = X0 + dx;
        break;
    default:
        return;
    }
    vec2 scale;
    scale.x = W / W0 * drop.itemScale.x;
    scale.y = H / H0 * drop.itemScale.y;
    obs_sceneitem_set_scale(item, &scale);
    if (pos.x != X0 || pos.y != Y0)
        obs_sceneitem_set_pos(item, &pos);
}

void OBSBasicPreview::MoveItemToArea(int x, int y)
{
    obs_sceneitem_t *item = main->GetSceneItem(100);
    if (!item)
        return;
    vec2 pos;
    vec2_set(&pos, float(-x), float(-y));
    obs_sceneitem_set_pos(item, &pos);
}

void OBSBasicPreview::DrawSceneEditing()
{
    gs_effect_t *solid = obs_get_base_effect(OBS_EFFECT_SOLID);
    gs_technique_t *tech = gs_effect_get_technique(solid, "Solid");
    gs_eparam_t *color = gs_effect_get_param_by_name(solid, "color");
    vec4 red;
    vec4_set(&red, 1.0f, 0.0f, 0.0f, 1.0f);
    gs_effect_set_vec4(color, &red);

    gs_technique_begin(tech);
    gs_technique_begin_pass(tech, 0);
    {
        std::lock_guard<std::mutex> guard(lock);
        for (const auto &drop : dropItems) {
            obs_sceneitem_t *item = drop->drawItem;
            if (drop->selected && item && !obs_sceneitem_locked(item))
                drawItem(item);
        }
    }
    gs_load_vertexbuffer(nullptr);
    gs_technique_end_pass(tech);
    gs_technique_end(tech);
}

void OBSBasicPreview::drawItem(obs_sceneitem_t *item)
{
    matrix4 box, inverse;
    obs_sceneitem_get_box_transform(item, &box);
    if (!invertible(box, inverse))
        return;

    gs_effect_t *solid = obs_get_base_effect(OBS_EFFECT_SOLID);
    gs_eparam_t *color = gs_effect_get_param_by_name(solid, "color");
    vec4 red, green;
    vec4_set(&red, 1.0f, 0.0f, 0.0f, 1.0f);
    vec4_set(&green, 0.0f, 1.0f, 0.0f, 1.0f);
    gs_effect_set_vec4(color, &red);

    const float scale = main->previewScale.load();
    gs_load_vertexbuffer(main->handleCircle);
    static const float handles[8][2] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {1.0f, 1.0f},
                                        {0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
    for (const auto &h : handles) {
        vec3 p, centre;
        vec3_set(&p, h[0], h[1], 0.0f);
        vec3_transform(&centre, &p, &box);
        vec3_mulf(&centre, &centre, scale);
        gs_matrix_push();
        gs_matrix_identity();
        gs_matrix_translate3f(centre.x, centre.y, 0.0f);
        gs_matrix_scale3f(4.0f, 4.0f, 1.0f);
        gs_draw(GS_LINESTRIP, 0, 0);
        gs_matrix_pop();
    }

    gs_matrix_push();
    gs_matrix_scale3f(scale, scale, 1.0f);
    gs_matrix_mul(&box);
    obs_sceneitem_crop crop = {};
    obs_sceneitem_get_crop(item, &crop);
    if (obs_sceneitem_get_bounds_type(item) != OBS_BOUNDS_NONE ||
        (crop.left <= 0 && crop.top <= 0 && crop.right <= 0 && crop.bottom <= 0)) {
        gs_load_vertexbuffer(main->outlineBox);
        gs_draw(GS_LINESTRIP, 0, 0);
    } else {
        const std::pair<gs_vertbuffer_t *, int> edges[4] = {
            {main->edgeLeft, crop.left}, {main->edgeTop, crop.top}, {main->edgeRight, crop.right},
            {main->edgeBottom, crop.bottom}};
        for (const auto &edge : edges) {
            gs_effect_set_vec4(color, edge.second > 0 ? &green : &red);
            gs_load_vertexbuffer(edge.first);
            gs_draw(GS_LINESTRIP, 0, 0);
        }
        gs_effect_set_vec4(color, &red);
    }
    gs_matrix_pop();
}
