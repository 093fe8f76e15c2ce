// Decors: each content/decors/CODE.txt becomes the decor's scene database
// "Mesh_col\col_CODE.db", its shadow map "MapOmbre\lum_CODE.tga" and one
// panorama "WarpZbuf\wCODEnn.kvf" per camera; NAME.inc beside them are the
// parts several decors share.
#include <sstream>
#include <stdexcept>

#include "engine/core/db_file.h"
#include "tools/contentkit/decor.h"
#include "tools/contentkit/decor_ground.h"
#include "tools/contentkit/pictures.h"
#include "tools/contentkit/units.h"

namespace contentkit {

namespace {

void BuildDecor(const fs::path& file, const fs::path& library, Output& out)
{
    const Decor decor = ReadDecor(file, ReadTextureLibrary(library));
    const RayCaster solid(decor.geometry.Solid());
    // A decor where a character can walk off the world is refused.
    if (const std::vector<std::string> faults = GroundFaults(decor, solid); !faults.empty()) {
        std::string message = file.string() + ":";
        for (const std::string& fault : faults)
            message += "\n  " + fault;
        throw std::runtime_error(message);
    }
    std::ostringstream db;
    DecorDatabase(decor).Save(db);
    out.Archive("Objets3D", "Mesh_col/col_" + decor.code + ".db", db.str());

    // What is not drawn casts no shadow.
    const RayCaster shadowing(decor.geometry.Shadowing());
    const Picture map = ShadowMap(decor, shadowing);
    out.Archive("WarpZbuf", "MapOmbre/lum_" + decor.code + ".tga", PictureTga(map));
    Preview("lum_" + decor.code, map);

    const BakeScene scene = DecorBakeScene(decor, shadowing);
    Baker baker(scene);
    for (const DecorCamera& camera : decor.cameras) {
        const auto faces = baker.Panorama(camera.position);
        out.Archive("WarpZbuf", "WarpZbuf/w" + decor.code + camera.name.substr(1) + ".kvf", PanoramaFile(faces, camera.position));
        static const char* const kFace[6] = {"ft", "bk", "up", "dn", "lf", "rt"};
        for (int f = 0; f < 6; ++f)
            Preview("w" + decor.code + camera.name.substr(1) + kFace[f], faces[std::size_t(f)].picture);
    }
}

} // namespace

void PlanDecors(const fs::path& source, std::vector<Unit>& units)
{
    for (const fs::path& file : FilesUnder(source / "decors")) {
        // The shared parts (.inc) are read by the decors that include them.
        if (file.extension() != ".txt")
            continue;
        Unit unit;
        unit.name = "decor " + file.stem().string();
        unit.inputs = {file, source / "textures.txt"};
        for (const fs::path& other : DecorInputs(file))
            unit.inputs.push_back(other);
        unit.build = [file, library = source / "textures.txt"](Output& out) { BuildDecor(file, library, out); };
        units.push_back(std::move(unit));
    }
}

} // namespace contentkit
