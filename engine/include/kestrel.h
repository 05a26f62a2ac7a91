/*
 * libkestrel: the recording engine's C interface.
 *
 * The application loads the library at run time and looks each function up
 * by name, so names, argument order and types are binding (the spellings
 * "destory" and "Corlor" included).
 *
 * Common rules:
 * - Before obs_tolvo_startup() has succeeded and after obs_tolvo_shutdown(),
 *   every function except startup, shutdown and config_crashrpt_info does
 *   nothing and returns its "not started" answer: -1 for status results and
 *   both state queries, "{}" for the list functions, the constant "0x0" for
 *   obs_tolvo_get_base_size, NULL for obs_tolvo_get_item_pos, 0.0 for
 *   obs_tolvo_get_item_scale, 0 for obs_tolvo_get_hotkey_status. Int outs are
 *   left untouched and no log line is written.
 * - A status is 0 for success and -1 for failure.
 * - Out buffers: the caller passes 1024 zero-filled bytes. The engine never
 *   writes more than 1024 bytes (terminating NUL included); some fillers
 *   append to what the buffer holds, so it must start as an empty string.
 * - Text returned by the six list functions belongs to the engine and stays
 *   valid until the next call of the same function or shutdown; copy it at
 *   once and never free it. obs_tolvo_get_item_pos and obs_tolvo_get_base_size
 *   return new text from the libobs allocator: release it with bfree().
 * - A "view" is the QWindow* of a native widget of the calling process.
 * - Threads: the application calls from its GUI thread; the stream state
 *   may be polled from another thread, and obs_tolvo_stop_recording (which
 *   blocks) and obs_tolvo_force_stop_recording may run on worker threads.
 *   obs_tolvo_startup (with config_crashrpt_info before it) may run on a
 *   thread of the application's own while the GUI thread builds its windows,
 *   provided no other call is made until it has returned: the engine's Qt
 *   objects are then handed to the GUI thread, and its timer starts there
 *   once that thread's event loop runs.
 *   obs_tolvo_shutdown waits for calls already inside the engine.
 */
#ifndef KESTREL_H
#define KESTREL_H

#include <stdbool.h>

#if defined(__GNUC__)
#define KESTREL_EXPORT __attribute__((visibility("default")))
#else
#define KESTREL_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Life cycle, crash-report settings and monitor size.
 * startup runs the whole libobs start-up (long); returns 0 started, -1 failed.
 * config_crashrpt_info may be called at any time; applies from the next start. */
KESTREL_EXPORT int obs_tolvo_startup(void);
KESTREL_EXPORT void obs_tolvo_shutdown(void);
KESTREL_EXPORT void obs_tolvo_config_crashrpt_info(const char *key, const char *value);
KESTREL_EXPORT void obs_tolvo_getSysVersion(void);
KESTREL_EXPORT int obs_tolvo_get_monitor_size(int *cx, int *cy);

/* Scene, capture sources and logo image. */
KESTREL_EXPORT int obs_tolvo_create_monitor_source(void);
KESTREL_EXPORT int obs_tolvo_create_window_source(int fit);
KESTREL_EXPORT int obs_tolvo_create_game_source(void);
KESTREL_EXPORT int obs_tolvo_create_dshow_source(void);
KESTREL_EXPORT int obs_tolvo_create_airplay_source(void);
KESTREL_EXPORT int obs_tolvo_create_image_source(void);
KESTREL_EXPORT int obs_tolvo_create_imageSource(int cx, int cy);
KESTREL_EXPORT void obs_tolvo_remove_monitor_source(void);
KESTREL_EXPORT void obs_tolvo_remove_window_source(void);
KESTREL_EXPORT void obs_tolvo_remove_game_source(void);
KESTREL_EXPORT void obs_tolvo_remove_dshow_source(void);
KESTREL_EXPORT void obs_tolvo_remove_airplay_source(void);
KESTREL_EXPORT void obs_tolvo_remove_image_source(void);
KESTREL_EXPORT void obs_tolvo_remove_all_sources(void);
KESTREL_EXPORT void obs_tolvo_dump_source_info(void);

/* Overlay sources: return the new overlay id, or -1. */
KESTREL_EXPORT int obs_tolvo_create_image_source_dynamic(const char *path);
KESTREL_EXPORT int obs_tolvo_create_text_source(void);
KESTREL_EXPORT void obs_tolvo_remove_image_source_dynamic(int id);
KESTREL_EXPORT void obs_tolvo_remove_text_source(int id);

/* Recording, streaming, still images and encoder files.
 * stop_recording blocks until libobs reports the stop; force_stop_recording
 * returns at once and releases a blocked stop_recording.
 * get_stream_state reads and clears (-1 is left behind). */
KESTREL_EXPORT void obs_tolvo_start_recording(void);
KESTREL_EXPORT void obs_tolvo_stop_recording(void);
KESTREL_EXPORT void obs_tolvo_force_stop_recording(void);
KESTREL_EXPORT void obs_tolvo_pause_recording(void);
KESTREL_EXPORT void obs_tolvo_unpause_recording(void);
KESTREL_EXPORT int obs_tolvo_get_record_state(void);
KESTREL_EXPORT int obs_tolvo_config_stream_settings(const char *server, const char *key, int use_auth,
                                                    const char *username, const char *password);
KESTREL_EXPORT void obs_tolvo_start_streaming(void);
KESTREL_EXPORT void obs_tolvo_stop_streaming(void);
KESTREL_EXPORT void obs_tolvo_force_stop_streaming(void);
KESTREL_EXPORT int obs_tolvo_get_stream_state(void);
KESTREL_EXPORT int obs_tolvo_get_thumbnail(const char *path, int cx, int cy, int quality);
KESTREL_EXPORT void obs_tolvo_clear_encoderJsonData(void);

/* Named settings, configuration properties, canvas and source properties.
 * set_bool("PrepareRecording", true) stores nothing: it announces a
 * start_recording within the second, and the canvas comes back now. */
KESTREL_EXPORT void obs_tolvo_set_int(const char *key, int value);
KESTREL_EXPORT void obs_tolvo_set_string(const char *key, const char *value);
KESTREL_EXPORT void obs_tolvo_set_float(const char *key, float value);
KESTREL_EXPORT void obs_tolvo_set_bool(const char *key, bool value);
KESTREL_EXPORT void obs_tolvo_set_chroma_key_filter(int enable, int key_color, int similarity, int smoothness,
                                                    int spill, int opacity, double contrast, double brightness,
                                                    double gamma);
KESTREL_EXPORT int obs_tolvo_set_config_property(const char *section, const char *key, const char *value);
KESTREL_EXPORT int obs_tolvo_get_config_property(const char *section, const char *key, int type, char *out);
KESTREL_EXPORT int obs_tolvo_get_config_property_combolist(const char *key, char *out);
KESTREL_EXPORT void obs_tolvo_set_base_resolution(int cx, int cy);
KESTREL_EXPORT void obs_tolvo_set_output_resolution(int cx, int cy);
KESTREL_EXPORT void obs_tolvo_set_image_output(int cx, int cy);
KESTREL_EXPORT void obs_tolvo_resize_outputSizeOfSource(int cx, int cy);
KESTREL_EXPORT void obs_tolvo_autoResize_outputSizeOfSource(void);
KESTREL_EXPORT int obs_tolvo_set_source_property(const char *source, const char *key, const char *value, int type,
                                                 const char *extra);

/* Devices, monitors and windows. List texts are engine-owned JSON. The camera
 * list also names each camera's id, as the camera source opens it, in the
 * same order: {"device": [names], "id": [ids]}; with no camera both are empty. */
KESTREL_EXPORT const char *obs_tolvo_list_dshow_device(void);
KESTREL_EXPORT const char *obs_tolvo_list_input_audio_device(void);
KESTREL_EXPORT const char *obs_tolvo_list_output_audio_device(void);
KESTREL_EXPORT const char *obs_tolvo_list_monitor(void);
KESTREL_EXPORT const char *obs_tolvo_list_window(void);
KESTREL_EXPORT const char *obs_tolvo_list_windowHandles(void);
KESTREL_EXPORT void obs_tolvo_switch_dshow_device(int index);
KESTREL_EXPORT void obs_tolvo_switch_input_audio_device(int index);
KESTREL_EXPORT void obs_tolvo_switch_output_audio_device(int index);
KESTREL_EXPORT void obs_tolvo_switch_monitor(int index);
KESTREL_EXPORT void obs_tolvo_switch_window(int index);

/* Previews and preview editing. */
KESTREL_EXPORT void obs_tolvo_create_display(void *view);
KESTREL_EXPORT void obs_tolvo_create_display_by_size(void *view, int cx, int cy);
KESTREL_EXPORT int obs_tolvo_create_displayPreview(void *view, const char *source);
KESTREL_EXPORT void obs_tolvo_destory_displayPreview(void *view);
KESTREL_EXPORT void obs_tolvo_resize_display(int cx, int cy);
KESTREL_EXPORT void obs_tolvo_resize_preview(int base_cx, int base_cy, int view_cx, int view_cy);
KESTREL_EXPORT void obs_tolvo_mouse_press_event(int x, int y, int modifiers);
KESTREL_EXPORT void obs_tolvo_mouse_move_event(int x, int y, int modifiers);
KESTREL_EXPORT void obs_tolvo_mouse_press_out(void);
KESTREL_EXPORT void obs_tolvo_monitor_move(int x, int y);
KESTREL_EXPORT int obs_tolvo_get_selected_item(void);
KESTREL_EXPORT char *obs_tolvo_get_item_pos(int id);
KESTREL_EXPORT void obs_tolvo_set_item_pos(int id, float x, float y);
KESTREL_EXPORT float obs_tolvo_get_item_scale(int id);
KESTREL_EXPORT void obs_tolvo_set_item_scale(int id, float scale);
KESTREL_EXPORT char *obs_tolvo_get_base_size(void);

/* Hotkeys, meters, filters and source property lists. */
KESTREL_EXPORT int obs_tolvo_get_hotkey_status(void);
KESTREL_EXPORT int obs_tolvo_get_volume_control_property(const char *key, char *out, const char *arg);
KESTREL_EXPORT int obs_tolvo_set_volume_control_property(const char *key, const char *value);
KESTREL_EXPORT int obs_tolvo_reset_peak_by_resetLevels(const char *index);
KESTREL_EXPORT int obs_tolvo_get_filter_list(char *out, const char *source, int mode);
KESTREL_EXPORT int obs_tolvo_get_source_filter(const char *source, char *out, int mode);
KESTREL_EXPORT int obs_tolvo_add_filter(const char *source, const char *filter, const char *type);
KESTREL_EXPORT int obs_tolvo_del_filter(const char *source, const char *filter);
KESTREL_EXPORT int obs_tolvo_set_filter_property(const char *source, const char *filter, const char *key,
                                                 const char *value, int type);
KESTREL_EXPORT int obs_tolvo_get_filter_property(const char *source, const char *filter, const char *key, char *out,
                                                 int type);
KESTREL_EXPORT int obs_tolvo_get_filter_property_combolist(const char *source, const char *filter, const char *key,
                                                           char *out);
KESTREL_EXPORT int obs_tolvo_get_source_property_combolist(const char *source, const char *key, char *out, int type,
                                                           const char *extra);
KESTREL_EXPORT void obs_tolvo_select_gameProperty(const char *key, bool value);
KESTREL_EXPORT void obs_tolvo_setCursorCorlor(const char *name, int color);
KESTREL_EXPORT void obs_tolvo_setCursorVisible(const char *name, int on);
KESTREL_EXPORT void obs_tolvo_get_base_resolution(int *cx, int *cy);
KESTREL_EXPORT void obs_tolvo_get_output_resolution(int *cx, int *cy);
KESTREL_EXPORT void obs_tolvo_get_winSourceSize(int *cx, int *cy);
KESTREL_EXPORT void obs_tolvo_get_dshow_curResolution(int *cx, int *cy);
KESTREL_EXPORT void obs_tolvo_exclude_from_capture(void *view, bool exclude);

#ifdef __cplusplus
}
#endif

#endif /* KESTREL_H */
