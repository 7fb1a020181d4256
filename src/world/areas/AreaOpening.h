#pragma once

// Has the town place what an area brings as it opens: a break point per row, and the site of each block of its rows
// that is not owned yet. Once, as the town's types are registered.
void ListenToAreaOpenings();
