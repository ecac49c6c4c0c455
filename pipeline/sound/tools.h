#pragma once

#include "pipeline/sound/wave.h"

#include "pipeline/base/files.h"

namespace pipeline {

/// Plays a tune in ABC notation on General MIDI instruments.
Wave PlayTune(const std::string& abc);

/// Mixes the layers of a recipe: each line is a chain of sox effects that starts from silence.
Wave Synthesise(const std::string& recipe);

std::string EncodeOgg(const Wave& wave);

} // namespace pipeline
