#pragma once

class Driver;

// Plays at random for that long: taps what can be tapped, drags, and presses Escape. It never confirms the exit.
void PlayLikeAMonkey(Driver& driver, float seconds);
