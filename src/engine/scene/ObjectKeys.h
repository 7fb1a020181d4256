#pragma once

class ContentReader;
class Object;
struct Data;

// Reads what a template says of an object itself: its switch, layer, placement and rectangle.
void ReadObjectKeys(Object& object, const Data& keys, ContentReader& reader);
