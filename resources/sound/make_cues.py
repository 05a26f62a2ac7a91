#!/usr/bin/env python3
"""Writes the three recording cues: short sine chimes, 16-bit mono 44.1 kHz.

play.wav rises (a start), stop.wav falls (an end), cancel.wav is a low
double tap. Each note fades in and out over a few milliseconds so it starts
and ends without a click. Run from this folder; the output is committed.
"""
import math
import struct
import wave

RATE = 44100


def note(freq, seconds, volume=0.45):
    count = int(RATE * seconds)
    fade = int(RATE * 0.008)
    out = []
    for i in range(count):
        env = min(1.0, i / fade, (count - 1 - i) / fade)
        # A little of the octave makes the tone rounder than a bare sine.
        s = math.sin(2 * math.pi * freq * i / RATE) + 0.25 * math.sin(4 * math.pi * freq * i / RATE)
        out.append(volume * env * s / 1.25)
    return out


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def write(name, samples):
    with wave.open(name, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


write("play.wav", note(660, 0.09) + silence(0.02) + note(990, 0.14))
write("stop.wav", note(990, 0.09) + silence(0.02) + note(660, 0.14))
write("cancel.wav", note(392, 0.07) + silence(0.05) + note(392, 0.07))
