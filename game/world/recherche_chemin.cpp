/*
 * Keeps one graph of named waypoints and answers two questions over it: which waypoint of a decor
 * lies nearest a point, and by which waypoints one is reached from another. Waypoints go in first,
 * then their one-way connections, since a connection is refused when its source is missing.
 * FindPath writes its costs and parent names into the graph's own nodes and ParentNode reads them
 * back, so a route must be read before the next search. The node's coeff scales the distance in
 * the nearest-waypoint queries and weights the straight-line estimate in the search.
 */
#include "game/world/recherche_chemin.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/frame.h"
#include "game/common/ascii_case.h"
#include "game/world/collision.h"
#include "platform/host/random.h"

using Vezaziz::console;
using V3 = Vezaziz::CT3DVector<float>;

CRechercheChemin RechercheChemin;

namespace {

// Waypoints of a decor end in its three-letter code, lower case.
bool OfDecor(const std::string& name, const std::string& decor)
{
    // The comparison is exact, so callers lower the decor's case first. "pp_07aaa" matches "aaa";
    // a decor that is not three characters long matches nothing.
    return decor.size() == 3 && name.size() >= 3 && name.compare(name.size() - 3, 3, decor) == 0;
}

float Distance(const V3& a, const V3& b) { return std::sqrt((a - b).SquareLength()); }

} // namespace

void CRechercheChemin::AjoutePointPassage(const std::string& nomPP, const V3& positionPP, float rayonPP, float coutPP)
{
    // The name is stored in the node as well as in the key, because FindPath copies it from the
    // node into the parent field of its neighbours.
    pathGraph.Insert(nomPP, NodeInfo(nomPP, positionPP, rayonPP, coutPP));
}

void CRechercheChemin::AjouteDestination(const std::string& nomPP, const std::string& destinationPP, float distance)
{
    // The source must already be in the graph; otherwise the connection is logged and dropped.
    const auto it = pathGraph.Find(nomPP);
    if (it == pathGraph.End()) {
        console << "CRechercheChemin::AjoutDestination le node " << nomPP << " n'existe pas." << std::endl;
        return;
    }
    // The distance is the key of the connection and the destination's name its value; FindPath
    // reads them back as first and second. A destination still missing at search time is passed
    // over there.
    it->second.Insert(distance, destinationPP);
}

void CRechercheChemin::AfficheGraph()
{
    for (auto it = pathGraph.Begin(); it != pathGraph.End(); ++it) {
        const NodeInfo& n = it->second.Data();
        console << it->first << " " << n.name << " " << n.translation << " " << n.radius << " " << n.coeff
                << std::endl;
        for (auto t = it->second.Begin(); t != it->second.End(); ++t)
            console << "\t" << t->first << " " << t->second << std::endl;
    }
    console << std::endl;
    console << std::flush;
}

// Scans the whole graph and returns an empty name when the decor has no waypoint. The result is
// also left in nearNode.
std::string CRechercheChemin::FindNearNode(const V3& v, const std::string& decor)
{
    const std::string d = AsciiLower(decor);
    float best = FLT_MAX;
    nearNode.clear();
    for (auto it = pathGraph.Begin(); it != pathGraph.End(); ++it) {
        if (!OfDecor(it->first, d))
            continue;
        const NodeInfo& n = it->second.Data();
        // The squared distance is scaled by the cost, so a cost of 4 makes a waypoint count as
        // twice as far. At 10 units with cost 4 it scores 400 and loses to one at 15 units with
        // cost 1, which scores 225.
        const float score = (n.translation - v).SquareLength() * n.coeff;
        if (score < best) {
            best = score;
            nearNode = it->first;
        }
    }
    return nearNode;
}

// Picks the best-scoring waypoint, tests the line of sight to it, and on failure sets it aside and
// picks again. When no test succeeds it falls back on FindNearNode, so the result may be a
// waypoint that is not visible.
std::string CRechercheChemin::FindNearNodeVisible(const V3& v, const std::string& decor)
{
    // The collision table is searched with the decor's name as given; only the waypoint names are
    // compared with the lowered one.
    const auto coll = theCollDecorDatabase.find(decor);
    if (coll == theCollDecorDatabase.end()) {
        console << " Il n'y a aucun mesh de collision de du d\xe9" "cors: " << decor
                << " pour effectuer les tests de visibilit\xe9 pour la recherche de chemin !!!!!! " << std::endl;
        return FindNearNode(v, decor);
    }
    const std::string d = AsciiLower(decor);
    Vezaziz::C3DFrame from;
    from.Translation(Vezaziz::C3DFrame::World(), v);
    Vezaziz::C3DFrame to;
    // Waypoints that failed the sight test in this call. Without this list every attempt would
    // choose the same one again.
    std::vector<std::string> hidden;
    constexpr int kAttempts = 5;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        float best = FLT_MAX;
        // Points at a key inside the graph, so the graph must not change while it is in use.
        const std::string* candidate = nullptr;
        bool any = false;
        for (auto it = pathGraph.Begin(); it != pathGraph.End(); ++it) {
            if (!OfDecor(it->first, d) || std::find(hidden.begin(), hidden.end(), it->first) != hidden.end())
                continue;
            any = true;
            const NodeInfo& n = it->second.Data();
            const float score = (n.translation - v).SquareLength() * n.coeff;
            if (score < best) {
                best = score;
                candidate = &it->first;
                // Seen from 50 units above the waypoint (y points down).
                to.Translation(Vezaziz::C3DFrame::World(),
                               V3(n.translation.iC[0], n.translation.iC[1] - 50.0f, n.translation.iC[2]));
            }
        }
        // Here every waypoint of the decor has been set aside, or there was none to begin with; in
        // the second case the fallback returns an empty name.
        if (!any) {
            console << " Il n'y a aucun point de passages visibles pour la recherche de chemin !!!!!! " << std::endl;
            return FindNearNode(v, decor);
        }
        // Waypoints remain but none scores below FLT_MAX, as with an infinite or NaN score, so
        // further attempts would find nothing either.
        if (candidate == nullptr)
            break;
        // The scan moved the frame "to" each time the best score improved, so it now stands above
        // the chosen candidate.
        if (CheckVisibility(from, to, coll->second.elementSetMeshCollision)) {
            nearNode = *candidate;
            return nearNode;
        }
        hidden.push_back(*candidate);
    }
    console << " Il n'y a aucun point de passages visibles parmis les " << kAttempts
            << " point les plus proches pour la recherche de chemin !!!!!! " << std::endl;
    return FindNearNode(v, decor);
}

// A best-first search in the manner of A*: g is the distance travelled, h the straight line to the
// goal, and f = g + coeff * h decides which node is taken next. It returns false when either name
// is unknown or the goal can't be reached.
bool CRechercheChemin::FindPath(const std::string& start, const std::string& goal)
{
    // A node counts as opened or closed only if it carries this call's number, so marks from
    // earlier searches need no clearing.
    const std::int32_t stamp = ++numCall;
    const auto s = pathGraph.Find(start);
    const auto g = pathGraph.Find(goal);
    if (s == pathGraph.End() || g == pathGraph.End())
        return false;
    const V3 target = g->second.Data().translation;
    using Node = GraphType::NodeType;

    NodeInfo& first = s->second.Data();
    first.g = 0.0f;
    first.h = Distance(first.translation, target);
    first.f = first.g + first.coeff * first.h;
    // Marks the start, where a walk back through ParentNode ends. When start and goal are the same
    // node, the search succeeds at once with this as its parent.
    first.parent = "OK";
    first.open = stamp;
    // Unsorted, scanned whole at every step.
    std::vector<Node*> open{&s->second};
    while (!open.empty()) {
        float best = FLT_MAX;
        std::size_t chosen = open.size();
        for (std::size_t i = 0; i < open.size(); ++i)
            if (open[i]->Data().f <= best) {
                // With <=, the node latest in the list wins among equal values of f.
                best = open[i]->Data().f;
                chosen = i;
            }
        // No open node has an f below FLT_MAX, which also covers NaN values; there is nothing
        // sensible left to expand.
        if (chosen == open.size() || !(best < FLT_MAX))
            return false;
        Node* p = open[chosen];
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(chosen));
        NodeInfo& pd = p->Data();
        // Success is declared when the goal is taken from the list, not when it is first met, so a
        // cheaper parent can still replace the first one found.
        if (p == &g->second)
            return true;
        for (auto t = p->Begin(); t != p->End(); ++t) {
            const auto n = pathGraph.Find(t->second);
            if (n == pathGraph.End())
                continue;
            NodeInfo& nd = n->second.Data();
            const float newG = pd.g + t->first;
            // Skips a neighbour already reached at no greater distance. With pd.g = 10 and a
            // connection of 5, newG is 15, and a neighbour known at 12 keeps its g and parent.
            if ((nd.open == stamp || nd.close == stamp) && newG >= nd.g)
                continue;
            nd.g = newG;
            nd.h = Distance(nd.translation, target);
            nd.f = nd.g + nd.coeff * nd.h;
            nd.parent = pd.name;
            // The mark stays after the node has left the list, so a node enters the list at most
            // once per search.
            if (nd.open != stamp) {
                open.push_back(&n->second);
                nd.open = stamp;
            }
        }
        pd.close = stamp;
    }
    return false;
}

// Returns a reference into the graph, so the text changes with the next search and dies with the
// node; copy it to keep it. An unknown name gives an empty string, not "OK".
const std::string& CRechercheChemin::ParentNode(const std::string& fils)
{
    static const std::string empty;
    const auto it = pathGraph.Find(fils);
    if (it == pathGraph.End()) {
        console << "CRechercheChemin::ParentNode le noeud parent du fils " << fils << " n'existe pas." << std::endl;
        return empty;
    }
    return it->second.Data().parent;
}

V3 CRechercheChemin::GetNodePosition(const std::string& node)
{
    const auto it = pathGraph.Find(node);
    if (it == pathGraph.End()) {
        console << "CRechercheChemin::GetNodePosition le noeud " << node << " n'existe pas." << std::endl;
        return V3();
    }
    const NodeInfo& n = it->second.Data();
    const float r = n.radius;
    // The draws are made one by one here, because the order in which constructor arguments are
    // evaluated is not fixed by the language.
    float d[3];
    for (float& di : d) {
        const float u = static_cast<float>(host::Rand()) / 32767.0f;
        // Maps u from 0..1 onto -r/3..r/3: with r = 300, u = 0 gives -100, 0.5 gives 0 and 1 gives
        // 100.
        di = (-r + 2.0f * r * u) / 3.0f;
    }
    // The first draw moves y, the second x, the third z.
    return n.translation + V3(d[1], d[0], d[2]);
}

V3 CRechercheChemin::GetRealNodePosition(const std::string& node)
{
    const auto it = pathGraph.Find(node);
    if (it == pathGraph.End()) {
        console << "CRechercheChemin::GetRealNodePosition le noeud " << node << " n'existe pas." << std::endl;
        return V3();
    }
    return it->second.Data().translation;
}

float CRechercheChemin::GetNodeRadius(const std::string& node)
{
    const auto it = pathGraph.Find(node);
    if (it == pathGraph.End()) {
        console << "CRechercheChemin::GetNodeRadius Le noeud " << node << " n'existe pas." << std::endl;
        return 0.0f;
    }
    return it->second.Data().radius;
}

// Takes effect at the next query or search. The distance travelled in FindPath is untouched by it,
// as that sums the connections alone. An unknown name returns false without a console message.
bool CRechercheChemin::SetNodeCost(const std::string& node, float cost)
{
    const auto it = pathGraph.Find(node);
    if (it == pathGraph.End())
        return false;
    it->second.Data().coeff = cost;
    return true;
}

std::ostream& operator<<(std::ostream& out, const NodeInfo& node)
{
    return out << node.name << " " << node.translation.iC[0] << " " << node.translation.iC[1] << " "
               << node.translation.iC[2] << " " << " " << node.radius << " " << node.coeff;
}
