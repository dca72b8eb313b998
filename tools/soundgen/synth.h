#pragma once

// A small synthesiser for the board's event sounds: struck wood and stone made of damped resonances
// excited by a burst of filtered noise, and bells and gongs made of inharmonic partials. Every sound is
// built into a buffer of samples in -1..1 and written as 16-bit mono WAV.

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

// One resonance of a struck body: its frequency, how fast it dies (seconds to fall to 1/e) and its
// loudness.
struct Mode {
    double frequency;
    double decay;
    double amplitude;
};

// A body struck once at the start: the sum of its modes, each starting at a random phase so that two
// strikes of one body never sound exactly alike, plus a short click of band-passed noise.
Samples Strike(const std::vector<Mode>& modes, double seconds, double noiseCentre, double noiseLevel,
               std::uint32_t seed);

// A tone of one pitch with the partials of a small bell.
Samples Bell(double frequency, double seconds, double decay);

// Adds b into a, starting at the given time; a grows as needed.
void Mix(Samples& a, const Samples& b, double atSeconds, double gain);

// Fades in over the first and out over the last milliseconds, so no sound starts or ends with a click.
void Envelope(Samples& samples, double fadeInMs, double fadeOutMs);

// Scales the loudest sample to the peak.
void Normalise(Samples& samples, double peak);

// A gentle low-pass, to take the edge off a sound.
void Soften(Samples& samples, double cutoff);

bool WriteWav(const std::string& path, const Samples& samples);

}  // namespace synth
