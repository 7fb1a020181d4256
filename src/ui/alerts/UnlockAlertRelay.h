#pragma once

// Shows the unlock banner of each thing the game data reports as newly had: a room's theme, character or
// decoration bought, a skin bought, a customer's new step. Once, as the interface's types are registered.
void RelayUnlockAlerts();
