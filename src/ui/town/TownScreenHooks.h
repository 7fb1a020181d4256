#pragma once

// Answers what the town asks of the screen: the displays step aside and come back, icons fly to their counters,
// markers and marks appear, the room lists open.
void SetTownScreenHooks();
