#pragma once

#include "pipeline/art/picture.h"
#include "pipeline/base/json.h"
#include "pipeline/base/problems.h"

namespace pipeline {

/// All SVG sources by their stem, with the palette and the shared definitions that they may draw on.
class Drawings {
public:
    Drawings(const Path& content, Problems& problems);

    /// A drawing that no file holds, named by the file it would be.
    void Add(const Path& file, std::string text);

    /// The sprites that the sources give: one for each, or one for each of its tints. Parts (`_name.svg`) give none.
    std::vector<Picture> Expand(Problems& problems) const;

private:
    class Linker;

    struct Source {
        Path file;
        std::string text;
    };

    std::vector<Picture> Expand(const Source& source) const;

    TextTable _palette;
    std::string _sharedDefinitions;
    std::map<std::string, Source> _sources;
};

} // namespace pipeline
