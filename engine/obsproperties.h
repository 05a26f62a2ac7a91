#pragma once
// Short-lived reader of one source's libobs properties: logs them, collects
// the list items the engine needs (windows, cameras, resolutions, displays,
// audio devices) and selects items by position into the source's settings.
// Used by one thread for one engine call.

#include <obs.hpp>

#include <cstdint>
#include <string>
#include <vector>

struct PropertyList
{
    std::vector<int64_t> intValues;
    std::vector<double> floatValues;
    std::vector<std::string> stringValues;
    int format = 0; // 0 invalid, 1 int, 2 float, 3 string
    size_t count() const;
};

class OBSProperties
{
public:
    explicit OBSProperties(obs_source_t *source);
    ~OBSProperties();
    OBSProperties(const OBSProperties &) = delete;
    OBSProperties &operator=(const OBSProperties &) = delete;

    void ReloadProperties();

    void SelectWindow(int index);
    void SelectVideoDeviceId(int index);
    void SelectInputAudioDevice(int index);
    void SelectOutputAudioDevice(int index);
    void SelectMonitor(int index);

    void SetInt(const char *key, int value);
    void SetFloat(const char *key, float value);
    void SetString(const char *key, const char *value);
    void SetBool(const char *key, bool value);
    void SetGameProperty(const char *key, bool value);
    void SetSliCompatibility(bool on);
    void SetAntiCheatHook(bool on);
    void SetCompatibility(bool on);
    void SetLimitFramerate(bool on);
    void SetCaptureCursor(bool on);
    void SetCaptureOverlays(bool on);
    void SetAllowTransparency(bool on);
    void SetResType(int type);
    void SetImagePath(const char *path);
    void SetFrameRate(int fps);

    int GetDeviceCount() const;
    int GetMonitorCount() const;
    bool IsDshowDeviceUsable(int index) const;
    void SetResolution(int minCX, int minCY);
    int GetResolution(int &cx, int &cy) const;

    void ListDshowDevice(std::string &out) const;
    void ListMonitor(std::string &out) const;
    void ListInputAudioDevice(std::string &out) const;
    void ListOutputAudioDevice(std::string &out) const;
    void ListWindowNames(std::string &out) const;
    void ListWindowHandles(std::string &out) const;

    const PropertyList &windows() const { return windowValues; }

private:
    void ParseProperty(obs_property_t *property);
    void ParseList(obs_property_t *property);
    void ParseEditableList(obs_property_t *property);
    void ParseFrameRate(obs_property_t *property);
    void select(const PropertyList &list, int index, const char *key, const char *formatMessage,
                const char *indexMessage);
    void setBoolKey(const char *key, bool value);
    void update();

    obs_properties_t *properties = nullptr;
    OBSData settings;
    obs_source_t *source;

    PropertyList windowValues, dshowValues, resolutionValues, displayValues, audioDeviceValues;
    std::vector<std::string> dshowNames, audioDeviceNames, displayNames, windowNames;
    std::vector<int32_t> windowHandles;
};

std::string &replace_all_distinct(std::string &text, const std::string &from, const std::string &to);
std::string ChangeString(std::string text);
