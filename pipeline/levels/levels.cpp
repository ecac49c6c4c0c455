#include "pipeline/levels/level_source.h"
#include "pipeline/steps.h"

namespace pipeline {

void BuildLevels(Build& build)
{
    UniqueNames names;
    for (const Path& file : FindFiles(build.options.source / "levels")) {
        build.problems.Attempt(file, [&] {
            // The source of level 7 is 07.txt, so that the folder lists them in order.
            std::string name = file.stem();
            name.erase(0, name.find_first_not_of('0'));
            names.Claim(name, file);

            const std::string level = PackLevel(ReadFile(file));
            build.output.Write(Path("levels") / (name + ".json"), level);
            build.AddFile("levels", {"Data", name, name + ".json"}, level);
        });
    }
}

} // namespace pipeline
