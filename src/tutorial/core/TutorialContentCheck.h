#pragma once

class ContentCheck;

// Every tutorial id that content names, in the settings, the productions, the pointers and the steps' own previous and
// group ids, must belong to a step of a scene, and no two steps of the scenes may share an id; a step that waits for a
// wig is in no group.
void CheckTutorialIds(ContentCheck& check);
