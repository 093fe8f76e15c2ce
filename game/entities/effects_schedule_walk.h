// The walk of a schedule tree, once per game frame, at the schedule time T
// (frames): sequences run their children one after the other, parallel
// groups start their branches at their delays after the group's start,
// loops play their body the given number of times (or for ever), effect
// nodes step their effect until it finishes, and object nodes start
// another object of the effect. Object nodes are the object player's
// only: a character player passes them.
#pragma once

#include "game/entities/effects_script.h"

// True when the node has finished. parent is the kind of the node's
// parent, debut the frame its delays count from.
bool parcours_arbre(CArbre<Noeud>& noeud, type_node parent, long long T, long long debut, CMeshElement* element,
                    bool objets);

// Makes the subtree playable again from its start.
void Reactive(CArbre<Noeud>& noeud, bool objets);

// Calls f on the payload of every node of the subtree.
template <class F>
void PourChaqueNoeud(CArbre<Noeud>& noeud, F&& f)
{
    f(noeud.Info());
    for (int i = 0; i < noeud.NbFils(); ++i)
        PourChaqueNoeud(noeud[i], f);
}
