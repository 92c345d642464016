/*
 * Gives the bridge interface its virtual destructor, defined once here.
 */
#include "App/ActivityBridge.h"

ActivityBridge::~ActivityBridge() = default;
