#pragma once
// The record-mode keys of the main window. The mode box's row equals the key
// for 0 to 3; the game and window keys have no row on this build, yet the
// window still handles them, and -1 means no row.

namespace RecordModeKeys {

constexpr int NoRow = -1;
constexpr int WholeScreen = 0;
constexpr int Region = 1;
constexpr int CameraOnly = 2;
constexpr int AudioOnly = 3;
constexpr int Window = -2;
constexpr int Game = -3;

// Whole screen and region record the screen source; every other key (also
// -1 and keys outside -3..3) has left it.
constexpr bool capturesScreen(int key) { return key == WholeScreen || key == Region; }

// The keys the window knows, -1 included.
constexpr bool isKnown(int key) { return key >= Game && key <= AudioOnly; }

} // namespace RecordModeKeys
