/*
 * Advances a schedule tree to time T and tells whether the subtree has finished. Progress is kept
 * in the nodes and in the effects they point to, so a later call walks again from the top and
 * passes over what is done. Reactive puts a subtree back to its unstarted state, which a loop
 * needs before another pass.
 */
#include "game/entities/effects_schedule_walk.h"

#include "game/entities/effects_elementary.h"
#include "game/entities/objet_effets.h"

bool parcours_arbre(CArbre<Noeud>& noeud, type_node parent, long long T, long long debut, CMeshElement* element,
                    bool objets)
{
    Noeud& n = noeud.Info();
    // For an effect in a parallel group, FrameDebut is a delay from the group's start: with a
    // group started at 100 and a delay of 10, it waits until T is 110.
    if (parent == noeud_parallel && T < debut + n.FrameDebut)
        return false;
    switch (n.type) {
    case noeud_serie:
        for (int i = 0; i < noeud.NbFils(); ++i)
            if (!parcours_arbre(noeud[i], noeud_serie, T, 0, element, objets))
                return false;
        return true;
    case noeud_parallel: {
        if (n.FrameDebut == Noeud::kPasDemarre)
            n.FrameDebut = static_cast<unsigned>(T);
        bool fini = true;
        for (int i = 0; i < noeud.NbFils(); ++i)
            if (!parcours_arbre(noeud[i], noeud_parallel, T, n.FrameDebut, element, objets))
                fini = false;
        return fini;
    }
    case noeud_loop: {
        if (n.NbLoop == 0 || noeud.NbFils() == 0)
            return true;
        if (!parcours_arbre(noeud[0], noeud_loop, T, 0, element, objets))
            return false;
        // With NbLoop at 2, the first finished pass leaves 1 and the child restarts in the same
        // call; the second leaves 0. An endless loop is not counted down.
        if (n.NbLoop != Noeud::kToujours)
            --n.NbLoop;
        if (n.NbLoop == 0)
            return true;
        Reactive(noeud[0], objets);
        return parcours_arbre(noeud[0], noeud_loop, T, 0, element, objets);
    }
    case noeud_effet:
        if (n.pEffet == nullptr)
            return true;
        if (!n.pEffet->IsFini())
            n.pEffet->DoFrame(element);
        return n.pEffet->IsFini();
    case noeud_obj_effet:
        // An object that was not found is passed over.
        if (!objets || n.pObjEffet == nullptr)
            return true;
        if (!n.pObjEffet->IsActif() && !n.pObjEffet->terminated) {
            n.pObjEffet->SetActif(true);
            return false;
        }
        return true;
    }
    return true;
}

void Reactive(CArbre<Noeud>& noeud, bool objets)
{
    Noeud& n = noeud.Info();
    switch (n.type) {
    case noeud_parallel:
        n.FrameDebut = Noeud::kPasDemarre;
        break;
    case noeud_effet:
        if (n.pEffet != nullptr)
            n.pEffet->SetFini(false);
        return;
    case noeud_obj_effet:
        if (objets && n.pObjEffet != nullptr)
            n.pObjEffet->terminated = false;
        return;
    case noeud_loop:
        // Refills the counter, so that a loop nested in another runs its full count again on the
        // next outer pass.
        n.NbLoop = n.NbLoopInit;
        break;
    case noeud_serie:
        break;
    }
    for (int i = 0; i < noeud.NbFils(); ++i)
        Reactive(noeud[i], objets);
}
