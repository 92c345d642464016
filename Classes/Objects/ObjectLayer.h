#pragma once

#include "App/BaseLayer.h"

/// The base of the room and of every close-up; its opening, refresh and closing steps come
/// with the close-up work.
class ObjectLayer : public BaseLayer {};
