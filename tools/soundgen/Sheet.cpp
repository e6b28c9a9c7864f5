#include "Sheet.h"

#include "Levels.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>

namespace soundgen {

namespace {

constexpr int kWidth = 1700;
constexpr int kRowHeight = 118;
constexpr int kLabelWidth = 250;
constexpr int kWaveWidth = 700;
constexpr int kSpectrumWidth = 700;
constexpr int kPlotHeight = 100;
constexpr std::size_t kFft = 256;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2.0 * std::numbers::pi / double(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1.0;
            for (std::size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k];
                const auto v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                wk *= w;
            }
        }
    }
}

// Dark blue through red to pale yellow, by level from -90 to -10 dBFS.
std::array<double, 3> heat(double db) {
    const double x = std::clamp((db + 90.0) / 80.0, 0.0, 1.0);
    return {std::clamp(1.6 * x - 0.1, 0.0, 1.0), std::clamp(2.0 * x - 1.0, 0.0, 1.0),
            std::clamp(x < 0.4 ? 0.2 + x : 1.2 - 2.0 * x + std::max(0.0, 3.0 * x - 2.4), 0.0, 1.0)};
}

void drawWave(cairo_t* cr, double x0, double y0, std::span<const float> samples) {
    cairo_set_source_rgb(cr, 0.96, 0.96, 0.96);
    cairo_rectangle(cr, x0, y0, kWaveWidth, kPlotHeight);
    cairo_fill(cr);
    const double mid = y0 + kPlotHeight / 2.0;
    // Lines at -1 dBFS, the highest any recording may reach.
    const double limit = std::pow(10.0, -1.0 / 20.0) * kPlotHeight / 2.0;
    cairo_set_source_rgb(cr, 0.9, 0.6, 0.6);
    cairo_set_line_width(cr, 1.0);
    for (double y : {mid - limit, mid + limit}) {
        cairo_move_to(cr, x0, y + 0.5);
        cairo_line_to(cr, x0 + kWaveWidth, y + 0.5);
    }
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.1, 0.25, 0.55);
    for (int px = 0; px < kWaveWidth; ++px) {
        const std::size_t from = samples.size() * std::size_t(px) / kWaveWidth;
        const std::size_t to =
            std::max(from + 1, samples.size() * std::size_t(px + 1) / kWaveWidth);
        float lo = 0.0f, hi = 0.0f;
        for (std::size_t i = from; i < to && i < samples.size(); ++i) {
            lo = std::min(lo, samples[i]);
            hi = std::max(hi, samples[i]);
        }
        cairo_move_to(cr, x0 + px + 0.5, mid - hi * kPlotHeight / 2.0);
        cairo_line_to(cr, x0 + px + 0.5, mid - lo * kPlotHeight / 2.0 + 1.0);
    }
    cairo_stroke(cr);
}

void drawSpectrogram(cairo_t* cr, double x0, double y0, std::span<const float> samples) {
    auto image = std::unique_ptr<cairo_surface_t, SurfaceDeleter>(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSpectrumWidth, kPlotHeight));
    unsigned char* pixels = cairo_image_surface_get_data(image.get());
    const int stride = cairo_image_surface_get_stride(image.get());
    std::vector<std::complex<double>> frame(kFft);
    for (int px = 0; px < kSpectrumWidth; ++px) {
        const double centre = double(samples.size()) * (px + 0.5) / kSpectrumWidth;
        for (std::size_t k = 0; k < kFft; ++k) {
            const long at = long(centre) - long(kFft / 2) + long(k);
            const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(k) / kFft);
            const double s = at >= 0 && at < long(samples.size()) ? samples[std::size_t(at)] : 0.0;
            frame[k] = s * hann;
        }
        fft(frame);
        for (int py = 0; py < kPlotHeight; ++py) {
            const std::size_t bin = std::size_t(kPlotHeight - 1 - py) * (kFft / 2) / kPlotHeight;
            // Hann's coherent gain is one half: a full-scale sine reads 0 dB.
            const double magnitude = std::abs(frame[bin]) * 4.0 / kFft;
            const auto c = heat(20.0 * std::log10(magnitude + 1e-9));
            unsigned char* p = pixels + py * stride + px * 4;
            p[0] = static_cast<unsigned char>(c[2] * 255);
            p[1] = static_cast<unsigned char>(c[1] * 255);
            p[2] = static_cast<unsigned char>(c[0] * 255);
        }
    }
    cairo_surface_mark_dirty(image.get());
    cairo_set_source_surface(cr, image.get(), x0, y0);
    cairo_paint(cr);
}

std::string describe(const Recording& r) {
    const WaveFormat& f = r.spec->format;
    char line[160];
    std::snprintf(line, sizeof line, "%s %d Hz %s %d-bit",
                  f.encoding == WaveFormat::Encoding::ImaAdpcm ? "IMA ADPCM" : "PCM", f.rate,
                  f.channels == 1 ? "mono" : "stereo", f.bits);
    return line;
}

} // namespace

bool writeSheet(const std::filesystem::path& file, std::span<const Recording> recordings) {
    const int height = 40 + kRowHeight * int(recordings.size());
    auto surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, height));
    auto context = std::unique_ptr<cairo_t, ContextDeleter>(cairo_create(surface.get()));
    cairo_t* cr = context.get();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 14);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, 10, 24);
    cairo_show_text(cr, "Tarvelon recordings: waveform (red lines at -1 dBFS) and spectrogram "
                        "(0 Hz at the bottom, half the sample rate at the top; -90..-10 dBFS)");
    for (std::size_t i = 0; i < recordings.size(); ++i) {
        const Recording& r = recordings[i];
        const std::span<const float> heard = r.wave.decoded;
        const double y = 40.0 + kRowHeight * double(i);
        char text[160];
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_font_size(cr, 18);
        cairo_move_to(cr, 10, y + 22);
        std::snprintf(text, sizeof text, "%d  %s", r.spec->number, r.spec->title);
        cairo_show_text(cr, text);
        cairo_set_font_size(cr, 12);
        const std::array<std::string, 4> lines{
            describe(r), std::to_string(r.wave.bytes.size()) + " bytes",
            [&] {
                std::snprintf(text, sizeof text, "%.3f s  peak %.1f dBFS", r.master.seconds(),
                              peakDb(heard));
                return std::string(text);
            }(),
            [&] {
                std::snprintf(text, sizeof text, "loudness %.1f dB  SNR %.1f dB",
                              loudnessDb(heard, r.spec->format.rate),
                              signalToNoiseDb(r.master.samples, heard));
                return std::string(text);
            }()};
        for (std::size_t k = 0; k < lines.size(); ++k) {
            cairo_move_to(cr, 10, y + 42 + 16 * double(k));
            cairo_show_text(cr, lines[k].c_str());
        }
        drawWave(cr, kLabelWidth, y + 6, heard);
        drawSpectrogram(cr, kLabelWidth + kWaveWidth + 20, y + 6, heard);
    }
    cairo_surface_flush(surface.get());
    return cairo_surface_write_to_png(surface.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace soundgen
