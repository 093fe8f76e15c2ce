// The world's blocks of the saved game (triggers, objects, characters) and
// what the reader does to the world around them: the teardown, the decor's
// reload and the purge of special objects.
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/fiche_perso.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/scenario/interface_moteur.h"
#include "game/scenario/script_entities.h"
#include "game/shell/musique.h"
#include "game/ui/dialogue.h"
#include "game/ui/interface_dispatcher.h"
#include "game/ui/saved_game_blocks.h"
#include "game/ui/saved_game_io.h"
#include "game/world/decor.h"
#include "game/world/lieux.h"
#include "game/world/tracking.h"
#include "game/world/trigger.h"

namespace {

// The elements of a list from its first one, which becomes the handle.
template <class T>
std::size_t CompteDepuisTete(T*& liste)
{
    if (liste)
        liste = liste->GetFirst();
    std::size_t n = 0;
    for (T* e = liste; e; e = e->GetNext())
        ++n;
    return n;
}

// A u16 count of the list's elements; a list too long for it is refused.
template <class T>
bool EcritCompte(T*& liste, std::size_t& n, std::FILE* file)
{
    n = CompteDepuisTete(liste);
    return n <= 0xFFFF && SaveShort(static_cast<std::uint16_t>(n), file);
}

// The characters' and objects' records are not written yet: a world
// holding any is refused, and so is a file that holds any.
bool AucuneEntite()
{
    const bool vide = liste_objet == nullptr && liste_perso == nullptr;
    if (!vide)
        Vezaziz::console << " Erreur : les persos et les objets ne se sauvegardent pas encore !!! " << std::endl;
    return vide;
}

bool EcritZeros(std::FILE* file, int n)
{
    for (int i = 0; i < n; ++i)
        if (!SaveShort(0, file))
            return false;
    return true;
}

bool LitZeros(std::FILE* file, int n)
{
    for (int i = 0; i < n; ++i) {
        std::uint16_t v = 0;
        if (!LoadShort(v, file) || v != 0)
            return false;
    }
    return true;
}

} // namespace

bool EcritTriggers(std::FILE* file)
{
    std::size_t n = 0;
    if (!EcritCompte(liste_trigger, n, file))
        return false;
    for (CTrigger* t = liste_trigger; t; t = t->GetNext())
        if (!t->save(file))
            return false;
    return savetriggerpointeurtri(file);
}

bool LitTriggers(std::FILE* file)
{
    std::uint16_t n = 0;
    if (!LoadShort(n, file))
        return false;
    for (std::uint16_t i = 0; i < n; ++i) {
        // A placeholder that the record names and fills.
        new CTrigger(liste_trigger, "t_tmptrigger", {}, Vezaziz::C3DFrame::World(), 0, Vezaziz::C3DFrame::World());
        if (!liste_trigger->load(file))
            return false;
        Vezaziz::console << "Load liste_trigger->GetName(): " << liste_trigger->GetName() << std::endl;
    }
    return loadtriggerpointeurtri(file);
}

bool EcritCreationObjets(std::FILE* file) { return AucuneEntite() && SaveShort(0, file); }
bool LitCreationObjets(std::FILE* file) { return LitZeros(file, 1); }
bool EcritCreationPersos(std::FILE* file) { return AucuneEntite() && SaveShort(0, file); }
bool LitCreationPersos(std::FILE* file) { return LitZeros(file, 1); }
bool EcritEtatObjets(std::FILE* file) { return AucuneEntite() && SaveShort(0, file); }
bool LitEtatObjets(std::FILE* file) { return LitZeros(file, 1); }
bool EcritEtatPersos(std::FILE* file) { return AucuneEntite() && SaveShort(0, file); }
bool LitEtatPersos(std::FILE* file) { return LitZeros(file, 1); }
// The four segment heads of the characters, then of the objects, all none.
bool EcritPointeursTri(std::FILE* file) { return AucuneEntite() && EcritZeros(file, 8); }
bool LitPointeursTri(std::FILE* file) { return LitZeros(file, 8); }
// One record per element: none.
bool EcritDonneesEntites(std::FILE*) { return AucuneEntite(); }
bool LitDonneesEntites(std::FILE*) { return true; }
bool EcritLiens(std::FILE*) { return AucuneEntite(); }
bool LitLiens(std::FILE*) { return true; }

void DemolitMonde()
{
    free_decor();
    delete pCLieux;
    pCLieux = nullptr;
    if (pCMusique) {
        // No stream thread may reach the manager once it is gone.
        pCMusique->StopAllMusiques();
        delete pCMusique;
        pCMusique = nullptr;
    }
    // The dialogue the interface shows goes with the story's.
    if (pClassDialogue == pCDialogue)
        pClassDialogue = nullptr;
    FreeDialogue(&pCDialogue);
    while (liste_objet)
        liste_objet->Supprime(&liste_objet);
    while (liste_perso)
        liste_perso->Supprime(&liste_perso);
    while (liste_trigger)
        liste_trigger->Supprime(liste_trigger);
    CFichePerso::UnloadAllFiches();
    entite_track = nullptr;
}

void RechargeDecor()
{
    // The loader does nothing for the decor the game state already names.
    const std::string decor = InterfaceMoteur.Decors();
    InterfaceMoteur.Decors("");
    InterfaceMoteur.flagDecors = 1;
    if (decor.empty()) {
        prefixeDecor[0] = '\0';
        liste_decor.clear();
    } else {
        Load_decor(decor);
    }
    Vezaziz::console << " Chargement d\xe9"
                        "cor : ok "
                     << std::endl;
}

void PurgeObjetsSpeciaux()
{
    if (liste_objet)
        liste_objet = liste_objet->GetFirst();
    for (CObjet* objet = liste_objet; objet;) {
        if (!objet->isSpecial()) {
            objet = objet->GetNext();
            continue;
        }
        CObjet* previous = objet->GetPrevious();
        CObjet* next = objet->GetNext();
        SupprimeObjet(objet->GetName());
        objet = previous ? previous->GetNext() : next;
    }
}
