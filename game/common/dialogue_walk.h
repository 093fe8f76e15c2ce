// Walks of the whole dialogue tree in list order, for the queries, the
// saved game and the check report.
#pragma once

#include "game/common/dialogue.h"

// visit(mission, episode, sequence, event) for every event.
template <class Visit>
void ChaqueEvenement(SMission* first, Visit visit)
{
    for (SMission* m = first; m; m = m->pNextMission.get())
        for (SEpisode* e = m->pEpisode.get(); e; e = e->pNextEpisode.get())
            for (SSequence* s = e->pSequence.get(); s; s = s->pNextSequence.get())
                for (SEvenement* v = s->pEvenement.get(); v; v = v->pNextEvenement.get())
                    visit(*m, *e, *s, *v);
}

// The line numbered 0 of a dialogue (its subject title), or null.
inline SReplique* LigneZero(SDialogue* dialogue)
{
    SReplique* replique = CDialogue::ChercheReplique(0, dialogue);
    return replique && replique->numReplique == 0 ? replique : nullptr;
}
