// Image and text overlays: sources the host places over the recording and
// knows only by the item id the create call hands back.
#include "obsbasic/obsbasic.h"

#include "obsbasicpreview.h"
#include "obsproperties.h"

#include <climits>
#include <cstdio>
#include <sys/stat.h>

namespace {
// One counter for the whole process: ids are never handed out twice, not
// even across an engine shut-down and a new start-up.
int overlayIdCounter = 0;

// The main preview addresses the camera as 0 and the display capture as
// 100; an overlay holding either id could never be reached.
bool isFixedItemId(int id)
{
    return id == 0 || id == 100;
}

bool isRegularFile(const char *path)
{
    struct stat info;
    return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

std::string overlayName(const char *word, int id)
{
    char name[64];
    snprintf(name, sizeof(name), "%s-%d", word, id);
    return name;
}
} // namespace

int OBSBasic::GenSceneItemUniqueId()
{
    do {
        // Past INT_MAX the count starts again at 1; the skip below keeps
        // live overlays' ids from being handed out a second time.
        overlayIdCounter = overlayIdCounter == INT_MAX ? 1 : overlayIdCounter + 1;
    } while (isFixedItemId(overlayIdCounter) || imageOverlays.count(overlayIdCounter) ||
             textOverlays.count(overlayIdCounter));
    return overlayIdCounter;
}

int OBSBasic::CreateImageSourceDynamic(const char *path)
{
    blog(LOG_DEBUG, "====CreateImageSourceDynamic begin===");
    if (!path || !*path) {
        blog(LOG_ERROR, "create image source failed: filepath not specified");
        return -1;
    }
    if (!isRegularFile(path)) {
        blog(LOG_ERROR, "create image source failed: filepath [%s] does not exists", path);
        return -1;
    }
    const int id = GenSceneItemUniqueId();
    const std::string name = overlayName("ImageSourceDynamic", id);
    OBSDataAutoRelease settings = obs_data_create();
    obs_data_set_string(settings, "file", path);
    OBSSourceAutoRelease source = obs_source_create("image_source", name.c_str(), settings, nullptr);
    if (!source) {
        blog(LOG_ERROR, "Couldn't create image_source source");
        return -1;
    }
    { OBSProperties props(source); }
    obs_sceneitem_t *item = obs_scene_add(scene, source);
    obs_sceneitem_set_visible(item, true);

    auto record = std::make_unique<OverlayRecord>();
    record->id = id;
    record->item = item;
    record->file = path;
    record->sourceName = name;
    imageOverlays[id] = std::move(record);
    if (mainPreview)
        mainPreview->AddDropItem(id, item);
    RefreshOrder();
    blog(LOG_DEBUG, "====CreateImageSourceDynamic done===");
    return id;
}

int OBSBasic::CreateTextSource()
{
    blog(LOG_DEBUG, "======CreateTextSource======");
    const int id = GenSceneItemUniqueId();
    const std::string name = overlayName("TextSource", id);
    OBSSourceAutoRelease source = obs_source_create("text_ft2_source", name.c_str(), nullptr, nullptr);
    if (!source) {
        blog(LOG_ERROR, "Couldn't create %s source", "text_ft2_source");
        return -1;
    }
    obs_sceneitem_t *item = obs_scene_add(scene, source);
    obs_sceneitem_set_visible(item, true);

    auto record = std::make_unique<OverlayRecord>();
    record->id = id;
    record->item = item;
    record->sourceName = name;
    textOverlays[id] = std::move(record);
    if (mainPreview)
        mainPreview->AddDropItem(id, item);
    RefreshOrder();
    blog(LOG_DEBUG, "======CreateTextSource %p sceneitem:%p, done======", static_cast<void *>(source.Get()),
         static_cast<void *>(item));
    return id;
}

namespace {
// Removal by id, shared by both overlay kinds; `dropRecords` erases the
// records of the found item from the kind's own map.
template <typename DropRecords>
void removeOverlay(OBSBasic &engine, std::map<int, std::unique_ptr<OBSBasic::OverlayRecord>> &overlays, int id,
                   DropRecords dropRecords)
{
    if (id == -1 && engine.mainPreview)
        id = engine.GetSelectedItem();
    const auto it = overlays.find(id);
    if (it == overlays.end())
        return;
    obs_sceneitem_t *item =
        engine.scene ? obs_scene_find_source(engine.scene, it->second->sourceName.c_str()) : nullptr;
    if (item) {
        // The item leaves the scene now, not when the graphics thread next
        // prunes removed sources, so the name is free for the next overlay.
        obs_sceneitem_addref(item);
        if (obs_source_t *source = obs_sceneitem_get_source(item))
            obs_source_remove(source);
        obs_sceneitem_remove(item);
        dropRecords(item);
        obs_sceneitem_release(item);
    }
    if (engine.mainPreview)
        engine.mainPreview->RemoveDropItem(id);
}

void dropRecordsOf(std::map<int, std::unique_ptr<OBSBasic::OverlayRecord>> &overlays, obs_sceneitem_t *item)
{
    for (auto it = overlays.begin(); it != overlays.end();) {
        if (it->second->item == item)
            it = overlays.erase(it);
        else
            ++it;
    }
}
} // namespace

void OBSBasic::RemoveImageSourceDynamic(int id)
{
    removeOverlay(*this, imageOverlays, id, [this](obs_sceneitem_t *item) { RemoveImageSourceDynamicItem(item); });
}

void OBSBasic::RemoveTextSource(int id)
{
    removeOverlay(*this, textOverlays, id, [this](obs_sceneitem_t *item) { RemoveTextSourceItem(item); });
}

void OBSBasic::RemoveImageSourceDynamicItem(obs_sceneitem_t *item)
{
    dropRecordsOf(imageOverlays, item);
}

void OBSBasic::RemoveTextSourceItem(obs_sceneitem_t *item)
{
    dropRecordsOf(textOverlays, item);
}
