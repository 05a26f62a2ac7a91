// Engine operations whose families are not built yet. Each answers as the
// engine does when it cannot carry the request out: a failure status, or
// nothing at all, with a log line naming the operation.
#include "obsbasic.h"

namespace {
int notAvailable(const char *what)
{
    blog(LOG_WARNING, "[OBSAPI] %s: not available in this engine build", what);
    return -1;
}
} // namespace

// Still images.
int OBSBasic::GetThumbnail(const char *, int, int, int) { return notAvailable("GetThumbnail"); }

// Hotkeys.
void OBSBasic::InitHotkeys() { lastHotkeyMs = 0; }
void OBSBasic::CreateHotkeys() {}
void OBSBasic::ClearHotkeys() {}
int OBSBasic::GetHotkeyStatus() { return hotkeyStatus.exchange(0); }
void OBSBasic::SetHotkeyByName(const char *name, const char *) { notAvailable(name); }

// Meters, filters and source property lists.
int OBSBasic::GetVolumeControlProperty(const char *, const char *, char *) { return notAvailable("GetVolumeControlProperty"); }
int OBSBasic::SetVolumeControlProperty(const char *, const char *) { return notAvailable("SetVolumeControlProperty"); }
int OBSBasic::ResetPeakByResetLevels(const char *) { return notAvailable("ResetPeakByResetLevels"); }
int OBSBasic::GetFilterList(char *, const char *, int) { return notAvailable("GetFilterList"); }
int OBSBasic::GetSourceFilter(const char *, char *, int) { return notAvailable("GetSourceFilter"); }
int OBSBasic::AddFilter(const char *, const char *, const char *) { return notAvailable("AddFilter"); }
int OBSBasic::DelFilter(const char *, const char *) { return notAvailable("DelFilter"); }
int OBSBasic::SetFilterProperty(const char *, const char *, const char *, const char *, int) { return notAvailable("SetFilterProperty"); }
int OBSBasic::GetFilterProperty(const char *, const char *, const char *, char *, int) { return notAvailable("GetFilterProperty"); }
int OBSBasic::GetFilterPropertyCombolist(const char *, const char *, const char *, char *) { return notAvailable("GetFilterPropertyCombolist"); }
int OBSBasic::GetSourcePropertyCombolist(const char *, const char *, char *, int, const char *) { return notAvailable("GetSourcePropertyCombolist"); }
void OBSBasic::SelectGameProperty(const char *, bool) { notAvailable("SelectGameProperty"); }
void OBSBasic::SetCursorCorlor(const char *, int) { notAvailable("SetCursorCorlor"); }
void OBSBasic::SetCursorVisible(const char *, int) { notAvailable("SetCursorVisible"); }
void OBSBasic::GetBaseResolution(int &cx, int &cy)
{
    struct obs_video_info ovi = {};
    if (obs_get_video_info(&ovi)) {
        cx = int(ovi.base_width);
        cy = int(ovi.base_height);
    }
}
void OBSBasic::GetOutputResolution(int &cx, int &cy)
{
    struct obs_video_info ovi = {};
    if (obs_get_video_info(&ovi)) {
        cx = int(ovi.output_width);
        cy = int(ovi.output_height);
    }
}
void OBSBasic::GetWinSourceSize(int &cx, int &cy)
{
    if (windowCapture) {
        cx = int(obs_source_get_width(windowCapture));
        cy = int(obs_source_get_height(windowCapture));
    }
}
void OBSBasic::GetDshowCurResolution(int &cx, int &cy)
{
    cx = dshowInputCX;
    cy = dshowInputCY;
}
// Windows cannot be excluded from capture on X11.
void OBSBasic::ExcludeFromCapture(void *, bool) {}
