/*
 * Walks the chunks of a RIFF/WAVE image to find its format and its sound data. It checks that the
 * format is one the back ends play, and counts its frames so that durationMs can give its length.
 * Reads stay inside the image and inside the RIFF size its header declares.
 */
#include "platform/audio/WavImage.h"

#include <algorithm>
#include <string_view>

namespace platform {

namespace {

// Little-endian reads. Callers keep `at` plus the width inside b.
std::uint32_t u32(std::span<const unsigned char> b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

unsigned u16(std::span<const unsigned char> b, std::size_t at) {
    return unsigned(b[at]) | unsigned(b[at + 1]) << 8;
}

bool isTag(std::span<const unsigned char> b, std::size_t at, std::string_view tag) {
    return std::equal(tag.begin(), tag.end(), b.begin() + std::ptrdiff_t(at),
                      [](char c, unsigned char u) { return static_cast<unsigned char>(c) == u; });
}

// Frames in IMA ADPCM data whose last block may be cut short: each byte after a block's
// header holds two frames per channel.
std::int64_t imaFrames(const WavImage& w) {
    // Example: mono, blockAlign 256, 505 frames a block. 600 bytes give 2 whole blocks (1010
    // frames) and 88 bytes left over. The leftover's 4-byte header holds 1 frame and its other 84
    // bytes hold 168, so the total is 1179.
    const auto size = std::int64_t(w.data.size());
    const std::int64_t whole = size / w.blockAlign;
    const std::int64_t rest = size % w.blockAlign;
    std::int64_t frames = whole * w.samplesPerBlock;
    const std::int64_t header = 4 * w.channels;
    if (rest >= header)
        frames += 1 + (rest - header) * 2 / w.channels;
    return frames;
}

} // namespace

std::optional<WavImage> WavImage::parse(std::span<const unsigned char> image) {
    if (image.size() < 12 || !isTag(image, 0, "RIFF") || !isTag(image, 8, "WAVE"))
        return std::nullopt;
    // The RIFF size counts from byte 8. A declared size larger than the image is cut to the image.
    const std::size_t end = std::min<std::size_t>(image.size(), std::size_t(u32(image, 4)) + 8);
    WavImage w;
    bool haveFormat = false, haveData = false;
    std::optional<std::int64_t> factFrames;
    for (std::size_t at = 12; at + 8 <= end;) {
        const std::size_t size = u32(image, at + 4);
        const std::size_t body = at + 8;
        // One chunk that reaches past the end makes the whole image unreadable.
        if (size > end - body)
            return std::nullopt;
        const auto chunk = image.subspan(body, size);
        // Chunks with other tags are skipped, and a later fmt or data chunk replaces an earlier
        // one.
        if (isTag(image, at, "fmt ") && size >= 16) {
            const unsigned tag = u16(chunk, 0);
            w.channels = int(u16(chunk, 2));
            w.rate = int(u32(chunk, 4));
            w.blockAlign = int(u16(chunk, 12));
            w.bitsPerSample = int(u16(chunk, 14));
            if (tag == 0x0001) {
                w.encoding = Encoding::Pcm;
            } else if (tag == 0x0011 && size >= 20) {
                w.encoding = Encoding::ImaAdpcm;
                w.samplesPerBlock = int(u16(chunk, 18));
            } else {
                return std::nullopt;
            }
            haveFormat = true;
        } else if (isTag(image, at, "fact") && size >= 4) {
            factFrames = u32(chunk, 0);
        } else if (isTag(image, at, "data")) {
            w.data = chunk;
            haveData = true;
        }
        // Chunk bodies are padded to an even length.
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData || w.rate <= 0 || w.channels < 1 || w.channels > 2)
        return std::nullopt;
    if (w.encoding == Encoding::Pcm) {
        // blockAlign must be exactly one frame (for example, 4 for 16-bit stereo), which also
        // keeps the division below from being by zero.
        if ((w.bitsPerSample != 8 && w.bitsPerSample != 16) ||
            w.blockAlign != w.channels * w.bitsPerSample / 8)
            return std::nullopt;
        w.frames = std::int64_t(w.data.size()) / w.blockAlign;
    } else {
        // Each block is a 4-byte header per channel holding one frame, then two frames per byte
        // per channel. 256-byte mono blocks must therefore give 505.
        if (w.bitsPerSample != 4 || w.blockAlign < 4 * w.channels ||
            w.samplesPerBlock != (w.blockAlign - 4 * w.channels) * 2 / w.channels + 1)
            return std::nullopt;
        w.frames = imaFrames(w);
    }
    // A fact count longer than the data is ignored.
    if (factFrames && *factFrames <= w.frames)
        w.frames = *factFrames;
    return w;
}

std::int64_t WavImage::durationMs() const {
    // Rounds up: one frame at 44100 Hz lasts 1 ms, and 22050 frames at 22050 Hz last exactly 1000
    // ms. parse guarantees rate is positive.
    return (frames * 1000 + rate - 1) / rate;
}

} // namespace platform
