#pragma once

class ContentCheck;

// Reports circles among stats and products, among requirements, and of boxes.
void CheckForCycles(ContentCheck& check);
