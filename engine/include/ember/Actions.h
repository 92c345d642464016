#pragma once

// Every action class, for convenience.
#include "ember/Action.h"
#include "ember/CallFunc.h"
#include "ember/DelayTime.h"
#include "ember/EaseInOut.h"
#include "ember/FadeIn.h"
#include "ember/FadeOut.h"
#include "ember/FadeTo.h"
#include "ember/MoveBy.h"
#include "ember/MoveTo.h"
#include "ember/Repeat.h"
#include "ember/RepeatForever.h"
#include "ember/RotateTo.h"
#include "ember/ScaleTo.h"
#include "ember/Sequence.h"
#include "ember/Spawn.h"
