// The source property setter: one property of one scene item, addressed by
// its source's name. Underscore keys act on the item, the source or a text
// source's font; any other key is a source setting.
#include "obsbasic/obsbasic.h"
#include "valueforms.h"

#include <graphics/matrix4.h>
#include <graphics/vec3.h>

#include <cfloat>
#include <cstdio>
#include <cstring>

namespace {
void itemBox(obs_sceneitem_t *item, vec2 &topLeft, vec2 &bottomRight)
{
    matrix4 box;
    obs_sceneitem_get_box_transform(item, &box);
    vec2_set(&topLeft, FLT_MAX, FLT_MAX);
    vec2_set(&bottomRight, -FLT_MAX, -FLT_MAX);
    static const float corners[4][2] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
    for (const auto &c : corners) {
        vec3 p, out;
        vec3_set(&p, c[0], c[1], 0.0f);
        vec3_transform(&out, &p, &box);
        vec2 corner;
        vec2_set(&corner, out.x, out.y);
        vec2_min(&topLeft, &topLeft, &corner);
        vec2_max(&bottomRight, &bottomRight, &corner);
    }
}

// Moves the item so that its box's top-left is where it was before a
// rotation or flip.
void keepTopLeft(obs_sceneitem_t *item, const vec2 &before)
{
    obs_sceneitem_force_update_transform(item);
    vec2 after, bottomRight;
    itemBox(item, after, bottomRight);
    vec2 pos;
    obs_sceneitem_get_pos(item, &pos);
    pos.x += before.x - after.x;
    pos.y += before.y - after.y;
    obs_sceneitem_set_pos(item, &pos);
}

void canvasSize(const OBSBasic *main, float &cx, float &cy)
{
    uint32_t w = 0, h = 0;
    main->GetCanvasSize(w, h);
    cx = float(w);
    cy = float(h);
}

// The font keys write one field of the settings' "font" object.
int setFontField(obs_source_t *source, const char *key, const char *value)
{
    OBSDataAutoRelease settings = obs_source_get_settings(source);
    if (!settings) {
        blog(LOG_WARNING, "[OBSAPI] setting is NULL");
        return -1;
    }
    OBSDataAutoRelease font = obs_data_get_obj(settings, "font");
    if (!font)
        font = obs_data_create();

    bool parsed = false;
    if (std::strcmp(key, "_font_face") == 0) {
        char face[1024] = {};
        if (sscanf(value, "%1023[^\r\n]", face) == 1) {
            obs_data_set_string(font, "face", face);
            parsed = true;
        }
    } else {
        int v = 0;
        if (ParseInt(value, &v)) {
            obs_data_set_int(font, std::strcmp(key, "_font_flags") == 0 ? "flags" : "size", v);
            parsed = true;
        }
    }
    if (parsed)
        obs_data_set_obj(settings, "font", font);
    else
        blog(LOG_DEBUG, "[OBSAPI] ERROR: Property format validation fail: %s", value);
    obs_source_update(source, settings);
    return 0;
}
} // namespace

int OBSBasic::SetSourceProperty(const char *sourceName, const char *key, const char *value, int type,
                                const char *extra)
{
    blog(LOG_DEBUG, "[OBSAPI] SetSourceProperty[%s]: [%s] [%s] [%s]", extra ? extra : "",
         sourceName ? sourceName : "", key ? key : "", value ? value : "");
    if (!scene) {
        blog(LOG_WARNING, "[OBSAPI] SetSourceProperty: getScene Fail");
        return -1;
    }
    obs_sceneitem_t *item = sourceName ? obs_scene_find_source(scene, sourceName) : nullptr;
    if (!item) {
        blog(LOG_WARNING, "[OBSAPI] SetSourceProperty: getSceneItem Fail");
        return -1;
    }
    obs_source_t *source = obs_sceneitem_get_source(item);
    if (!source) {
        blog(LOG_WARNING, "[OBSAPI] SetSourceProperty: getSource Fail");
        return -1;
    }
    if (!key || !*key || !value) {
        blog(LOG_DEBUG, "[OBSAPI] ERROR: key or val is empty");
        return -1;
    }

    auto is = [key](const char *name) { return std::strcmp(key, name) == 0; };
    int i = 0;
    float f = 0.0f;
    vec2 v2;

    if (is("_visible")) {
        if (ParseInt(value, &i))
            obs_sceneitem_set_visible(item, i != 0);
    } else if (is("_position")) {
        if (ParseFields(value, '|', {&v2.x, &v2.y}) == 2)
            obs_sceneitem_set_pos(item, &v2);
    } else if (is("_order")) {
        if (ParseInt(value, &i))
            obs_sceneitem_set_order(item, obs_order_movement(i));
    } else if (is("_scale")) {
        if (ParseFields(value, '|', {&v2.x, &v2.y}) == 2)
            obs_sceneitem_set_scale(item, &v2);
    } else if (is("_rotate")) {
        if (ParseFields(value, '\0', {&f}) == 1) {
            vec2 topLeft, bottomRight;
            itemBox(item, topLeft, bottomRight);
            float rot = obs_sceneitem_get_rot(item) + f;
            if (rot >= 360.0f)
                rot -= 360.0f;
            else if (rot <= -360.0f)
                rot += 360.0f;
            obs_sceneitem_set_rot(item, rot);
            keepTopLeft(item, topLeft);
        }
    } else if (is("_rot")) {
        if (ParseFields(value, '\0', {&f}) == 1)
            obs_sceneitem_set_rot(item, f);
    } else if (is("_rename")) {
        OBSSourceAutoRelease existing = obs_get_source_by_name(value);
        if (existing) {
            blog(LOG_INFO, "[OBSAPI] ERROR: new_name [%s] existed", value);
            return -1;
        }
        obs_source_set_name(source, value);
    } else if (is("_volume")) {
        if (ParseFields(value, '\0', {&f}) == 1)
            obs_source_set_volume(source, f);
    } else if (is("_crop")) {
        int c[4]; // left|right|top|bottom
        if (ParseInts(value, '|', c, 4)) {
            obs_sceneitem_crop crop = {};
            crop.left = c[0];
            crop.right = c[1];
            crop.top = c[2];
            crop.bottom = c[3];
            obs_sceneitem_set_crop(item, &crop);
        }
    } else if (is("_fit_to_screen")) {
        if (ParseInt(value, &i)) {
            obs_transform_info info = {};
            vec2_set(&info.pos, 0.0f, 0.0f);
            info.rot = 0.0f;
            vec2_set(&info.scale, 1.0f, 1.0f);
            info.alignment = OBS_ALIGN_LEFT | OBS_ALIGN_TOP;
            info.bounds_type = obs_bounds_type(i);
            info.bounds_alignment = OBS_ALIGN_CENTER;
            canvasSize(this, info.bounds.x, info.bounds.y);
            obs_sceneitem_set_info(item, &info);
        }
    } else if (is("_bounds")) {
        int boundsType = 0;
        int alignment = 0;
        float cx = 1.0f, cy = 1.0f;
        if (ParseFields(value, '|', {&boundsType, &alignment, &cx, &cy}) >= 1) {
            obs_transform_info info = {};
            obs_sceneitem_get_info(item, &info);
            info.bounds_type = obs_bounds_type(boundsType);
            info.bounds_alignment = uint32_t(alignment);
            vec2_set(&info.bounds, cx, cy);
            obs_sceneitem_set_info(item, &info);
        }
    } else if (is("_center_to_scene")) {
        float cx, cy;
        canvasSize(this, cx, cy);
        vec2 topLeft, bottomRight;
        itemBox(item, topLeft, bottomRight);
        const float centreX = topLeft.x + (bottomRight.x - topLeft.x) * 0.5f;
        const float centreY = topLeft.y + (bottomRight.y - topLeft.y) * 0.5f;
        vec2 pos;
        obs_sceneitem_get_pos(item, &pos);
        pos.x += cx * 0.5f - centreX;
        pos.y += cy * 0.5f - centreY;
        obs_sceneitem_set_pos(item, &pos);
    } else if (is("_flip")) {
        if (ParseInt(value, &i)) {
            if (i != 0 && i != 1)
                return -1;
            vec2 topLeft, bottomRight;
            itemBox(item, topLeft, bottomRight);
            vec2 scale;
            obs_sceneitem_get_scale(item, &scale);
            if (i == 0)
                scale.y = -scale.y;
            else
                scale.x = -scale.x;
            obs_sceneitem_set_scale(item, &scale);
            keepTopLeft(item, topLeft);
        }
    } else if (is("_alignment")) {
        if (ParseInt(value, &i))
            obs_sceneitem_set_alignment(item, uint32_t(i));
    } else if (is("_lock")) {
        if (ParseInt(value, &i))
            obs_sceneitem_set_locked(item, i != 0);
    } else if (is("_font_face") || is("_font_flags") || is("_font_size")) {
        return setFontField(source, key, value);
    } else {
        return SetSourceSetting(source, key, value, type) == 0 ? 0 : -1;
    }
    return 0;
}
