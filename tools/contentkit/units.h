// The kinds of content, each planning its units from the sources under SRC.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/contentkit/decor.h"
#include "tools/contentkit/kit.h"

namespace contentkit {

// Files of a source folder, recursively, in name order.
std::vector<fs::path> FilesUnder(const fs::path& folder);

void PlanTexts(const fs::path& source, std::vector<Unit>& units);
void PlanScripts(const fs::path& source, std::vector<Unit>& units);
void PlanAudio(const fs::path& source, std::vector<Unit>& units);
void PlanDecors(const fs::path& source, std::vector<Unit>& units);
void PlanMenu(const fs::path& source, std::vector<Unit>& units);
void PlanInterface(const fs::path& source, std::vector<Unit>& units);
void PlanMovies(const fs::path& source, std::vector<Unit>& units);
void PlanObjects(const fs::path& source, std::vector<Unit>& units);
void PlanCharacters(const fs::path& source, std::vector<Unit>& units);

// The menu's unit up to its bake: the models, textures and click zones of
// the menu file written, and the room whose panorama is then baked.
struct MenuRoom {
    Decor decor;
    std::string panorama;
};
MenuRoom ReadMenu(const fs::path& file, const fs::path& library, Output& out);

} // namespace contentkit
