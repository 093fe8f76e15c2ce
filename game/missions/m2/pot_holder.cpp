// The hero's work at the machine's pot holder: unhooking it lowers the
// recipient into the machine (heating it when it holds something), hooking
// it raises it, and a heated recipient on the raised holder is poured.
#include "game/entities/script_orientation.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_entity_queries.h"

using namespace mission2;

void Fabrique_De_Drogue(CInterfaceMoteur* Interf, int type_pot)
{
    const std::string machine = GetObjetAnim("x_mtl");
    if (machine == "remonte pot stop") {
        File(razadori, "Decrocher");
        if (type_pot != kVide)
            Interf->pot_a_chauffe = true;
    } else if (machine == "pose pot stop" || type_pot == kVide) {
        File(razadori, "Accrocher");
    }
}

bool Verse_Eau(CInterfaceMoteur* Interf, int type_pot)
{
    if (Interf->pot_a_chauffe != 1)
        return false;
    if (!ISOriente2D(razadori, "t_oriente_verse", 30.0f, ""))
        return false;
    SendPersoObjetCommande(razadori, "Verser", 1, false, "", "", "", "", "", "", nullptr, "t_coupe_mtl");
    const bool tissuEtGraines = !Interf->tissus_dans_mtl.empty() && Interf->graines_dans_mtl == 1;
    const Versement v = RegleDeResultat(type_pot, tissuEtGraines, Interf->type_eau_mtl);
    if (v.change) {
        Interf->resultat_mtl = v.resultat;
        if (v.grainesConsommees)
            Interf->graines_dans_mtl = false;
        Interf->couleur_eau = v.couleur;
    }
    Interf->pot_a_chauffe = false;
    return true;
}
