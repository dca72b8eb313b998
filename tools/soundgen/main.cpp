// Writes the board's event sounds into a folder: short, soft, and each unlike the others, so that a
// player can tell a move, a capture, a check and a refusal apart without looking.
//
//   soundgen <folder>

#include "synth.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

using namespace synth;

namespace {

// A piece set down on the wooden board: a warm knock with a little body.
Samples PieceDown(std::uint32_t seed, double pitch) {
    return Strike(
        {{180 * pitch, 0.030, 0.6}, {620 * pitch, 0.018, 0.9}, {1370 * pitch, 0.010, 0.5}, {2480 * pitch, 0.006, 0.25}},
        0.16, 2400 * pitch, 1.4, seed);
}

// Two pieces meeting: a sharp clack of hard wood, then the captor set down.
Samples Capture() {
    Samples clack = Strike({{1150, 0.012, 0.8}, {2330, 0.008, 0.7}, {3710, 0.005, 0.4}}, 0.09, 4200, 2.0, 11);
    Samples out;
    Mix(out, clack, 0.0, 0.9);
    Mix(out, PieceDown(12, 0.85), 0.055, 1.0);
    return out;
}

// A small bell: the warning of a check.
Samples Chime() {
    Samples out;
    Mix(out, Bell(1318.5, 0.55, 0.18), 0.0, 0.55);
    Mix(out, Bell(1760.0, 0.50, 0.16), 0.09, 0.45);
    return out;
}

Samples Move() {
    return PieceDown(7, 1.0);
}

Samples Check() {
    return Chime();
}

Samples CheckMove() {
    Samples out = PieceDown(8, 1.0);
    Mix(out, Chime(), 0.07, 0.8);
    return out;
}

Samples CheckKill() {
    Samples out = Capture();
    Mix(out, Chime(), 0.12, 0.8);
    return out;
}

// Picking a piece up: a light tick of a fingertip on lacquer.
Samples Click() {
    Samples out = Strike({{2900, 0.004, 0.5}, {5100, 0.002, 0.3}}, 0.035, 6000, 0.8, 5);
    Soften(out, 9000);
    return out;
}

// A refused move: a muffled double knock, low and short, that says "no" without scolding.
Samples Illegal() {
    Samples knock = Strike({{150, 0.035, 0.9}, {330, 0.020, 0.5}, {720, 0.010, 0.2}}, 0.12, 700, 0.5, 21);
    Soften(knock, 1800);
    Samples out;
    Mix(out, knock, 0.0, 1.0);
    Mix(out, knock, 0.11, 0.75);
    return out;
}

// The end of a game: a small gong, struck once and left to ring.
Samples Gong() {
    Samples out = Strike({{92, 0.9, 0.7},
                          {157, 0.7, 0.6},
                          {231, 0.55, 0.5},
                          {318, 0.45, 0.35},
                          {447, 0.3, 0.25},
                          {603, 0.22, 0.15},
                          {871, 0.12, 0.08}},
                         1.8, 400, 0.3, 31);
    Soften(out, 3000);
    return out;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    struct Sound {
        const char* file;
        std::function<Samples()> make;
        double peak;
    };
    const Sound sounds[] = {
        {"move.wav", Move, 0.55},           {"capture.wav", Capture, 0.6},
        {"check.wav", Check, 0.45},         {"check_move.wav", CheckMove, 0.55},
        {"check_kill.wav", CheckKill, 0.6}, {"click.wav", Click, 0.35},
        {"illegal.wav", Illegal, 0.5},      {"loss.wav", Gong, 0.6},
    };
    for (const Sound& sound : sounds) {
        Samples samples = sound.make();
        Envelope(samples, 0.5, 12);
        Normalise(samples, sound.peak);
        if (!WriteWav((folder / sound.file).string(), samples)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", sound.file);
            return 1;
        }
    }
    return 0;
}
