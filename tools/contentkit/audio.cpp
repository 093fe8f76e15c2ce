// Music and sound effects: each score of content/music is one tune of
// "Musiques\" and each recipe of content/sounds one effect of "Bruitage\".
#include "tools/contentkit/synth.h"
#include "tools/contentkit/units.h"

namespace contentkit {

void PlanAudio(const fs::path& source, std::vector<Unit>& units)
{
    for (const fs::path& score : FilesUnder(source / "music")) {
        Unit unit;
        unit.name = "music " + score.stem().string();
        unit.inputs = {score};
        unit.build = [score](Output& out) {
            out.Archive("Musiques", "Musiques/" + score.stem().string() + ".apc", EncodeApc(RenderScore(score), 0.7f));
        };
        units.push_back(std::move(unit));
    }
    for (const fs::path& recipe : FilesUnder(source / "sounds")) {
        Unit unit;
        unit.name = "sound " + recipe.stem().string();
        unit.inputs = {recipe};
        unit.build = [recipe](Output& out) {
            out.Archive("Bruitage", "Bruitage/" + recipe.stem().string() + ".APC", EncodeApc(RenderRecipe(recipe), 0.8f));
        };
        units.push_back(std::move(unit));
    }
}

} // namespace contentkit
