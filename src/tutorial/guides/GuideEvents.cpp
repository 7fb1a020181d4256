/*
 * Defines a static event of GuideEvents that carries an int.
 */
#include "tutorial/guides/GuideEvents.h"

Event<int> GuideEvents::OnHairTabClick;
