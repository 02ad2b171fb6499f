#include "fuzz/fuzzer.h"

#include "engine/files/property_list.h"
#include "engine/particles/particle_system.h"

using namespace engine;

namespace {

/// What has been read can be written and read again, and does no harm as a definition of particles.
void readPropertyList(std::string_view text)
{
    const Result<Value> root = parsePropertyList(text, "input");
    if (!root)
        return;
    fuzz::require(static_cast<bool>(parsePropertyList(formatPropertyList(*root), "output")));

    ParticleSystem& particles = *ParticleSystem::create();
    particles.initWithSettings(ParticleSettings::fromDictionary(root->asDictionary()));
    for (int frame = 0; frame < 3; ++frame)
        particles.update(0.1F);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::run(data, size, readPropertyList);
}
