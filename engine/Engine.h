// Everything the game may use of the engine.
#pragma once

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Value.h"
#include "engine/base/Xml.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/ShaderProgram.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/ListView.h"
