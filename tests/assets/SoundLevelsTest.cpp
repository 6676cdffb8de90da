// Every sound starts and ends at zero (within 1 % of full scale, so no click at either end),
// peaks under -1 dBFS, has no gap of digital silence inside it, and the effects are about as
// loud as the music they play over.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kSoundsDir = std::string(VELORA_IMAGES_DIR) + "/Sounds";
constexpr int kRate = 22050;

// The samples of a mono 16-bit PCM WAV file, as fractions of full scale; empty if it is not one.
std::vector<double> samples(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string bytes = buffer.str();
    std::vector<double> out;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return out;
    auto word = [&](std::size_t at, int size) {
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
        return value;
    };
    bool pcm16Mono = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = word(at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size())
            break;
        if (id == "fmt ") {
            pcm16Mono = word(body, 2) == 1 && word(body + 2, 2) == 1 &&
                        word(body + 4, 4) == kRate && word(body + 14, 2) == 16;
        } else if (id == "data" && pcm16Mono) {
            for (std::size_t i = 0; i + 1 < size; i += 2)
                out.push_back(static_cast<std::int16_t>(word(body + i, 2)) / 32768.0);
        }
        at = body + size + (size & 1);
    }
    return out;
}

double decibels(double level) {
    return 20 * std::log10(std::max(level, 1e-9));
}

// The loudest 50 ms, in 10 ms steps, as an RMS level.
double loudest50ms(const std::vector<double>& sound) {
    const std::size_t window = kRate / 20;
    double best = 0;
    for (std::size_t start = 0; start == 0 || start + window <= sound.size(); start += window / 5) {
        const std::size_t end = std::min(sound.size(), start + window);
        double sum = 0;
        for (std::size_t i = start; i < end; ++i)
            sum += sound[i] * sound[i];
        best = std::max(best, sum / static_cast<double>(window));
        if (end == sound.size())
            break;
    }
    return std::sqrt(best);
}

// The longest run of samples within two steps of zero that more sound follows, in seconds: a
// tail dying away to nothing at the end is no gap.
double longestGap(const std::vector<double>& sound) {
    std::size_t run = 0, longest = 0;
    for (double sample : sound) {
        if (std::abs(sample) <= 2.0 / 32768) {
            ++run;
        } else {
            longest = std::max(longest, run);
            run = 0;
        }
    }
    return static_cast<double>(longest) / kRate;
}

TEST(SoundLevelsTest, EverySoundEndsAtZeroPeaksUnderOneDecibelAndHasNoGaps) {
    const std::vector<double> music = samples(kSoundsDir + "/background.wav");
    ASSERT_FALSE(music.empty());
    const double musicLevel = decibels(loudest50ms(music));
    std::size_t effects = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kSoundsDir)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const std::vector<double> sound = samples(entry.path().string());
        ASSERT_GT(sound.size(), 100u) << "not a mono 16-bit 22 050 Hz WAV";
        EXPECT_LE(std::abs(sound.front()), 0.01);
        EXPECT_LE(std::abs(sound.back()), 0.01);
        double peak = 0;
        for (double sample : sound)
            peak = std::max(peak, std::abs(sample));
        EXPECT_LT(decibels(peak), -1.0);
        // Sounds of half a second and more hold no gap (the shutter's two clicks are its own).
        if (sound.size() >= kRate / 2) {
            EXPECT_LT(longestGap(sound), 0.005);
        }
        if (name != "background.wav") {
            ++effects;
            const double level = decibels(loudest50ms(sound));
            EXPECT_GT(level, musicLevel - 10) << "too soft against the music";
            EXPECT_LT(level, musicLevel + 3) << "louder than the music";
        }
    }
    EXPECT_GE(effects, 12u);
}

}  // namespace
