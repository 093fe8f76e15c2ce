// The waypoint graph of the current place and the path search over it.
// Waypoint names end in the lower-case code of their decor (pp_07aaa); the
// nearest-waypoint queries keep to one decor by that ending. A route is read
// after a successful FindPath by calling ParentNode from the goal back
// until "OK".
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/core/graph.h"
#include "engine/core/vector.h"
#include "game/world/node_info.h"

class CRechercheChemin {
public:
    using GraphType = Vezaziz::CTGraph<std::string, float, NodeInfo>;

    // A name already present keeps its node and connections.
    void AjoutePointPassage(const std::string& nomPP, const Vezaziz::CT3DVector<float>& positionPP, float rayonPP,
                            float coutPP);
    // One way; the destination need not exist yet.
    void AjouteDestination(const std::string& nomPP, const std::string& destinationPP, float distance);
    void ErasePath() { pathGraph.Clear(); }
    GraphType& GetPathGraph() { return pathGraph; }
    void AfficheGraph();

    std::string FindNearNode(const Vezaziz::CT3DVector<float>& v, const std::string& decor);
    // The nearest of the decor's waypoints that can be seen from v through
    // the decor's collision meshes, trying the five nearest; else the
    // nearest.
    std::string FindNearNodeVisible(const Vezaziz::CT3DVector<float>& v, const std::string& decor);
    bool FindPath(const std::string& start, const std::string& goal);
    const std::string& ParentNode(const std::string& fils);
    // A random point within radius / 3 of the waypoint on each axis.
    Vezaziz::CT3DVector<float> GetNodePosition(const std::string& node);
    Vezaziz::CT3DVector<float> GetRealNodePosition(const std::string& node);
    bool IsNodeExist(const std::string& node) const { return pathGraph.Find(node) != pathGraph.End(); }
    float GetNodeRadius(const std::string& node);
    bool SetNodeCost(const std::string& node, float cost);
    bool ResetNodeCost(const std::string& node) { return SetNodeCost(node, 1.0f); }

    GraphType pathGraph;

private:
    std::int32_t numCall = 0;
    std::string nearNode;
};

// Its name, x, y and z each followed by a space, a space, the radius, a
// space, the cost.
std::ostream& operator<<(std::ostream& out, const NodeInfo& node);

extern CRechercheChemin RechercheChemin;
