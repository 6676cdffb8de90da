// Every sound starts and ends at zero (within 1 % of full scale, so no click at either end),
// peaks under -1 dBFS, has no gap of digital silence inside it, and the effects stand out over
// the music. Each effect's spectrum and length fit the kind of sound it stands for, so that a
// cloth, water or a cheer cannot turn back into broadband noise.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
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

// In-place radix-2 Fourier transform; the size is a power of two.
void fourierTransform(std::vector<std::complex<double>>& values) {
    const std::size_t n = values.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(values[i], values[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2 * M_PI / length);
        for (std::size_t start = 0; start < n; start += length) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < length / 2; ++k, w *= turn) {
                const std::complex<double> odd = values[start + k + length / 2] * w;
                values[start + k + length / 2] = values[start + k] - odd;
                values[start + k] += odd;
            }
        }
    }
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
    std::vector<double> effectLevels;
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
            const double level = decibels(loudest50ms(sound));
            effectLevels.push_back(level);
            EXPECT_GT(level, musicLevel + 2) << "lost under the music";
            EXPECT_LT(level, musicLevel + 14) << "startling against the music";
        }
    }
    ASSERT_GE(effectLevels.size(), 12u);
    std::nth_element(effectLevels.begin(), effectLevels.begin() + effectLevels.size() / 2,
                     effectLevels.end());
    const double medianEffect = effectLevels[effectLevels.size() / 2];
    EXPECT_GE(medianEffect - musicLevel, 8.0) << "the music is as loud as the effects";
    EXPECT_LE(medianEffect - musicLevel, 10.0) << "the music is hard to hear under the effects";
}

// The average power spectrum over half-overlapping Hann-windowed frames of 1024 samples.
std::vector<double> powerSpectrum(const std::vector<double>& sound) {
    constexpr std::size_t kFrame = 1024;
    std::vector<double> power(kFrame / 2 + 1, 0.0);
    std::vector<std::complex<double>> bins(kFrame);
    int frames = 0;
    for (std::size_t start = 0; start + kFrame <= sound.size(); start += kFrame / 2, ++frames) {
        for (std::size_t i = 0; i < kFrame; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * M_PI * i / (kFrame - 1));
            bins[i] = sound[start + i] * hann;
        }
        fourierTransform(bins);
        for (std::size_t k = 0; k < power.size(); ++k)
            power[k] += std::norm(bins[k]);
    }
    for (double& value : power)
        value /= std::max(frames, 1);
    return power;
}

struct Spectrum {
    double centroidHz = 0;  // where the sound's power lies on average
    double flatness = 0;    // 1 for white noise, near 0 for tones and voices
};

// Measured between 50 Hz and 8 kHz, where a phone's speaker plays.
Spectrum measureSpectrum(const std::vector<double>& sound) {
    const std::vector<double> power = powerSpectrum(sound);
    const double binHz = static_cast<double>(kRate) / 1024;
    double weighted = 0, total = 0, logSum = 0;
    int count = 0;
    for (std::size_t k = 0; k < power.size(); ++k) {
        const double hz = k * binHz;
        if (hz < 50 || hz > 8000)
            continue;
        const double p = power[k] + 1e-12;
        weighted += hz * p;
        total += p;
        logSum += std::log(p);
        ++count;
    }
    return {weighted / total, std::exp(logSum / count) / (total / count)};
}

// The number of separate bursts: 5 ms envelope steps rising above half the loudest one after
// falling below a tenth of it.
int countBursts(const std::vector<double>& sound) {
    const std::size_t step = kRate / 200;
    std::vector<double> envelope;
    for (std::size_t start = 0; start + step <= sound.size(); start += step) {
        double top = 0;
        for (std::size_t i = start; i < start + step; ++i)
            top = std::max(top, std::abs(sound[i]));
        envelope.push_back(top);
    }
    const double loudest = *std::max_element(envelope.begin(), envelope.end());
    int bursts = 0;
    bool quiet = true;
    for (double value : envelope) {
        if (quiet && value > 0.5 * loudest) {
            ++bursts;
            quiet = false;
        } else if (value < 0.1 * loudest) {
            quiet = true;
        }
    }
    return bursts;
}

struct SoundKind {
    const char* file;
    const char* what;
    double minCentroidHz, maxCentroidHz;
    double minFlatness, maxFlatness;
    double minSeconds, maxSeconds;
    int bursts;  // 0: not counted
};

// Broadband noise, what these used to be, measures a centroid near 5 kHz and a flatness of 0.6
// to 0.85.
const SoundKind kKinds[] = {
    {"wipe.wav", "a cloth: friction a few hundred hertz up", 400, 1600, 0, 0.2, 0.2, 0.6, 0},
    {"brush.wav", "cream brushed on: a low, soft squelch", 200, 1200, 0, 0.2, 0.15, 0.5, 0},
    {"rinse.wav", "water: small bubbles over a trickle", 400, 1500, 0, 0.2, 0.4, 1.2, 0},
    {"steam.wav", "a soft hiss as long as the steamer runs", 1500, 3500, 0.05, 0.6, 8.0, 12.0, 0},
    {"shutter.wav", "a camera: the opening and the closing click", 1000, 4000, 0, 0.3, 0.15, 0.4,
     2},
    {"applause.wav", "children cheering: voices, not noise", 500, 2000, 0, 0.1, 2.0, 4.0, 0},
};

TEST(SoundLevelsTest, EachEffectSoundsLikeWhatItStandsFor) {
    for (const SoundKind& kind : kKinds) {
        SCOPED_TRACE(std::string(kind.file) + ", " + kind.what);
        const std::vector<double> sound = samples(kSoundsDir + "/" + kind.file);
        ASSERT_GT(sound.size(), 1024u);
        const Spectrum spectrum = measureSpectrum(sound);
        EXPECT_GE(spectrum.centroidHz, kind.minCentroidHz);
        EXPECT_LE(spectrum.centroidHz, kind.maxCentroidHz);
        EXPECT_GE(spectrum.flatness, kind.minFlatness);
        EXPECT_LE(spectrum.flatness, kind.maxFlatness);
        const double seconds = static_cast<double>(sound.size()) / kRate;
        EXPECT_GE(seconds, kind.minSeconds);
        EXPECT_LE(seconds, kind.maxSeconds);
        if (kind.bursts > 0) {
            EXPECT_EQ(countBursts(sound), kind.bursts);
        }
    }
}

}  // namespace
