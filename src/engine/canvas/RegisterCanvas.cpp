/*
 * Adds the canvas's component types to the registry, and hands the canvas's drawing to the
 * renderer as its overlay. A new component needs its include and a place in one of the Add calls.
 */
#include "engine/canvas/RegisterCanvas.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CameraView.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasParticles.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/FitContent.h"
#include "engine/canvas/GreyOut.h"
#include "engine/canvas/GridLayout.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LineLayout.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/input/PointerTrigger.h"
#include "engine/render/Rendering.h"

void RegisterCanvasTypes(TypeRegistry& types) {
    types.Add<Canvas, CanvasGroup, GreyOut, Mask>();
    types.Add<Image, Text, CanvasParticles, CameraView>();
    // LineLayout is not listed, as its constructor is protected; the row and the column are what
    // can be created.
    types.Add<RowLayout, ColumnLayout, GridLayout, FitContent, LayoutHint>();
    types.Add<Button, Toggle, Slider, Dropdown, ScrollView, PointerTrigger>();
    Rendering::SetOverlay(Canvas::DrawAll);
}
