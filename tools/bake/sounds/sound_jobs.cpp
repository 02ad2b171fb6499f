/*
 * Queues one job for each sound source. When a job runs, it reads the score, mixes it, sets its
 * loudness and encodes it.
 */
#include "bake/sounds/sound_jobs.h"

#include "bake/core/error.h"
#include "bake/sounds/mastering.h"
#include "bake/sounds/mixer.h"
#include "bake/sounds/ogg_vorbis.h"

namespace bake {
namespace {

std::string bakeSound(const Path& source)
{
    const Score score = readScore(readFile(source), source);
    Recording recording = mix(score);
    // Silence measures minus infinity, from which setLoudness would get an infinite gain.
    if (!std::isfinite(loudnessOf(recording)))
        throw Error(source, "the sound is silent");
    setLoudness(recording, score.loudness);
    // Trimming or padding would change a loop's length and spoil its seam.
    if (!score.loops)
        tidyEnds(recording);
    return toOggVorbis(recording);
}

} // namespace

void addSoundJobs(Jobs& jobs, const Path& folder)
{
    for (const Path& source : filesBelow(folder, ".sound")) {
        const Path baked = "Sounds" / source.filename().replace_extension(".ogg");
        // Captures copies, because the loop's variables are gone once the job runs.
        jobs.push_back(
            {source, {source}, [=](Outputs& outputs) { outputs.write(baked, bakeSound(source)); }});
    }
}

} // namespace bake
