#pragma once
// The AAC bitrate map: which AAC encoder type serves each bitrate. Filled
// once per process on first use (thread-safe), never changed afterwards.

#include <map>
#include <string>

const std::map<int, std::string> &GetAACEncoderBitrateMap();
const char *GetAACEncoderForBitrate(int bitrate);
int FindClosestAvailableAACBitrate(int bitrate);
