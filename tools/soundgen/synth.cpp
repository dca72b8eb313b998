#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace synth {

namespace {

// A fixed pseudo-random sequence, so that every build writes the same files.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed | 1u) {}
    double Next() {  // -1..1
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<double>(m_state) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t m_state;
};

// A two-pole band-pass filter around a centre frequency.
class BandPass {
public:
    BandPass(double centre, double q) {
        const double w = 2 * std::numbers::pi * centre / kSampleRate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        m_b0 = alpha / a0;
        m_b2 = -alpha / a0;
        m_a1 = -2 * std::cos(w) / a0;
        m_a2 = (1 - alpha) / a0;
    }
    double Process(double x) {
        const double y = m_b0 * x + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    double m_b0, m_b2, m_a1, m_a2;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

}  // namespace

Samples Strike(const std::vector<Mode>& modes, double seconds, double noiseCentre, double noiseLevel,
               std::uint32_t seed) {
    Samples out(SampleCount(seconds), 0.0f);
    Noise noise(seed);
    std::vector<double> phases;
    for (std::size_t m = 0; m < modes.size(); ++m)
        phases.push_back((noise.Next() + 1) * std::numbers::pi);
    BandPass click(noiseCentre, 1.2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double value = 0;
        for (std::size_t m = 0; m < modes.size(); ++m)
            value += modes[m].amplitude * std::exp(-t / modes[m].decay) *
                     std::sin(2 * std::numbers::pi * modes[m].frequency * t + phases[m]);
        // The contact itself: a few milliseconds of noise.
        value += noiseLevel * click.Process(noise.Next()) * std::exp(-t / 0.004);
        out[i] = static_cast<float>(value);
    }
    return out;
}

Samples Bell(double frequency, double seconds, double decay) {
    // The partials of a small bell, relative to its pitch: a hum below, the strike tone, and the bright
    // inharmonic ones that make it ring.
    struct Partial {
        double ratio, amplitude, decayScale;
    };
    static constexpr Partial partials[] = {
        {0.5, 0.25, 1.4}, {1.0, 1.0, 1.0},   {1.19, 0.35, 0.8},  {1.5, 0.3, 0.7},
        {2.0, 0.4, 0.55}, {2.74, 0.2, 0.35}, {3.76, 0.12, 0.25},
    };
    Samples out(SampleCount(seconds), 0.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double value = 0;
        for (const Partial& p : partials)
            value += p.amplitude * std::exp(-t / (decay * p.decayScale)) *
                     std::sin(2 * std::numbers::pi * frequency * p.ratio * t);
        out[i] = static_cast<float>(value);
    }
    return out;
}

void Mix(Samples& a, const Samples& b, double atSeconds, double gain) {
    const std::size_t start = SampleCount(atSeconds);
    if (a.size() < start + b.size())
        a.resize(start + b.size(), 0.0f);
    for (std::size_t i = 0; i < b.size(); ++i)
        a[start + i] += static_cast<float>(gain * b[i]);
}

void Envelope(Samples& samples, double fadeInMs, double fadeOutMs) {
    const std::size_t in = std::min(samples.size(), SampleCount(fadeInMs / 1000));
    const std::size_t out = std::min(samples.size(), SampleCount(fadeOutMs / 1000));
    for (std::size_t i = 0; i < in; ++i)
        samples[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < out; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void Normalise(Samples& samples, double peak) {
    float loudest = 0;
    for (const float s : samples)
        loudest = std::max(loudest, std::fabs(s));
    if (loudest == 0)
        return;
    const float scale = static_cast<float>(peak) / loudest;
    for (float& s : samples)
        s *= scale;
}

void Soften(Samples& samples, double cutoff) {
    const double rc = 1.0 / (2 * std::numbers::pi * cutoff);
    const double alpha = (1.0 / kSampleRate) / (rc + 1.0 / kSampleRate);
    double y = 0;
    for (float& s : samples) {
        y += alpha * (s - y);
        s = static_cast<float>(y);
    }
}

bool WriteWav(const std::string& path, const Samples& samples) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    auto put32 = [&](std::uint32_t v) {
        const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                    static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        std::fwrite(b, 1, 4, file);
    };
    auto put16 = [&](std::uint16_t v) {
        const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
        std::fwrite(b, 1, 2, file);
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, file);
    put32(36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, file);
    put32(16);
    put16(1);  // plain PCM
    put16(1);  // mono
    put32(kSampleRate);
    put32(kSampleRate * 2);
    put16(2);
    put16(16);
    std::fwrite("data", 1, 4, file);
    put32(dataBytes);
    for (const float s : samples) {
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
        put16(static_cast<std::uint16_t>(value));
    }
    return std::fclose(file) == 0;
}

}  // namespace synth
