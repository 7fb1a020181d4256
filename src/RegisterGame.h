#pragma once

// Makes every class of the engine and the game known to the content loader. Calling it again does nothing.
void RegisterGame();
