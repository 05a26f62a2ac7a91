#pragma once
// Editing state of the main preview: the items the host can pick, drag and
// scale with the pointer (drop items, by id: 100 the screen capture, 0 the
// camera, 1 and up the overlays), and the outline drawn around the one being
// dragged.
//
// Threads: pointer events, selection and the drop list change on the host's
// calling thread; DrawSceneEditing walks the same list on libobs's graphics
// thread. Both take `lock`.

#include "windowwrapper.h"

#include <obs.hpp>

#include <memory>
#include <mutex>
#include <vector>

class OBSBasic;

enum DropItemHandle : uint32_t {
    HANDLE_NONE = 0,
    HANDLE_MOVE = 1,
    HANDLE_LEFT = 2,
    HANDLE_RIGHT = 3,
    HANDLE_TOP = 4,
    HANDLE_BOTTOM = 5,
    HANDLE_TOP_LEFT = 6,
    HANDLE_TOP_RIGHT = 7,
    HANDLE_BOTTOM_RIGHT = 8,
    HANDLE_BOTTOM_LEFT = 9,
};

struct DropItem
{
    vec2 pressPos = {};  // canvas point of the press that started the drag
    vec2 itemPos = {};   // item position at that press
    vec2 itemSize = {};  // drawn item size at that press
    vec2 itemScale = {}; // item scale at that press
    uint32_t handle = HANDLE_NONE;
    bool selected = false;
    int id = 0;
    // While selected, the graphics thread draws this reference instead of
    // resolving the id, which would read the engine's source tables that the
    // host thread changes.
    OBSSceneItem drawItem;
};

class OBSBasicPreview
{
public:
    OBSBasicPreview(WindowWrapper *wrapper, OBSBasic *main);
    ~OBSBasicPreview();
    OBSBasicPreview(const OBSBasicPreview &) = delete;
    OBSBasicPreview &operator=(const OBSBasicPreview &) = delete;

    // The view's size in device pixels (rounded, halves away from zero).
    void GetPixelSize(int &cx, int &cy) const;
    WindowWrapper *window() const { return wrapper.get(); }

    int AddDropItem(int id);
    // For callers that hold the scene item already; the item is found by id
    // whenever it is needed, so only the id is kept.
    int AddDropItem(int id, obs_sceneitem_t *) { return AddDropItem(id); }
    int RemoveDropItem(int id);
    int QueryCurrentSelectedItem();
    // Selects every drop item with this id and deselects the others.
    void SelectDropItem(int id);

    void MousePressEvent(int x, int y, int t);
    void MouseMoveEvent(int x, int y, int t);
    void MouseMovePressOut();
    void MoveItemToArea(int x, int y);

    // Graphics thread, inside the view-pixel projection of the main display.
    void DrawSceneEditing();

    static vec2 GetItemSize(obs_sceneitem_t *item);

private:
    // Item references dropped while `lock` is held are released only after
    // it: the last release of a removed item enters the graphics context,
    // which the drawing thread holds while it waits for `lock`.
    using Released = std::vector<OBSSceneItem>;

    bool canvasPoint(int x, int y, vec2 &point) const;
    static void select(DropItem &drop, obs_sceneitem_t *item, Released &released);
    static void deselect(DropItem &drop, Released &released);
    void moveItem(DropItem &drop, obs_sceneitem_t *item, const vec2 &point, float canvasW, float canvasH);
    void scaleItem(DropItem &drop, obs_sceneitem_t *item, const vec2 &point, float canvasW, float canvasH);
    void drawItem(obs_sceneitem_t *item);

    std::unique_ptr<WindowWrapper> wrapper;
    OBSBasic *main;
    std::mutex lock;
    std::vector<std::unique_ptr<DropItem>> dropItems;
};
