#pragma once

#include <string>
#include <vector>

namespace tools {

/// A timbre: sine partials and a band of noise, all following the note's pitch under one envelope. Times are seconds.
struct Instrument {
    struct Partial {
        double ratio = 1;  // to the note's frequency
        double level = 0;
        double decay = 0;  // the time in which it falls to 1/e; 0 holds it
    };
    struct Wobble {
        double hertz = 0;
        double depth = 0;
    };

    std::vector<Partial> partials;
    Partial noise;
    double noiseSharpness = 1;  // the band's centre over its width
    double attack = 0.003;
    double release = 0.02;  // begins when the note's length is over
    Wobble vibrato;         // of the pitch, in semitones
    Wobble flutter;         // of the loudness, from 0 to 1
    double formant = 0;     // hertz; partials near it are favoured, as by a throat
};

/// Throws for an unknown name.
const Instrument& FindInstrument(const std::string& name);

}  // namespace tools
