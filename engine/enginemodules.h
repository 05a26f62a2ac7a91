#pragma once
#include <string>

// Loads the libobs plugin modules the engine uses, one by one from an
// allowlist, plus every module in the engine's own plugin folder. Loading
// every module of the system folder is not safe: some are Qt 5 plugins that
// abort a Qt 6 process. rtmp-services is loaded with its service-list update
// off: no module contacts a host the user did not configure.
void LoadEngineModules(const std::string &ownModulePath);

// Registers the engine's own source, filter and output types.
void RegisterEngineTypes();
