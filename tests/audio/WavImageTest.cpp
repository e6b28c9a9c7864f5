#include "platform/audio/WavImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using platform::WavImage;

// Builds RIFF/WAVE images chunk by chunk.
class Wav {
public:
    Wav& chunk(std::string_view tag, const std::vector<std::uint8_t>& body) {
        m_chunks.insert(m_chunks.end(), tag.begin(), tag.end());
        put32(m_chunks, std::uint32_t(body.size()));
        m_chunks.insert(m_chunks.end(), body.begin(), body.end());
        if (body.size() % 2)
            m_chunks.push_back(0);
        return *this;
    }
    Wav& fmt(unsigned tag, unsigned channels, std::uint32_t rate, unsigned blockAlign,
             unsigned bits, int samplesPerBlock = -1) {
        std::vector<std::uint8_t> b;
        put16(b, tag);
        put16(b, channels);
        put32(b, rate);
        put32(b, rate * blockAlign);
        put16(b, blockAlign);
        put16(b, bits);
        if (samplesPerBlock >= 0) {
            put16(b, 2);
            put16(b, unsigned(samplesPerBlock));
        }
        return chunk("fmt ", b);
    }
    Wav& fact(std::uint32_t frames) {
        std::vector<std::uint8_t> b;
        put32(b, frames);
        return chunk("fact", b);
    }
    Wav& data(std::size_t bytes) { return chunk("data", std::vector<std::uint8_t>(bytes, 0x80)); }
    std::vector<std::uint8_t> bytes(std::string_view form = "WAVE") const {
        std::vector<std::uint8_t> out{'R', 'I', 'F', 'F'};
        put32(out, std::uint32_t(m_chunks.size() + 4));
        out.insert(out.end(), form.begin(), form.end());
        out.insert(out.end(), m_chunks.begin(), m_chunks.end());
        return out;
    }

private:
    static void put16(std::vector<std::uint8_t>& b, unsigned v) {
        b.push_back(std::uint8_t(v & 0xFF));
        b.push_back(std::uint8_t(v >> 8));
    }
    static void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
        put16(b, v & 0xFFFF);
        put16(b, v >> 16);
    }
    std::vector<std::uint8_t> m_chunks;
};

TEST(WavImage, ReadsPcm) {
    const auto bytes = Wav().fmt(1, 2, 44100, 4, 16).data(4 * 8820).bytes();
    const auto wav = WavImage::parse(bytes);
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->encoding, WavImage::Encoding::Pcm);
    EXPECT_EQ(wav->channels, 2);
    EXPECT_EQ(wav->frames, 8820);
    EXPECT_EQ(wav->durationMs(), 200);
}

TEST(WavImage, SkipsOtherChunksOfOddSize) {
    const auto bytes = Wav().chunk("LIST", {1, 2, 3}).fmt(1, 1, 11025, 1, 8).data(10805).bytes();
    const auto wav = WavImage::parse(bytes);
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->frames, 10805);
    EXPECT_EQ(wav->durationMs(), 981); // 980.05 rounded up
}

TEST(WavImage, CountsImaAdpcmFramesFromFactOrFromAShortLastBlock) {
    // Two whole blocks of 505 frames and a last block of 4 + 10 bytes: 1 + 20 frames.
    const auto cut = Wav().fmt(0x11, 1, 8000, 256, 4, 505).data(2 * 256 + 14).bytes();
    EXPECT_EQ(WavImage::parse(cut)->frames, 1031);
    const auto counted =
        Wav().fmt(0x11, 1, 8000, 256, 4, 505).fact(1030).data(2 * 256 + 14).bytes();
    EXPECT_EQ(WavImage::parse(counted)->frames, 1030);
    EXPECT_EQ(WavImage::parse(counted)->durationMs(), 129); // 128.75 rounded up
    // A count beyond the data is not believed.
    const auto boastful = Wav().fmt(0x11, 1, 8000, 256, 4, 505).fact(99999).data(256).bytes();
    EXPECT_EQ(WavImage::parse(boastful)->frames, 505);
}

TEST(WavImage, RefusesWhatNoBackEndPlays) {
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"empty", {}},
        {"not RIFF",
         [] {
             auto b = Wav().fmt(1, 1, 8000, 1, 8).data(8).bytes();
             b[0] = 'X';
             return b;
         }()},
        {"not WAVE", Wav().fmt(1, 1, 8000, 1, 8).data(8).bytes("AVI ")},
        {"no format", Wav().data(8).bytes()},
        {"no data", Wav().fmt(1, 1, 8000, 1, 8).bytes()},
        {"float samples", Wav().fmt(3, 1, 8000, 4, 32).data(8).bytes()},
        {"24-bit PCM", Wav().fmt(1, 1, 8000, 3, 24).data(9).bytes()},
        {"three channels", Wav().fmt(1, 3, 8000, 3, 8).data(9).bytes()},
        {"no rate", Wav().fmt(1, 1, 0, 1, 8).data(8).bytes()},
        {"wrong block size", Wav().fmt(1, 2, 8000, 2, 16).data(8).bytes()},
        {"IMA block and frames disagree", Wav().fmt(0x11, 1, 8000, 256, 4, 500).data(256).bytes()},
        {"cut short",
         [] {
             auto b = Wav().fmt(1, 1, 8000, 1, 8).data(100).bytes();
             b.resize(80);
             return b;
         }()},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_FALSE(WavImage::parse(bytes)) << name;
}

} // namespace
