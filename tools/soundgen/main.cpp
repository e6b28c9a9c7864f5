// soundgen: synthesises every recording of the game by its number.
//
//   soundgen OUTDIR             writes OUTDIR/NNN.wav for every recording
//   soundgen --sheet FILE.png   draws a review sheet of them all and prints their levels
#include "Levels.h"
#include "Recording.h"
#include "Sheet.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

std::vector<soundgen::Recording> makeAll() {
    std::vector<soundgen::Recording> all;
    for (const soundgen::RecordingSpec& spec : soundgen::recordingSpecs())
        all.push_back(soundgen::makeRecording(spec));
    return all;
}

int writeFiles(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const soundgen::Recording& r : makeAll()) {
        const auto path = folder / (std::to_string(r.spec->number) + ".wav");
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(r.wave.bytes.data()),
                  static_cast<std::streamsize>(r.wave.bytes.size()));
        if (!out) {
            std::cerr << "soundgen: cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}

int writeSheet(const std::filesystem::path& file) {
    const std::vector<soundgen::Recording> all = makeAll();
    std::printf("number   bytes  seconds  peak dBFS  loudness dB  DC        SNR dB\n");
    for (const soundgen::Recording& r : all) {
        const std::vector<float>& heard = r.wave.decoded;
        std::printf("%6d  %6zu  %7.3f  %9.2f  %11.2f  %+.5f  %6.1f\n", r.spec->number,
                    r.wave.bytes.size(), r.master.seconds(), soundgen::peakDb(heard),
                    soundgen::loudnessDb(heard, r.spec->format.rate), soundgen::dcOffset(heard),
                    soundgen::signalToNoiseDb(r.master.samples, heard));
    }
    if (!soundgen::writeSheet(file, all)) {
        std::cerr << "soundgen: cannot write " << file << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--sheet")
        return writeSheet(argv[2]);
    if (argc == 2 && argv[1][0] != '-')
        return writeFiles(argv[1]);
    std::cerr << "usage: soundgen OUTDIR\n       soundgen --sheet FILE.png\n";
    return 2;
}
