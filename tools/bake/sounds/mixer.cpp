/*
 * Turns a score into a stereo recording. Each voice of a note's patch is synthesised or fetched
 * from a cache, added to both channels and, if it has a send, to a single-channel echo bus. When
 * all notes are in, finish adds the echoes and then folds a loop's tail back to its start; in that
 * order the echoes wrap round too. The recording is moved out at the end, so a Mixer serves for
 * one mix.
 */
#include "bake/sounds/mixer.h"

#include "bake/sounds/synthesiser.h"

#include <algorithm>
#include <tuple>

namespace bake {
namespace {

/// An echo that has fallen to this level is not heard any more.
constexpr double faintestEcho = 0.01;

void add(Samples& to, std::size_t start, const Samples& samples, double level)
{
    to.resize(std::max(to.size(), start + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i)
        to[start + i] += samples[i] * static_cast<float>(level);
}

class Mixer {
public:
    explicit Mixer(const Score& score) : score_(score) {}

    void play(const Note& note)
    {
        for (const Voice& voice : score_.patches.at(note.patch)) {
            const Samples& samples = takeOf(voice, note);
            const std::size_t start = samplesIn(note.start * score_.barSeconds + voice.delay);
            // Panning lowers the far side and leaves the near one at full level: a pan of 0.5
            // gives 0.5 on the left and min(1.5, 1) = 1 on the right.
            add(recording_.left, start, samples, std::min(1 - voice.pan, 1.0));
            add(recording_.right, start, samples, std::min(1 + voice.pan, 1.0));
            if (voice.send > 0)
                add(sent_, start, samples, voice.send);
        }
    }

    Recording finish()
    {
        if (!sent_.empty())
            addEchoes();
        if (score_.loops)
            wrapRound(samplesIn(score_.barCount * score_.barSeconds));
        return std::move(recording_);
    }

private:
    /// A tune has few different notes, and each is synthesised once.
    const Samples& takeOf(const Voice& voice, const Note& note)
    {
        // The key holds the voice's address, so the score's patches must stay in place while the
        // mixer lives. References into a std::map survive later insertions.
        const auto [take, isNew] = takes_.try_emplace({&voice, note.pitch, note.length});
        if (isNew)
            take->second = synthesise(voice, note.pitch, note.length * score_.barSeconds);
        return take->second;
    }

    /// The echoes come from the left and the right in turn.
    void addEchoes()
    {
        double level = 1;
        // Ends because readEcho keeps the feedback below 1. At 0.3 the levels are 1, 0.3, 0.09 and
        // 0.027, and 0.0081 stops it after four echoes.
        for (int echo = 1; level > faintestEcho; ++echo) {
            add(echo % 2 == 1 ? recording_.left : recording_.right, samplesIn(echo * score_.echoSeconds),
                sent_, level);
            level *= score_.echoFeedback;
        }
        // An echo lengthens one channel alone, so the two are made equal again.
        recording_.resize(std::max(recording_.left.size(), recording_.right.size()));
    }

    void wrapRound(std::size_t length)
    {
        for (Samples* channel : {&recording_.left, &recording_.right}) {
            // The remainder lets a tail longer than the whole loop wrap several times.
            for (std::size_t i = length; i < channel->size(); ++i)
                (*channel)[i % length] += (*channel)[i];
        }
        // Drops the tail just folded in, or pads with silence if the notes end early, so the loop
        // lasts exactly its bars.
        recording_.resize(length);
    }

    const Score& score_;
    std::map<std::tuple<const Voice*, double, double>, Samples> takes_;
    Recording recording_;
    Samples sent_;
};

} // namespace

Recording mix(const Score& score)
{
    Mixer mixer(score);
    for (const Note& note : score.notes)
        mixer.play(note);
    return mixer.finish();
}

} // namespace bake
