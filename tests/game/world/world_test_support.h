// Small pieces the world's tests share: console capture and scene
// database records built in code.
#pragma once

#include <string>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/db_records.h"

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
