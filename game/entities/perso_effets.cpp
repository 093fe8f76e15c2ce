/*
 * Plays a scripted set of effects on a character and reports the texture offset, colour and
 * transparency they currently give. Construction binds the character, parses the script into a
 * schedule and starts the clock. Each DoFrame turns the elapsed time into a schedule position and
 * walks the trees, while the getters look through the same records for a running effect and fall
 * back to neutral values.
 */
#include "game/entities/perso_effets.h"

#include <climits>

#include "game/entities/effects_mapping.h"
#include "game/entities/effects_parser.h"
#include "game/entities/effects_schedule_walk.h"
#include "game/entities/effects_transparency.h"
#include "game/entities/perso.h"

CPersoEffets::CPersoEffets(const char* script, CPerso* perso) : Perso(perso), nom_script(script)
{
    Perso->Load_Automate();
    CEffetsScriptAnalyse analyse(Perso);
    analyse.Analyse(nullptr, 0, nom_script + ".ses");
    Ordonnancement = analyse.GetArbreObjet();
    time.Start();
}

bool CPersoEffets::DoFrame()
{
    const double secondes = time.Time();
    // Time is clamped to 0 and INT_MAX and loses its fraction before the product: 2.9 with an
    // interval of 30 gives 60.
    const long long t = (secondes < 0.0 ? 0LL : secondes >= INT_MAX ? INT_MAX : static_cast<long long>(secondes)) *
                        Perso->GetTimeInterval();
    // The first tree whose walk returns true ends the frame with false; later records aren't
    // walked.
    for (INFO_ELEMENTS& record : *Ordonnancement)
        if (record.Ordre && parcours_arbre(*record.Ordre, noeud_serie, t, 0, record.sous_objet, false))
            return false;
    return true;
}

void CPersoEffets::Wait()
{
    for (const INFO_ELEMENTS& record : *Ordonnancement)
        for (const Effet& effet : record.effets)
            effet.effet->Wait();
}

void CPersoEffets::Termine()
{
    // front() on an empty schedule would be undefined.
    if (Ordonnancement->empty())
        return;
    for (const Effet& effet : Ordonnancement->front().effets)
        if (!effet.effet->IsActif()) {
            effet.effet->Stop();
            effet.effet->SetFini(false);
        }
}

Vezaziz::CT2DVector<float> CPersoEffets::getOffset() const
{
    const CEffetsspeciaux* m = MappingActif(Ordonnancement->data(), Ordonnancement->data() + Ordonnancement->size());
    return m != nullptr ? m->getOffset() : Vezaziz::CT2DVector<float>(0.0f, 0.0f);
}

// As on an object: the texture keeps its own scale, the running texture
// animation only moves it (getOffset).
Vezaziz::CT2DVector<float> CPersoEffets::getScale() const { return {1.0f, 1.0f}; }

Vezaziz::CT4DVector<float> CPersoEffets::getAlpha() const
{
    // Without a transparency effect the colour stays at full white and opaque, matching the type 0
    // of getTransparency.
    const CTransparency* t = TransparenceMontree(Ordonnancement->data(), Ordonnancement->data() + Ordonnancement->size());
    return t != nullptr ? t->GetCurrentTransparency() : Vezaziz::CT4DVector<float>(1.0f, 1.0f, 1.0f, 1.0f);
}

unsigned CPersoEffets::getTransparency() const
{
    const CTransparency* t = TransparenceMontree(Ordonnancement->data(), Ordonnancement->data() + Ordonnancement->size());
    return t != nullptr ? t->GetTransparencyType() : 0;
}
