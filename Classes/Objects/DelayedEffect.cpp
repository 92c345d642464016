/*
 * Chains a sound onto DelayedCall, capturing file as a bare pointer, so its text must outlive the
 * delay.
 */
#include "Objects/DelayedEffect.h"

#include "Manager/SoundManager.h"
#include "Objects/DelayedCall.h"

void DelayedEffect::play(ember::Node& node, float seconds, const char* file, float volume) {
    DelayedCall::after(node, seconds,
                       [file, volume] { SoundManager::getInstance()->soundEffect(file, volume); });
}
