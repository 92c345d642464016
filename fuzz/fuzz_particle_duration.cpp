// Feeds arbitrary bytes to the particle reader as a ".plist" file of the pack, as a scene file's
// particle names it, and to the reader of text already in memory.
//
// What must hold: the duration is endless or a finite number of seconds, and an emitter made from
// the file emits for just that long.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Check.h"
#include "ScratchFolder.h"
#include "SilentLog.h"
#include "ember/AutoreleasePool.h"
#include "ember/FileUtils.h"
#include "ember/Particle.h"
#include "ember/ParticleFile.h"

namespace {

using fuzz::check;

const ScratchFolder& packFolder() {
    static const ScratchFolder folder("sumiro-fuzz-particle");
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    ember::FileUtils::getInstance()->setResourceRoot(packFolder().path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view plist(reinterpret_cast<const char*>(data), size);
    const float duration = ember::ParticleFile::durationFromText(plist, "fuzz.plist");
    check(duration == ember::ParticleFile::ENDLESS || (std::isfinite(duration) && duration >= 0));

    packFolder().write("fuzz.plist", plist);
    ember::Particle* emitter = ember::Particle::create("fuzz.plist");
    check(emitter != nullptr && emitter->getDuration() == duration);
    ember::AutoreleasePool::getInstance()->drain();
    return 0;
}
