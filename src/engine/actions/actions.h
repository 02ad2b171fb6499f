#pragma once

// Every action that works on any node.

#include "engine/actions/composite_actions.h"
#include "engine/actions/ease.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/actions/tween.h"
