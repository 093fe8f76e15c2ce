// Why the demo data lacks a name an episode's level code looks up in its
// decors, or empty when it holds it: the kinds every episode's world
// shares; a test adds its own kinds in front of them.
#pragma once

#include <cstdio>
#include <string>

#include "tests/tools/contentkit/built_dialogues.h"
#include "tests/tools/contentkit/built_names.h"

namespace test {

// Why the panorama of one of the decor's cameras is missing, or empty when
// each has its own: the view's name is `prefix` and the camera's number in
// two digits, as the code builds it.
inline std::string MissingPanoramas(const std::string& decor, const std::string& prefix)
{
    for (const int camera : BuiltDecor(decor).cameras) {
        char view[32];
        std::snprintf(view, sizeof view, "%s%02d", prefix.c_str(), camera);
        if (!HasBuiltEntry("WarpZbuf", "WarpZbuf\\" + std::string(view) + ".kvf"))
            return std::string("no panorama ") + view;
    }
    return "";
}

// decor (its scene database, and each of its cameras' panorama), camera,
// and trigger, entity or waypoint (scoped by the decor's code); dialogue,
// line and subject; then the kinds of MissingFromBuiltData.
inline std::string MissingFromBuiltWorld(const Name& n)
{
    if (n.kind == "decor")
        return BuiltDecor(n.name).found ? MissingPanoramas(n.name, "w" + n.name) : "no scene database";
    if (n.kind == "camera")
        return BuiltDecor(n.scope).cameras.count(std::stoi(n.name)) ? "" : "no such camera";
    if (n.kind == "trigger" || n.kind == "entity" || n.kind == "waypoint")
        return BuiltDecor(n.scope).instances.count(Lower(n.name)) ? "" : "not in the decor";
    if (n.kind == "dialogue" || n.kind == "subject" || n.kind == "line")
        return MissingFromBuiltDialogues(n);
    return MissingFromBuiltData(n);
}

} // namespace test
