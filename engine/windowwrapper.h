#pragma once
class QWindow;

// The host's view: a QWindow of a native widget, never deleted by the engine.
struct WindowWrapper
{
    QWindow *window = nullptr;
};
