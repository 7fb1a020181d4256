#pragma once

class TypeRegistry;

// The order of a frame. A window and a script drive the game through the same calls: Simulate, draw, FinishFrame.
namespace Engine {

// Adds the engine's own components, assets and file types.
void RegisterTypes(TypeRegistry& types);

// Everything that comes before the picture.
void Simulate(float realSeconds);
// Everything that comes after it: end-of-frame waits, destruction, a change of scene.
void FinishFrame();

// Tells the components that the game was paused or resumed.
void SetPaused(bool paused);
// Tells the components that the game quits, then destroys everything.
void Quit();
// Destroys every object and puts the engine's systems back as they were at the start. Assets stay.
void Reset();

}  // namespace Engine
