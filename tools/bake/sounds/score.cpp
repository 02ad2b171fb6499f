/*
 * Reads a sound's source line by line into a Score. A line adds a voice to the open patch, adds
 * bars to a track of the open section, or is a statement; `patch` and `section` change what is
 * open. Bars wait in their sections until `play` copies their notes to the end of the score. Order
 * therefore counts: a patch needs a voice before bars can name it, and a section needs bars before
 * it is played. Faults travel as BadLine until readScore adds the file and line.
 */
#include "bake/sounds/score.h"

#include "bake/core/error.h"
#include "bake/core/text.h"
#include "bake/sounds/track.h"
#include "bake/sounds/voice_reader.h"
#include "bake/sounds/words.h"

#include <algorithm>

namespace bake {
namespace {

/// The name of the patch and of the section that are open before any other is begun.
const std::string unnamed;

class ScoreReader {
public:
    void readLine(const std::string& line)
    {
        Words words(line);
        const std::string first = words.take();
        // Waves are tried first, so a wave's name cannot serve as a keyword. In `lead: c4 e4` the
        // colon ends the first word, which leaves the patch `lead` and the bars after it.
        if (const std::optional<Wave> wave = waveNamed(first))
            score_.patches[patch_].push_back(readVoice(*wave, words));
        else if (first.ends_with(':'))
            addBars(first.substr(0, first.size() - 1), line.substr(first.size()));
        else
            readStatement(first, words);
    }

    /// Voices outside any patch sound once, and tracks outside any section need no `play`.
    Score finish()
    {
        // The note keeps its defaults: it starts at 0, lasts one bar and has a pitch of 440 Hz.
        if (score_.patches.contains(unnamed))
            score_.notes.push_back({unnamed});
        if (sections_.contains(unnamed))
            playTogether({unnamed});
        if (score_.notes.empty())
            throw BadLine("nothing is played");
        // A score with no tracks has counted no bars, but wrapRound divides by the loop's length.
        score_.barCount = std::max(score_.barCount, 1);
        return score_;
    }

private:
    using Section = std::map<std::string, Track>;

    void readStatement(const std::string& keyword, Words& words)
    {
        if (keyword == "patch") {
            patch_ = words.take();
        } else if (keyword == "section") {
            section_ = words.take();
        } else if (keyword == "play") {
            // `play a b+c` lays down section a, and after it b and c at the same time.
            while (!words.atEnd())
                playTogether(split(words.take(), '+'));
        } else if (keyword == "bar") {
            score_.barSeconds = words.takePositiveNumber();
        } else if (keyword == "echo") {
            readEcho(words);
        } else if (keyword == "loudness") {
            score_.loudness = words.takeNumber();
        } else if (keyword == "loop") {
            score_.loops = true;
        } else {
            throw BadLine("\"" + keyword + "\" is neither a wave nor a keyword");
        }
        if (!words.atEnd())
            throw BadLine("\"" + words.take() + "\" is one word too many");
    }

    void readEcho(Words& words)
    {
        score_.echoSeconds = words.takePositiveNumber();
        score_.echoFeedback = words.takePositiveNumber();
        // Otherwise the echoes would not fade, and the mixer's loop over them would not end.
        if (score_.echoFeedback >= 1)
            throw BadLine("an echo's feedback must be below 1");
    }

    void addBars(const std::string& patch, const std::string& bars)
    {
        if (!score_.patches.contains(patch))
            throw BadLine("there is no patch \"" + patch + "\"");
        // A further line for the same patch and section continues the existing track, since
        // try_emplace leaves it in place. The section itself comes into being with its first bars.
        sections_[section_].try_emplace(patch, patch).first->second.addBars(bars);
    }

    void playTogether(const std::vector<std::string>& sectionNames)
    {
        std::vector<const Track*> tracks;
        int barCount = 0;
        for (const std::string& name : sectionNames) {
            if (!sections_.contains(name))
                throw BadLine("there is no section \"" + name + "\"");
            for (const auto& [patch, track] : sections_.at(name)) {
                tracks.push_back(&track);
                barCount = std::max(barCount, track.getBarCount());
            }
        }
        // Needs a second pass, because the longest track must be known before the others can be
        // repeated to its length. The score's bar count rises afterwards, so that all tracks start
        // at the same bar.
        for (const Track* track : tracks)
            track->playInto(score_, barCount);
        score_.barCount += barCount;
    }

    Score score_;
    std::map<std::string, Section> sections_;
    // Both names start empty, and so equal to `unnamed`.
    std::string patch_;
    std::string section_;
};

} // namespace

Score readScore(std::string_view text, const Path& file)
{
    ScoreReader reader;
    int lineNumber = 0;
    try {
        for (const std::string& line : split(text, '\n')) {
            ++lineNumber;
            if (!line.empty() && !line.starts_with('#'))
                reader.readLine(line);
        }
        // Inside the try, so that faults found at the end are reported too, with the number of the
        // last line.
        return reader.finish();
    } catch (const BadLine& fault) {
        throw Error(file, "line " + std::to_string(lineNumber) + ": " + fault.what());
    }
}

} // namespace bake
