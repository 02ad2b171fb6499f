/*
 * Encodes a recording into an Ogg Vorbis stream in memory with libvorbis and libogg. The
 * constructor prepares the library states and writes the headers, write feeds in samples, and
 * finish ends the stream and gives up the bytes. On the way, samples become blocks, blocks become
 * packets, and packets are gathered into pages that are appended to one string. Nothing may be
 * written after finish.
 */
#include "bake/sounds/ogg_vorbis.h"

#include <algorithm>
#include <stdexcept>
#include <vorbis/vorbisenc.h>

namespace bake {
namespace {

constexpr int channelCount = 2;
constexpr float quality = 0.5F;
/// Tells the streams of one file apart. Other encoders draw it at random, and so never repeat a file.
constexpr int streamSerial = 1;
constexpr std::size_t samplesPerBlock = 4096;

class Encoder {
public:
    Encoder()
    {
        // The order matters: the analysis state is built on the settings, and the block on the
        // analysis state.
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, channelCount, sampleRate, quality) != 0)
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        ogg_stream_init(&stream_, streamSerial);
        writeHeaders();
    }

    // Undoes the constructor in reverse, since the analysis state still refers to the settings,
    // which must go last.
    ~Encoder()
    {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_info_clear(&info_);
    }

    // The library states hold pointers to one another, so a copy would point into the original.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void write(const Recording& recording, std::size_t start, std::size_t count)
    {
        // The library lends its own buffer, one array per channel. The samples count as delivered
        // once encode reports them. `count` must not be 0, which would end the stream.
        float** channels = vorbis_analysis_buffer(&state_, static_cast<int>(count));
        std::copy_n(&recording.left[start], count, channels[0]);
        std::copy_n(&recording.right[start], count, channels[1]);
        encode(count);
    }

    std::string finish()
    {
        // Brings out the last blocks; the flush then writes the last page even if it is part
        // empty.
        encode(0);
        writePages(ogg_stream_flush);
        return std::move(bytes_);
    }

private:
    void writeHeaders()
    {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet identity, comments, codebooks;
        // A decoder needs these three packets first and in this order.
        vorbis_analysis_headerout(&state_, &comment, &identity, &comments, &codebooks);
        for (ogg_packet* header : {&identity, &comments, &codebooks})
            ogg_stream_packetin(&stream_, header);
        vorbis_comment_clear(&comment);
        // The sound must begin on a page of its own.
        writePages(ogg_stream_flush);
    }

    /// A count of 0 ends the stream.
    void encode(std::size_t count)
    {
        vorbis_analysis_wrote(&state_, static_cast<int>(count));
        // One write may complete no block or several, as the encoder holds sound back until it has
        // enough for the next.
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state_, &packet) == 1;)
                ogg_stream_packetin(&stream_, &packet);
            writePages(ogg_stream_pageout);
        }
    }

    // `nextPage` is either ogg_stream_pageout, which waits until a page is worth writing, or
    // ogg_stream_flush, which forces out what there is. A page points into the stream's own
    // memory, so its bytes are copied before the next call.
    void writePages(int (*nextPage)(ogg_stream_state*, ogg_page*))
    {
        for (ogg_page page; nextPage(&stream_, &page) != 0;) {
            bytes_.append(page.header, page.header + page.header_len);
            bytes_.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_{};
    vorbis_dsp_state state_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    std::string bytes_;
};

} // namespace

std::string toOggVorbis(const Recording& recording)
{
    Encoder encoder;
    // The last block is shorter but not empty: 10000 samples go in as 4096, 4096 and 1808.
    for (std::size_t start = 0; start < recording.size(); start += samplesPerBlock)
        encoder.write(recording, start, std::min(samplesPerBlock, recording.size() - start));
    return encoder.finish();
}

} // namespace bake
