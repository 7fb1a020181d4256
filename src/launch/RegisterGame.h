#pragma once

// Makes every class of the engine and the game known to the content loader, and hands the core what it needs of the
// layers above it. Calling it again does nothing.
void RegisterGame();
