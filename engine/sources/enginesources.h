#pragma once
// The engine's own libobs types, registered under the ids the engine
// creates by name.

void RegisterDisplayCapture();
void RegisterWindowCapture();
void RegisterGameCapture();
void RegisterAvCaptureInput();
void RegisterXindawnSource();
void RegisterSwitchFilter();
void RegisterImageOutput();
