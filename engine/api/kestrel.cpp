// The exported C interface: thin frames over the engine object. Each guarded
// frame refuses at once, without reading or writing its arguments, while the
// engine is not started; otherwise it forwards to one engine method.
#include "kestrel.h"

#include "obsapp.h"
#include "obsbasic/obsbasic.h"
#include "platform.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
const char *const notStartedList = "{}";
char notStartedBaseSize[] = "0x0";

template <typename R, typename F>
R guarded(R notStarted, F &&f)
{
    OBSApp::Call call(OBSApp::getInstance());
    if (!call)
        return notStarted;
    return f(call.main());
}

template <typename F>
void guardedVoid(F &&f)
{
    OBSApp::Call call(OBSApp::getInstance());
    if (!call)
        return;
    f(call.main());
}

int status(bool ok)
{
    return ok ? 0 : -1;
}

// Callers pass 1024 bytes. The engine fills a larger private buffer that
// starts with what the caller's holds, and at most 1023 bytes and the NUL go
// back, so no filler can ever write past the caller's storage.
constexpr size_t kOutBufferSize = 1024;

template <typename F>
int withOutBuffer(char *out, F &&f)
{
    if (!out)
        return f(nullptr);
    std::vector<char> work(16 * kOutBufferSize, '\0');
    const size_t held = strnlen(out, kOutBufferSize - 1);
    memcpy(work.data(), out, held);
    const int result = f(work.data());
    const size_t len = strnlen(work.data(), kOutBufferSize - 1);
    memcpy(out, work.data(), len);
    out[len] = '\0';
    return result;
}
} // namespace

extern "C" {

int obs_tolvo_startup(void)
{
    return OBSApp::getInstance()->AppStartup();
}

void obs_tolvo_shutdown(void)
{
    OBSApp::getInstance()->AppShutdown();
}

void obs_tolvo_config_crashrpt_info(const char *key, const char *value)
{
    OBSApp::getInstance()->ConfigCrashRptInfo(key, value);
}

void obs_tolvo_getSysVersion(void) {}

int obs_tolvo_get_monitor_size(int *cx, int *cy)
{
    return guarded(-1, [&](OBSBasic *) { return GetMonitorSize(cx, cy); });
}

int obs_tolvo_create_monitor_source(void)
{
    return guarded(-1, [](OBSBasic *m) { return status(m->CreateMonitorCapture()); });
}

int obs_tolvo_create_window_source(int fit)
{
    return guarded(-1, [&](OBSBasic *m) { return status(m->CreateWindowCapture(fit)); });
}

int obs_tolvo_create_game_source(void)
{
    return guarded(-1, [](OBSBasic *m) { return status(m->CreateGameCapture()); });
}

int obs_tolvo_create_dshow_source(void)
{
    return guarded(-1, [](OBSBasic *m) { return status(m->CreateDshowInput()); });
}

int obs_tolvo_create_airplay_source(void)
{
    return guarded(-1, [](OBSBasic *m) { return status(m->CreateAirplaySource()); });
}

int obs_tolvo_create_image_source(void)
{
    return guarded(-1, [](OBSBasic *m) { return status(m->CreateImageSource()); });
}

int obs_tolvo_create_imageSource(int cx, int cy)
{
    return guarded(-1, [&](OBSBasic *m) { return status(m->CreateImageSource(cx, cy)); });
}

void obs_tolvo_remove_monitor_source(void)
{
    guardedVoid([](OBSBasic *m) { m->RemoveMonitorCapture(); });
}

void obs_tolvo_remove_window_source(void)
{
    guardedVoid([](OBSBasic *m) { m->RemoveWindowCapture(); });
}

void obs_tolvo_remove_game_source(void)
{
    guardedVoid([](OBSBasic *m) { m->RemoveGameCapture(); });
}

void obs_tolvo_remove_dshow_source(void)
{
    guardedVoid([](OBSBasic *m) { m->RemoveDshowInput(); });
}

void obs_tolvo_remove_airplay_source(void)
{
    guardedVoid([](OBSBasic *m) { m->RemoveAirplaySource(); });
}

void obs_tolvo_remove_image_source(void)
{
    guardedVoid([](OBSBasic *m) { m->RemoveImageSource(); });
}

void obs_tolvo_remove_all_sources(void)
{
    guardedVoid([](OBSBasic *m) { m->RemoveAllSources(); });
}

void obs_tolvo_dump_source_info(void)
{
    guardedVoid([](OBSBasic *m) { m->DumpSourceInfo(); });
}

int obs_tolvo_create_image_source_dynamic(const char *path)
{
    return guarded(-1, [&](OBSBasic *m) { return m->CreateImageSourceDynamic(path); });
}

int obs_tolvo_create_text_source(void)
{
    return guarded(-1, [](OBSBasic *m) { return m->CreateTextSource(); });
}

void obs_tolvo_remove_image_source_dynamic(int id)
{
    guardedVoid([&](OBSBasic *m) { m->RemoveImageSourceDynamic(id); });
}

void obs_tolvo_remove_text_source(int id)
{
    guardedVoid([&](OBSBasic *m) { m->RemoveTextSource(id); });
}

void obs_tolvo_start_recording(void)
{
    guardedVoid([](OBSBasic *m) { m->StartRecording(); });
}

void obs_tolvo_stop_recording(void)
{
    guardedVoid([](OBSBasic *m) { m->StopRecording(); });
}

void obs_tolvo_force_stop_recording(void)
{
    guardedVoid([](OBSBasic *m) { m->StopRecording(true); });
}

void obs_tolvo_pause_recording(void)
{
    guardedVoid([](OBSBasic *m) { m->PauseRecording(); });
}

void obs_tolvo_unpause_recording(void)
{
    guardedVoid([](OBSBasic *m) { m->UnpauseRecording(); });
}

int obs_tolvo_get_record_state(void)
{
    return guarded(-1, [](OBSBasic *m) { return m->GetRecordState(); });
}

int obs_tolvo_config_stream_settings(const char *server, const char *key, int use_auth, const char *username,
                                     const char *password)
{
    return guarded(-1, [&](OBSBasic *m) {
        return status(m->ConfigStreamSettings(server, key, use_auth == 1, username, password));
    });
}

void obs_tolvo_start_streaming(void)
{
    guardedVoid([](OBSBasic *m) { m->StartStreaming(); });
}

void obs_tolvo_stop_streaming(void)
{
    guardedVoid([](OBSBasic *m) {
        m->StopStreaming();
        m->StopImage();
    });
}

void obs_tolvo_force_stop_streaming(void)
{
    guardedVoid([](OBSBasic *m) {
        m->ForceStopStreaming();
        m->StopImage();
    });
}

int obs_tolvo_get_stream_state(void)
{
    return guarded(-1, [](OBSBasic *m) { return m->GetStreamState(); });
}

int obs_tolvo_get_thumbnail(const char *path, int cx, int cy, int quality)
{
    return guarded(-1, [&](OBSBasic *m) { return m->GetThumbnail(path, cx, cy, quality); });
}

void obs_tolvo_clear_encoderJsonData(void)
{
    guardedVoid([](OBSBasic *m) { m->ClearEncoderJsonData(); });
}

void obs_tolvo_set_int(const char *key, int value)
{
    guardedVoid([&](OBSBasic *m) { m->SetInt(key, value); });
}

void obs_tolvo_set_string(const char *key, const char *value)
{
    guardedVoid([&](OBSBasic *m) { m->SetString(key, value); });
}

void obs_tolvo_set_float(const char *key, float value)
{
    guardedVoid([&](OBSBasic *m) { m->SetFloat(key, value); });
}

void obs_tolvo_set_bool(const char *key, bool value)
{
    guardedVoid([&](OBSBasic *m) { m->SetBool(key, value); });
}

void obs_tolvo_set_chroma_key_filter(int enable, int key_color, int similarity, int smoothness, int spill,
                                     int opacity, double contrast, double brightness, double gamma)
{
    guardedVoid([&](OBSBasic *m) {
        m->SetChromaKeyFilter(enable, key_color, similarity, smoothness, spill, opacity, contrast, brightness, gamma);
    });
}

int obs_tolvo_set_config_property(const char *section, const char *key, const char *value)
{
    return guarded(-1, [&](OBSBasic *m) { return m->SetConfigProperty(section, key, value); });
}

int obs_tolvo_get_config_property(const char *section, const char *key, int type, char *out)
{
    return guarded(-1, [&](OBSBasic *m) {
        return withOutBuffer(out, [&](char *buf) { return m->GetConfigProperty(section, key, type, buf); });
    });
}

int obs_tolvo_get_config_property_combolist(const char *key, char *out)
{
    return guarded(-1, [&](OBSBasic *m) {
        return withOutBuffer(out, [&](char *buf) { return m->GetConfigPropertyCombolist(key, buf); });
    });
}

void obs_tolvo_set_base_resolution(int cx, int cy)
{
    guardedVoid([&](OBSBasic *m) { m->SetBaseResolution(cx, cy); });
}

void obs_tolvo_set_output_resolution(int cx, int cy)
{
    guardedVoid([&](OBSBasic *m) { m->SetOutputResolution(cx, cy); });
}

void obs_tolvo_set_image_output(int cx, int cy)
{
    guardedVoid([&](OBSBasic *m) { m->SetImageOutput(cx, cy); });
}

void obs_tolvo_resize_outputSizeOfSource(int cx, int cy)
{
    guardedVoid([&](OBSBasic *m) { m->ResizeOutputSizeOfSource(cx, cy); });
}

void obs_tolvo_autoResize_outputSizeOfSource(void)
{
    guardedVoid([](OBSBasic *m) { m->AutoResizeOutputSizeOfSource(); });
}

int obs_tolvo_set_source_property(const char *source, const char *key, const char *value, int type,
                                  const char *extra)
{
    return guarded(-1, [&](OBSBasic *m) { return m->SetSourceProperty(source, key, value, type, extra); });
}

const char *obs_tolvo_list_dshow_device(void)
{
    return guarded(notStartedList, [](OBSBasic *m) { return m->ListDshowDevice(); });
}

const char *obs_tolvo_list_input_audio_device(void)
{
    return guarded(notStartedList, [](OBSBasic *m) { return m->ListInputAudioDevice(); });
}

const char *obs_tolvo_list_output_audio_device(void)
{
    return guarded(notStartedList, [](OBSBasic *m) { return m->ListOutputAudioDevice(); });
}

const char *obs_tolvo_list_monitor(void)
{
    return guarded(notStartedList, [](OBSBasic *m) { return m->ListMonitor(); });
}

const char *obs_tolvo_list_window(void)
{
    return guarded(notStartedList, [](OBSBasic *m) { return m->ListWindow(); });
}

const char *obs_tolvo_list_windowHandles(void)
{
    return guarded(notStartedList, [](OBSBasic *m) { return m->ListWindowHandles(); });
}

void obs_tolvo_switch_dshow_device(int index)
{
    guardedVoid([&](OBSBasic *m) { m->SwitchDshowInput(index); });
}

void obs_tolvo_switch_input_audio_device(int index)
{
    guardedVoid([&](OBSBasic *m) { m->SwitchInputAudioDevice(index); });
}

void obs_tolvo_switch_output_audio_device(int index)
{
    guardedVoid([&](OBSBasic *m) { m->SwitchOutputAudioDevice(index); });
}

void obs_tolvo_switch_monitor(int index)
{
    guardedVoid([&](OBSBasic *m) { m->SwitchMonitor(index); });
}

void obs_tolvo_switch_window(int index)
{
    guardedVoid([&](OBSBasic *m) { m->SwitchWindow(index); });
}

void obs_tolvo_create_display(void *view)
{
    guardedVoid([&](OBSBasic *m) { m->CreateDisplay(view); });
}

void obs_tolvo_create_display_by_size(void *view, int cx, int cy)
{
    guardedVoid([&](OBSBasic *m) { m->CreateDisplayBySize(view, cx, cy); });
}

int obs_tolvo_create_displayPreview(void *view, const char *source)
{
    return guarded(-1, [&](OBSBasic *m) { return m->CreateDisplay(view, source); });
}

void obs_tolvo_destory_displayPreview(void *view)
{
    guardedVoid([&](OBSBasic *m) { m->DestoryDisplay(view); });
}

void obs_tolvo_resize_display(int cx, int cy)
{
    guardedVoid([&](OBSBasic *m) { m->ResizeDisplay(cx, cy); });
}

void obs_tolvo_resize_preview(int base_cx, int base_cy, int view_cx, int view_cy)
{
    guardedVoid([&](OBSBasic *m) { m->Resize_Preview(base_cx, base_cy, view_cx, view_cy); });
}

void obs_tolvo_mouse_press_event(int x, int y, int modifiers)
{
    guardedVoid([&](OBSBasic *m) { m->MousePressEvent(x, y, modifiers); });
}

void obs_tolvo_mouse_move_event(int x, int y, int modifiers)
{
    guardedVoid([&](OBSBasic *m) { m->MouseMoveEvent(x, y, modifiers); });
}

void obs_tolvo_mouse_press_out(void)
{
    guardedVoid([](OBSBasic *m) { m->MousePressOut(); });
}

void obs_tolvo_monitor_move(int x, int y)
{
    guardedVoid([&](OBSBasic *m) { m->MonitorMove(x, y); });
}

int obs_tolvo_get_selected_item(void)
{
    return guarded(-1, [](OBSBasic *m) { return m->GetSelectedItem(); });
}

char *obs_tolvo_get_item_pos(int id)
{
    return guarded(static_cast<char *>(nullptr), [&](OBSBasic *m) { return m->GetItemPos(id); });
}

void obs_tolvo_set_item_pos(int id, float x, float y)
{
    guardedVoid([&](OBSBasic *m) { m->SetItemPos(id, x, y); });
}

float obs_tolvo_get_item_scale(int id)
{
    return guarded(0.0f, [&](OBSBasic *m) { return m->GetItemScale(id); });
}

void obs_tolvo_set_item_scale(int id, float scale)
{
    guardedVoid([&](OBSBasic *m) { m->SetItemScale(id, scale); });
}

char *obs_tolvo_get_base_size(void)
{
    return guarded(static_cast<char *>(notStartedBaseSize), [](OBSBasic *m) { return m->GetBaseSize(); });
}

int obs_tolvo_get_hotkey_status(void)
{
    return guarded(0, [](OBSBasic *m) { return m->GetHotkeyStatus(); });
}

int obs_tolvo_get_volume_control_property(const char *key, char *out, const char *arg)
{
    return guarded(-1, [&](OBSBasic *m) {
        return withOutBuffer(out, [&](char *buf) { return m->GetVolumeControlProperty(key, arg, buf); });
    });
}

int obs_tolvo_set_volume_control_property(const char *key, const char *value)
{
    return guarded(-1, [&](OBSBasic *m) { return m->SetVolumeControlProperty(key, value); });
}

int obs_tolvo_reset_peak_by_resetLevels(const char *index)
{
    return guarded(-1, [&](OBSBasic *m) { return m->ResetPeakByResetLevels(index); });
}

int obs_tolvo_get_filter_list(char *out, const char *source, int mode)
{
    return guarded(-1, [&](OBSBasic *m) {
        return withOutBuffer(out, [&](char *buf) { return m->GetFilterList(buf, source, mode); });
    });
}

int obs_tolvo_get_source_filter(const char *source, char *out, int mode)
{
    return guarded(-1, [&](OBSBasic *m) {
        return withOutBuffer(out, [&](char *buf) { return m->GetSourceFilter(source, buf, mode); });
    });
}

int obs_tolvo_add_filter(const char *source, const char *filter, const char *type)
{
    return guarded(-1, [&](OBSBasic *m) { return m->AddFilter(source, filter, type); });
}

int obs_tolvo_del_filter(const char *source, const char *filter)
{
    return guarded(-1, [&](OBSBasic *m) { return m->DelFilter(source, filter); });
}

int obs_tolvo_set_filter_property(const char *source, const char *filter, const char *key, const char *value,
                                  int type)
{
    return guarded(-1, [&](OBSBasic *m) { return m->SetFilterProperty(source, filter, key, value, type); });
}

int obs_tolvo_get_filter_property(const char *source, const char *filter, const char *key, char *out, int type)
{
    return guarded(-1, [&](OBSBasic *m) {
        return withOutBuffer(out, [&](char *buf) { return m->GetFilterProperty(source, filter, key, buf, type); });
    });
}

int obs_tolvo_get_filter_property_combolist(const char *source, const char *filter, const char *key, char *out)
{
    return guarded(-1, [&](OBSBasic *m) {
        return withOutBuffer(out, [&](char *buf) { return m->GetFilterPropertyCombolist(source, filter, key, buf); });
    });
}

int obs_tolvo_get_source_property_combolist(const char *source, const char *key, char *out, int type,
                                            const char *extra)
{
    return guarded(-1, [&](OBSBasic *m) {
        return withOutBuffer(out,
                             [&](char *buf) { return m->GetSourcePropertyCombolist(source, key, buf, type, extra); });
    });
}

void obs_tolvo_select_gameProperty(const char *key, bool value)
{
    guardedVoid([&](OBSBasic *m) { m->SelectGameProperty(key, value); });
}

void obs_tolvo_setCursorCorlor(const char *name, int color)
{
    guardedVoid([&](OBSBasic *m) { m->SetCursorCorlor(name, color); });
}

void obs_tolvo_setCursorVisible(const char *name, int on)
{
    guardedVoid([&](OBSBasic *m) { m->SetCursorVisible(name, on); });
}

// The four size queries start both values at 0 and always write both outs
// once started.
#define KESTREL_SIZE_QUERY(fn, method)                                                                                 \
    void fn(int *cx, int *cy)                                                                                          \
    {                                                                                                                  \
        guardedVoid([&](OBSBasic *m) {                                                                                 \
            int w = cx ? *cx : 0, h = cy ? *cy : 0; /* unknown sizes leave the caller's values */                 \
            m->method(w, h);                                                                                           \
            if (cx)                                                                                                    \
                *cx = w;                                                                                               \
            if (cy)                                                                                                    \
                *cy = h;                                                                                               \
        });                                                                                                            \
    }

KESTREL_SIZE_QUERY(obs_tolvo_get_base_resolution, GetBaseResolution)
KESTREL_SIZE_QUERY(obs_tolvo_get_output_resolution, GetOutputResolution)
KESTREL_SIZE_QUERY(obs_tolvo_get_winSourceSize, GetWinSourceSize)
KESTREL_SIZE_QUERY(obs_tolvo_get_dshow_curResolution, GetDshowCurResolution)

void obs_tolvo_exclude_from_capture(void *view, bool exclude)
{
    guardedVoid([&](OBSBasic *m) { m->ExcludeFromCapture(view, exclude); });
}

} // extern "C"
