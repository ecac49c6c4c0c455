#pragma once

#include "pipeline/build.h"

namespace pipeline {

/// minigames/rotate.json: each picture cut into the drawings of its pieces, and the template of its puzzle.
void CutRotatePuzzles(Build& build);
/// minigames/jigsaw.json: the template of each jigsaw puzzle, its painting cut into pieces with knobs.
void CutJigsawPuzzles(Build& build);

/// art/GROUP/ATLAS/**.svg to atlas pages.
void BuildArt(Build& build);

/// sound/**.abc and sound/**.sox to Ogg files of the group that their first folder names.
void BuildSounds(Build& build);

/// video/NAME.json: a film composed of the pictures of art/, as the Ogg Theora video NAME of the group "core".
void BuildFilms(Build& build);

/// "expansionsAssets.json": the measures of every sprite that the world sorts, under the pack of the default state.
/// Fails on a sprite that the world files name and its atlas lacks.
void BuildWorldAssets(Build& build);

/// Templates, clips, shaders and data files: checked and copied into their groups.
void CopyTextAssets(Build& build);

/// The installed fonts that fonts.json names, into the group "core".
void CopyFonts(Build& build);

/// terms/*.json to one table for each language of languages.json.
void BuildTerms(Build& build);

/// levels/N.txt to levels/N.json, for the tools, and to the data file N of the group "levels", for the game.
void BuildLevels(Build& build);

/// The group.json of every group.
void WriteManifests(Build& build);

/// packs/LABEL.zip for every group that the game can download.
void BuildPacks(Build& build);

} // namespace pipeline
