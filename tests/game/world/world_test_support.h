// Small pieces the world's tests share: console capture and scene
// database records built in code.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/db_records.h"
#include "game/common/archives.h"
#include "game/world/trigger.h"
#include "platform/host/data_path.h"
#include "tests/support/fixtures.h"

namespace worldtest {

// Console lines written while the object lives, without their line ends.
class ConsoleCapture {
public:
    ConsoleCapture() : iPrevious(Vezaziz::ConsoleCallbackFunction(Collect)) { Current() = &lines; }
    ~ConsoleCapture()
    {
        Vezaziz::ConsoleCallbackFunction(iPrevious);
        Current() = nullptr;
    }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    bool Has(const std::string& text) const
    {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

    std::vector<std::string> lines;

private:
    static std::vector<std::string>*& Current()
    {
        static std::vector<std::string>* current = nullptr;
        return current;
    }
    static void Collect(const char* line)
    {
        if (Current() == nullptr)
            return;
        std::string text(line);
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        Current()->push_back(text);
    }

    Vezaziz::ConsoleHandler iPrevious;
};

// A scratch data folder that every archive manager reads first, as loose
// files override archive entries; the previous data root comes back after.
class DataFolder {
public:
    DataFolder() : iPrevious(host::DataRoot())
    {
        host::SetDataRoot(iDir.path());
        for (CBigFileManager* m : {&bfDivers, &bfMusiques, &bfDialogues, &bfWarpZbuf, &bfBruitages, &bfVoix,
                                   &bfObjets3D, &bfAutomate}) {
            if (m->GetBFFile() == nullptr)
                m->Initialize(VORNBF_VERSION);
            m->LookDiskFirst(1);
        }
    }
    ~DataFolder() { host::SetDataRoot(iPrevious); }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // Data names with backslashes, as the game gives them.
    std::filesystem::path Path(std::string name) const
    {
        for (char& c : name)
            if (c == '\\')
                c = '/';
        const std::filesystem::path p = iDir.path() / name;
        std::filesystem::create_directories(p.parent_path());
        return p;
    }
    const std::filesystem::path& Root() const { return iDir.path(); }
    std::ofstream Create(const std::string& name) const { return std::ofstream(Path(name), std::ios::binary); }
    void Remove(const std::string& name) const { std::filesystem::remove(Path(name)); }

private:
    test::TempDir iDir;
    std::filesystem::path iPrevious;
};

// Every trigger deleted, the segment tails empty.
inline void ClearTriggers()
{
    while (liste_trigger != nullptr)
        liste_trigger->Supprime(liste_trigger);
    liste_trigger_present_actif = liste_trigger_present_inactif = nullptr;
    liste_trigger_paspresent_actif = liste_trigger_paspresent_inactif = nullptr;
}

// A rectangle of two triangles through the four corners, in order.
inline Vezaziz::CDBMesh Quad(const std::string& name, const Vezaziz::CT3DVector<float>& a,
                             const Vezaziz::CT3DVector<float>& b, const Vezaziz::CT3DVector<float>& c,
                             const Vezaziz::CT3DVector<float>& d)
{
    Vezaziz::CDBMesh m;
    m.name = name;
    m.vertices = {a, b, c, d};
    m.vertexNumber = 4;
    m.faceVertexIndexes = {0, 1, 2, 0, 2, 3};
    m.faceVertexIndexNumber = 6;
    m.faceNumber = 2;
    return m;
}

// The eight corners of a box, as the vertices of a volume mesh.
inline Vezaziz::CDBMesh Box(const std::string& name, const Vezaziz::CT3DVector<float>& low,
                            const Vezaziz::CT3DVector<float>& high)
{
    Vezaziz::CDBMesh m;
    m.name = name;
    for (const float x : {low.iC[0], high.iC[0]})
        for (const float y : {low.iC[1], high.iC[1]})
            for (const float z : {low.iC[2], high.iC[2]})
                m.vertices.emplace_back(x, y, z);
    m.vertexNumber = 8;
    return m;
}

inline Vezaziz::CDBInstance Instance(const std::string& name, const std::string& mesh,
                                     const Vezaziz::CT3DVector<float>& translation,
                                     const std::string& parent = std::string(), const std::string& info = std::string())
{
    Vezaziz::CDBInstance i;
    i.name = name;
    i.mesh = mesh;
    i.parent = parent;
    i.info = info;
    i.translation = translation;
    return i;
}

} // namespace worldtest
