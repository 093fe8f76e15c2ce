// The world's blocks of the saved game (triggers, objects, characters) and
// what the reader does to the world around them: the teardown, the decor's
// reload and the purge of special objects.
#include <ostream>

#include "engine/core/console.h"
#include "game/common/dialogue.h"
#include "game/common/saved_game_io.h"
#include "game/entities/effects.h"
#include "game/entities/fiche_perso.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_music.h"
#include "game/scenario/tracking.h"
#include "game/sound/musique.h"
#include "game/state/interface_moteur.h"
#include "game/ui/interface_dispatcher.h"
#include "game/ui/saved_game_blocks.h"
#include "game/scenario/decor_change.h"
#include "game/world/decor.h"
#include "game/world/lieux.h"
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

// Every element of the list, from its first one, in order.
template <class T, class F>
bool PourChacun(T*& liste, F f)
{
    if (liste)
        liste = liste->GetFirst();
    for (T* e = liste; e; e = e->GetNext())
        if (!f(*e))
            return false;
    return true;
}

// A u16 count, then a record per element.
template <class T, class F>
bool EcritListe(T*& liste, std::FILE* file, F f)
{
    std::size_t n = 0;
    return EcritCompte(liste, n, file) && PourChacun(liste, f);
}

// A u16 count, then that many creation records.
bool LitCreations(std::FILE* file, bool (*cree)(std::FILE*))
{
    std::uint16_t n = 0;
    if (!LoadShort(n, file))
        return false;
    for (std::uint16_t i = 0; i < n; ++i)
        if (!cree(file))
            return false;
    return true;
}

// A u16 count, then the state of every element of the list, which the
// creation block built: the list, not the count, says how many.
template <class T>
bool LitEtats(T*& liste, std::FILE* file)
{
    std::uint16_t n = 0;
    if (!LoadShort(n, file))
        return false;
    return n == 0 || PourChacun(liste, [file](T& e) { return e.load(file); });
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

bool EcritCreationObjets(std::FILE* file)
{
    return EcritListe(liste_objet, file, [file](const CObjet& o) { return o.savecreate(file); });
}
bool LitCreationObjets(std::FILE* file) { return LitCreations(file, CObjet_loadcreate); }
bool EcritCreationPersos(std::FILE* file)
{
    return EcritListe(liste_perso, file, [file](const CPerso& p) { return p.savecreate(file); });
}
bool LitCreationPersos(std::FILE* file) { return LitCreations(file, CPerso_loadcreate); }
bool EcritEtatObjets(std::FILE* file)
{
    return EcritListe(liste_objet, file, [file](CObjet& o) { return o.save(file); });
}
bool LitEtatObjets(std::FILE* file) { return LitEtats(liste_objet, file); }
bool EcritEtatPersos(std::FILE* file)
{
    return EcritListe(liste_perso, file, [file](CPerso& p) { return p.save(file); });
}
bool LitEtatPersos(std::FILE* file) { return LitEtats(liste_perso, file); }
bool EcritPointeursTri(std::FILE* file) { return savepersopointeurtri(file) && saveobjetpointeurtri(file); }
bool LitPointeursTri(std::FILE* file) { return loadpersopointeurtri(file) && loadobjetpointeurtri(file); }
bool EcritDonneesEntites(std::FILE* file) { return updatesaveperso(file) && updatesaveobjet(file); }
bool LitDonneesEntites(std::FILE* file) { return updateloadperso(file) && updateloadobjet(file); }
bool EcritLiens(std::FILE* file) { return savelinkperso(file) && savelinkobjet(file); }
bool LitLiens(std::FILE* file) { return loadlinkperso(file) && loadlinkobjet(file); }

void DemolitMonde()
{
    StopLoopingSound();
    free_decor();
    CEffets::DeleteAll();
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
    Load_decor(decor);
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
