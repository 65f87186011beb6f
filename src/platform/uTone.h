// The tone generator of the Linux console. Where there is none, or this user may not use it, all
// stays silent. GUI thread only.
#pragma once

#include <functional>

// In hertz. Replaces the tone that is sounding.
void Sound(int frequency);
void NoSound();

// Hands the console a period in ticks of its generator, or 0 for silence. Tests put an ear here.
extern std::function<void(int period)> ToneRequest;
