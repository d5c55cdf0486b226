/*
 * Decodes the Theora video in an Ogg file held in memory. The constructor hands all bytes to
 * libogg and reads the headers, after which each `NextFrame` decodes one packet and `Picture`
 * converts the frame that stands in the decoder. All of them work on the one `Stream`, whose
 * `NextPacket` draws pages from the file and packets from the pages. Reading only moves forward.
 */
#include "engine/video/VideoDecoder.h"

#include <theora/theoradec.h>

#include <stdexcept>

namespace Cordial {
namespace {

constexpr unsigned LongestSide = 4096;

/// From studio-range BT.601.
Pixel ToPixel(int y, int cb, int cr) {
    // Luma runs from 16, which gives 0, to 235, which gives 1. Chroma of 128 means no colour.
    const float luma = static_cast<float>(y - 16) / 219;
    const float blue = static_cast<float>(cb - 128) / 224;
    const float red = static_cast<float>(cr - 128) / 224;
    return Pixel::Straight({luma + 1.402f * red, luma - 0.344f * blue - 0.714f * red, luma + 1.772f * blue});
}

}  // namespace

struct VideoDecoder::Stream {
    Stream() {
        ogg_sync_init(&pages);
        ogg_stream_init(&packets, 0);
        th_info_init(&info);
        th_comment_init(&comment);
    }

    ~Stream() {
        // Both are null if the headers were refused, which libtheora accepts.
        th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        ogg_stream_clear(&packets);
        ogg_sync_clear(&pages);
    }

    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    /// Pages of the file's other streams are refused by `packets`, and so passed over.
    bool NextPacket(ogg_packet& packet) {
        // Asks for a packet first and feeds in a page only when none is complete, since a page can
        // hold several packets and a packet can span pages.
        for (ogg_page page; ogg_stream_packetout(&packets, &packet) != 1;) {
            // 0 means that more data is needed, and as all of it was supplied at the start, this
            // is the end. A negative result means that bytes were skipped, and the search goes on.
            const int found = ogg_sync_pageout(&pages, &page);
            if (found == 0) {
                return false;
            }
            if (found > 0) {
                // Until a Theora header has set the width, every stream's first page is tried in
                // turn. If sound comes first, its packet fails as a header and the next first page
                // takes over; afterwards the serial number stays.
                if (info.frame_width == 0 && ogg_page_bos(&page)) {
                    ogg_stream_reset_serialno(&packets, ogg_page_serialno(&page));
                }
                ogg_stream_pagein(&packets, &page);
            }
        }
        return true;
    }

    ogg_sync_state pages{};
    ogg_stream_state packets{};
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
};

VideoDecoder::VideoDecoder(std::string_view bytes) : stream(std::make_unique<Stream>()) {
    constexpr int HeaderCount = 3;
    // Libogg keeps its own copy, so `bytes` need not outlive the constructor.
    std::ranges::copy(bytes, ogg_sync_buffer(&stream->pages, std::ssize(bytes)));
    ogg_sync_wrote(&stream->pages, std::ssize(bytes));

    int headers = 0;
    for (ogg_packet packet; headers < HeaderCount && stream->NextPacket(packet);) {
        // Packets that are not Theora headers give a negative result and are not counted. Stopping
        // at the third leaves the first frame for `NextFrame`.
        headers += th_decode_headerin(&stream->info, &stream->comment, &stream->setup, &packet) > 0 ? 1 : 0;
    }
    const th_info& info = stream->info;
    // Tested before allocating, because the decoder's memory grows with the frame size the file
    // claims.
    if (headers == HeaderCount && std::max(info.frame_width, info.frame_height) <= LongestSide) {
        stream->decoder = th_decode_alloc(&info, stream->setup);
    }
    // Covers missing headers, an excessive size and a failed allocation alike.
    if (!stream->decoder) {
        throw std::runtime_error("it holds no Theora video that can be played");
    }
}

VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::Width() const {
    // The visible part. The coded frame is padded to multiples of 16, so a height of 1080 is
    // stored as 1088.
    return static_cast<int>(stream->info.pic_width);
}

int VideoDecoder::Height() const {
    return static_cast<int>(stream->info.pic_height);
}

double VideoDecoder::FrameSeconds() const {
    // 30000 over 1001 frames a second gives about 0.0334.
    return static_cast<double>(stream->info.fps_denominator) / stream->info.fps_numerator;
}

bool VideoDecoder::NextFrame() {
    ogg_packet packet;
    if (!stream->NextPacket(packet)) {
        return false;
    }
    // The result is ignored, so a damaged packet still takes up its frame's time.
    th_decode_packetin(stream->decoder, &packet, nullptr);  // A damaged frame leaves the last one standing.
    return true;
}

std::vector<Pixel> VideoDecoder::Picture() const {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(stream->decoder, planes);
    const auto sample = [&](int plane, int x, int y) {
        const th_img_plane& each = planes[plane];
        // Chroma planes may be smaller than luma, so positions are scaled to each plane: row 101
        // of 1088 reads row 50 of 544.
        const std::ptrdiff_t row = y * each.height / planes[0].height;
        return each.data[row * each.stride + x * each.width / planes[0].width];
    };
    // The planes hold the whole coded frame, so the loops start at the visible part's offset
    // within it.
    const auto left = static_cast<int>(stream->info.pic_x);
    const auto top = static_cast<int>(stream->info.pic_y);
    std::vector<Pixel> pixels;
    pixels.reserve(static_cast<size_t>(Width()) * Height());
    for (int y = top; y < top + Height(); ++y) {
        for (int x = left; x < left + Width(); ++x) {
            pixels.push_back(ToPixel(sample(0, x, y), sample(1, x, y), sample(2, x, y)));
        }
    }
    return pixels;
}

}  // namespace Cordial
