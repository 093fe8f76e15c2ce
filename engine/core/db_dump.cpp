/*
 * Prints a scene database as plain text, one titled section after another, through a single stream
 * operator. The operator goes through the database's maps in key order and changes nothing in
 * them; small helpers write the headings and colours. The instance tree groups instances by parent
 * name and then descends with an explicit stack, so a deep chain of instances does not deepen the
 * call stack.
 */
#include "engine/core/db_dump.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Vezaziz {

namespace {

void Separator(std::ostream& out, const char* title)
{
    out << std::endl << std::string(80, '-') << std::endl << title << std::endl << std::endl;
}

void Colour(std::ostream& out, CRGBAColor c)
{
    // The casts print numbers even where a component has a character type, which a stream would
    // show as a letter.
    out << int(c.Red()) << " " << int(c.Green()) << " " << int(c.Blue()) << " " << int(c.Alpha());
}

// Depth first from the instances without a parent; children are those whose
// parent names the printed instance, in key order. Each instance is printed
// once: a file whose names repeat or loop cannot make the walk endless.
void Hierarchy(std::ostream& out, const std::map<std::string, CDBInstance>& instances)
{
    // Holds pointers to the map's own entries, not copies; they stay valid because nothing changes
    // the map during the walk.
    std::map<std::string, std::vector<const std::pair<const std::string, CDBInstance>*>> children;
    for (const auto& entry : instances)
        children[entry.second.parent].push_back(&entry);

    struct Level {
        const std::vector<const std::pair<const std::string, CDBInstance>*>* list;
        std::size_t next;
    };
    std::set<const CDBInstance*> printed;
    std::vector<Level> stack;
    if (const auto roots = children.find(""); roots != children.end())
        stack.push_back({&roots->second, 0});
    while (!stack.empty()) {
        // The push at the end of the loop may move the vector's elements and end this reference,
        // so next is advanced before it and level is not used after it.
        Level& level = stack.back();
        if (level.next == level.list->size()) {
            stack.pop_back();
            continue;
        }
        const auto& [key, instance] = *(*level.list)[level.next++];
        if (!printed.insert(&instance).second)
            continue;
        // A root is printed with a stack of 1 and no indent, its grandchild with a stack of 3 and
        // 4 spaces.
        out << std::string(2 * (stack.size() - 1), ' ') << key << " : " << instance.mesh;
        if (instance.flag & CDBInstance::skeleton)
            out << " (s) ";
        out << " : " << instance.info << " " << std::endl;
        // Children are looked up by the instance's name, not by the key it is stored under.
        if (const auto below = children.find(instance.name); below != children.end())
            stack.push_back({&below->second, 0});
    }
}

} // namespace

std::ostream& operator<<(std::ostream& out, const CDBDatabase& db)
{
    Separator(out, "Environnement :");
    out << ".db version : " << db.version << std::endl << std::endl;
    for (const auto& [key, value] : db.environments)
        out << key << " : " << value << std::endl;

    if (!db.materials.empty()) {
        Separator(out, "Materials :");
        static const std::pair<std::uint32_t, const char*> kWords[] = {
            {CDBMaterial::tile, "tile "},         {CDBMaterial::clamp, "clamp "},
            {CDBMaterial::mirror, "mirror "},     {CDBMaterial::opacity, "opacity "},
            {CDBMaterial::additive, "additive "}, {CDBMaterial::substractive, "substractive "},
            {CDBMaterial::mipmap, "mipmap "}};
        for (const auto& [key, m] : db.materials) {
            out << key << " : " << m.texture << " ";
            for (const auto& [bit, word] : kWords)
                if (m.flag & bit)
                    out << word;
            out << m.transparency << std::endl;
        }
    }

    if (!db.meshes.empty()) {
        Separator(out, "Meshes :");
        // Summed in 64 bits so that many large meshes cannot wrap the totals at 32 bits.
        std::uint64_t vertices = 0, faces = 0;
        for (const auto& [key, m] : db.meshes) {
            out << key << " : " << m.vertexNumber << " vertices, " << m.faceNumber << " faces" << std::endl;
            vertices += m.vertexNumber;
            faces += m.faceNumber;
        }
        out << std::endl << "Total : " << vertices << " vertices, " << faces << " faces" << std::endl;
    }

    if (!db.instances.empty()) {
        Separator(out, "Hierarchy :");
        Hierarchy(out, db.instances);
    }

    if (!db.animations.empty()) {
        Separator(out, "Animations :");
        for (const auto& [key, a] : db.animations) {
            // One non-empty spline list makes all three counts come from the spline lists; the
            // packed ones count only when those are all empty, as after PackAnimation. With 5
            // rotation and no scale keys in spline form the line shows 5 r and 0 s, whatever
            // scaleKeys2 holds.
            const bool spline = !a.rotationKeys.empty() || !a.positionKeys.empty() || !a.scaleKeys.empty();
            out << key << " : " << a.length << " frames, "
                << (spline ? a.rotationKeys.size() : a.rotationKeys2.size()) << " r, "
                << (spline ? a.positionKeys.size() : a.positionKeys2.size()) << " p, "
                << (spline ? a.scaleKeys.size() : a.scaleKeys2.size()) << " s, " << a.morphingKeys.size() << " m"
                << std::endl;
        }
    }

    if (!db.cameras.empty()) {
        Separator(out, "Cameras :");
        for (const auto& entry : db.cameras)
            out << entry.first << std::endl;
    }

    if (!db.lights.empty()) {
        Separator(out, "Lights :");
        for (const auto& [key, l] : db.lights) {
            out << key << " - a : ";
            Colour(out, l.ambientColor);
            out << " - d : ";
            Colour(out, l.diffuseColor);
            out << " - s : ";
            Colour(out, l.specularColor);
            out << std::endl;
        }
    }
    return out;
}

} // namespace Vezaziz
