#include "WaveFile.h"

#include "ImaAdpcm.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace soundgen {

namespace {

class Writer {
public:
    void tag(std::string_view fourCc) {
        m_bytes.insert(m_bytes.end(), fourCc.begin(), fourCc.end());
    }
    void u16(unsigned v) {
        m_bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
        m_bytes.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }
    void u32(std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void bytes(std::span<const std::uint8_t> data) {
        m_bytes.insert(m_bytes.end(), data.begin(), data.end());
    }
    std::vector<std::uint8_t> finish() {
        if (m_bytes.size() % 2)
            m_bytes.push_back(0); // chunks are word-aligned
        const auto riffSize = static_cast<std::uint32_t>(m_bytes.size() - 8);
        for (int i = 0; i < 4; ++i)
            m_bytes[4 + std::size_t(i)] = static_cast<std::uint8_t>(riffSize >> (8 * i));
        return std::move(m_bytes);
    }

private:
    std::vector<std::uint8_t> m_bytes;
};

int ceilingOf(double fullScale) {
    return int(std::floor(fullScale * std::pow(10.0, kCeilingDb / 20.0)));
}

} // namespace

WaveImage makeWave(const WaveFormat& format, std::span<const float> samples) {
    WaveImage image;
    std::vector<std::uint8_t> data;
    if (format.encoding == WaveFormat::Encoding::ImaAdpcm) {
        std::vector<std::int16_t> pcm(samples.size());
        std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
            return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        });
        ImaAdpcm encoded = encodeImaAdpcm(pcm, kImaBlockAlign, ceilingOf(32767.0));
        data = std::move(encoded.data);
        for (std::int16_t s : encoded.decoded)
            image.decoded.push_back(float(s) / 32768.0f);
    } else {
        const int ceiling = ceilingOf(format.bits == 8 ? 127.0 : 32767.0);
        for (float s : samples) {
            const long q = std::clamp(std::lround(s * (format.bits == 8 ? 128.0f : 32768.0f)),
                                      long(-ceiling), long(ceiling));
            image.decoded.push_back(float(q) / (format.bits == 8 ? 128.0f : 32768.0f));
            for (int c = 0; c < format.channels; ++c) {
                if (format.bits == 8) {
                    data.push_back(static_cast<std::uint8_t>(q + 128));
                } else {
                    data.push_back(static_cast<std::uint8_t>(q & 0xFF));
                    data.push_back(static_cast<std::uint8_t>((q >> 8) & 0xFF));
                }
            }
        }
    }

    const bool ima = format.encoding == WaveFormat::Encoding::ImaAdpcm;
    const int blockAlign = ima ? kImaBlockAlign : format.channels * format.bits / 8;
    const int perBlock = ima ? imaSamplesPerBlock(kImaBlockAlign) : 1;
    Writer w;
    w.tag("RIFF");
    w.u32(0);
    w.tag("WAVE");
    w.tag("fmt ");
    w.u32(ima ? 20 : 16);
    w.u16(ima ? 0x0011 : 0x0001);
    w.u16(unsigned(format.channels));
    w.u32(std::uint32_t(format.rate));
    w.u32(std::uint32_t(format.rate * blockAlign / perBlock));
    w.u16(unsigned(blockAlign));
    w.u16(unsigned(format.bits));
    if (ima) {
        w.u16(2);
        w.u16(unsigned(perBlock));
        // The sample count says exactly where the recording ends in its last block.
        w.tag("fact");
        w.u32(4);
        w.u32(std::uint32_t(samples.size()));
    }
    w.tag("data");
    w.u32(std::uint32_t(data.size()));
    w.bytes(data);
    image.bytes = w.finish();
    return image;
}

} // namespace soundgen
