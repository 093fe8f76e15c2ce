// The effect record of a saved game: the running instances of one
// definition. An object instance is kept by the entity it hangs on, or by
// the world placement of each of its objects, then the section marker; a
// character instance by its character's name, with no marker. Loading
// starts the instances again; they run under new numbers.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/console.h"
#include "game/common/saved_game_io.h"
#include "game/entities/effects.h"
#include "game/entities/objet_effets.h"
#include "game/entities/perso.h"
#include "game/state/interface_moteur.h"

using namespace Vezaziz;

namespace {

// Written after every object instance and once more at the end of the whole section. Loading
// compares the full text, so a changed word here makes existing saved games fail to load.
constexpr const char* kMarqueur = "Chunk de test";
// More instances than a record can hold sensibly: the record is corrupt.
constexpr std::uint32_t kInstancesMax = 4096;
// Upper bound on the number of effects in the section. It is tested together with n < 0, because
// that count is stored signed.
constexpr std::int32_t kEffetsMax = 4096;

// Writes the components in the order of iC, with no count before them; LoadQuaternion has to read
// them back in the same order.
bool SaveQuaternion(const CQuaternion& q, std::FILE* file)
{
    for (float c : q.iC)
        if (!SaveFloat(c, file))
            return false;
    return true;
}

// Reads into a local copy first, so q keeps its former value when the file ends in the middle of
// the four numbers.
bool LoadQuaternion(CQuaternion& q, std::FILE* file)
{
    CQuaternion read(0.0f, 0.0f, 0.0f, 1.0f);
    for (float& c : read.iC)
        if (!LoadFloat(c, file))
            return false;
    q = read;
    return true;
}

// The game state keeps the numbers of effect instances that the level code
// started (torches, fires, winds, crystals); it was read before the effects
// came back under new numbers. Each follows its instance, or becomes -1 when
// the instance was not saved, so that a loaded game starts no second set.
void RemapEtatDuJeu(CInterfaceMoteur& etat)
{
    // The pointer leads into the game state itself, so the loop below can write the new number
    // back through the table.
    struct Numero {
        std::int32_t* instance;
        const char* effet;
        const char* autre;  // an effect the same member may count in, or null
    };
    const Numero numeros[] = {
        {&etat.idEffTorcheQGN, "fir", nullptr},
        {&etat.idEffTorcheALE, "fir", nullptr},
        {&etat.idEffFeuMtl, "feu", nullptr},
        {&etat.no_fx1, "porte_des_vents_fort", nullptr},
        {&etat.no_fx2, "porte_des_vents_fort", nullptr},
        {&etat.no_fx3, "porte_des_vents_fort", nullptr},
        {&etat.no_fx4, "porte_des_vents_fort", nullptr},
        {&etat.no_fx5, "porte_des_vents_fort", nullptr},
        {&etat.no_fx6, "porte_des_vents_fort", nullptr},
        {&etat.idEffetCristal1, "mao", nullptr},
        {&etat.idEffetCristal2, "mao", nullptr},
        {&etat.idEffetCristal3, "mao", "lum"},
    };
    for (const Numero& n : numeros) {
        int instance = *n.instance;
        CEffets::RemapInstance(n.effet, instance);
        // The first call has already overwritten the local number, so the saved one is taken again
        // from the state before the second name is tried. With idEffetCristal3, "mao" is tried
        // first and "lum" only if that gives a negative number.
        if (instance < 0 && n.autre != nullptr) {
            instance = *n.instance;
            CEffets::RemapInstance(n.autre, instance);
        }
        *n.instance = instance;
    }
}

} // namespace

// Writes the instance count, then each instance under the number it has now, which LoadEffect uses
// as the key to its new number. Once a write fails, ok stops the later ones through
// short-circuiting, while the console trace runs on to the end. Any change of order or type here
// needs the same change in LoadEffect.
bool CEffets::SaveEffect(std::FILE* file)
{
    if (cible == effet_perso) {
        bool ok = SaveVar(static_cast<std::uint32_t>(Persos.size()), file);
        console << "Nombre d'instances = " << Persos.size() << std::endl;
        for (const InstancePerso& instance : Persos) {
            console << "N\xb0 d'instance = " << instance.numero << std::endl;
            ok = ok && SaveVar(static_cast<std::int32_t>(instance.numero), file) &&
                 SaveString(instance.perso->GetName(), file);
        }
        return ok;
    }

    bool ok = SaveVar(static_cast<std::uint32_t>(Objets.size()), file);
    console << "Nombre d'instances = " << Objets.size() << std::endl;
    for (const Instance& instance : Objets) {
        console << "N\xb0 d'instance = " << instance.numero << std::endl;
        console << "Nombre d'objets = " << instance.objets.size() << std::endl;
        ok = ok && SaveVar(static_cast<std::int32_t>(instance.numero), file);
        // The first object decides for the whole instance whether it is linked. An instance with
        // no objects, or whose first entry is null, is written in the placed form; the emptiness
        // test must come first because front() on an empty vector is undefined.
        const CObjetEffets* const premier = instance.objets.empty() ? nullptr : instance.objets.front();
        const bool linke = premier != nullptr && !premier->entite_pere.empty();
        ok = ok && SaveByte(linke ? 1 : 0, file);
        if (linke) {
            console << "Effet " << name << " link\xe9" << std::endl;
            console << "Entite p\xe8re = " << premier->entite_pere << " - Frame = " << premier->frame_attache << std::endl;
            ok = ok && SaveString(premier->entite_pere, file) && SaveString(premier->frame_attache, file);
        } else {
            console << "Effet " << name << " plac\xe9" << std::endl;
            // Every line has its place: an object that could not be made
            // stands at the origin.
            for (const CObjetEffets* objet : instance.objets) {
                CT3DVector<float> position;
                CQuaternion rotation;
                if (objet != nullptr) {
                    position = objet->GetPivotPrincipal()->Translation(C3DFrame::World());
                    rotation = objet->GetPivotPrincipal()->Rotation(C3DFrame::World());
                    console << "Objet : " << objet->GetName() << std::endl;
                    console << "Translation = " << position.iC[0] << " " << position.iC[1] << " " << position.iC[2]
                            << std::endl;
                    console << "Rotation = " << rotation.iC[0] << " " << rotation.iC[1] << " " << rotation.iC[2]
                            << " " << rotation.iC[3] << std::endl;
                }
                ok = ok && SaveC3DVector(position, file) && SaveQuaternion(rotation, file);
            }
        }
        ok = ok && SaveString(kMarqueur, file);
    }
    return ok;
}

// Reads what SaveEffect wrote and starts each instance as it goes, filling iRecharges with saved
// number to new number. For example, an instance saved as 7 and restarted as 2 gives iRecharges[7]
// = 2. False means a read failed, the count was too large or a marker did not match.
bool CEffets::LoadEffect(std::FILE* file)
{
    iRecharges.clear();
    std::uint32_t count = 0;
    if (!LoadVar(count, file) || count > kInstancesMax)
        return false;
    console << "Nombre d'instances = " << count << std::endl;

    bool ok = true;
    for (std::uint32_t k = 0; k < count; ++k) {
        std::int32_t numero = 0;
        if (!LoadVar(numero, file))
            return false;
        console << "N\xb0 d'instance = " << numero << std::endl;
        if (cible == effet_perso) {
            std::string perso;
            if (!LoadStringA(perso, file))
                return false;
            // Character instances have no marker after them, so the loop must go on to the next
            // one without reaching the marker test below.
            iRecharges[numero] = Start(perso, "", false);
            continue;
        }

        std::uint8_t linke = 0;
        if (!LoadByte(linke, file))
            return false;
        int nouveau = 0;
        if (linke != 0) {
            console << "Effet link\xe9" << std::endl;
            std::string pere, frame;
            if (!LoadStringA(pere, file) || !LoadStringA(frame, file))
                return false;
            nouveau = Start(pere, frame, true);
        } else {
            console << "Effet plac\xe9" << std::endl;
            nouveau = Start(C3DFrame::World());
            // Start gives back only a number, so the instance is looked up by it to reach its
            // objects.
            const auto it =
                std::find_if(Objets.begin(), Objets.end(), [&](const Instance& i) { return i.numero == nouveau; });
            // The number of placements is not in the file: it is taken from the definition, which
            // must therefore have as many object lines as when the game was saved. The loop also
            // needs an entry in objets for each of those lines.
            for (std::size_t i = 0; i < infos_objets.size(); ++i) {
                CT3DVector<float> position;
                CQuaternion rotation;
                // Both values are read before the object is tested. A line without an object still
                // has its placement in the file, and skipping the read would shift everything
                // after it.
                if (!LoadC3DVector(position, file) || !LoadQuaternion(rotation, file))
                    return false;
                CObjetEffets* const objet = it != Objets.end() ? it->objets[i] : nullptr;
                if (objet == nullptr)
                    continue;
                console << "Placement de l'objet " << objet->GetName() << std::endl;
                objet->GetPivotPrincipal()->Translation(C3DFrame::World(), position);
                objet->GetPivotPrincipal()->Rotation(C3DFrame::World(), rotation);
            }
        }
        iRecharges[numero] = nouveau;

        std::string marqueur;
        if (!LoadStringA(marqueur, file))
            return false;
        if (marqueur == kMarqueur) {
            console << " Chargement de l'instance " << numero << " de l'effet " << name << " : ok " << std::endl;
        } else {
            console << " Erreur Chargement de l'instance " << numero << " de l'effet " << name << " !!! "
                    << std::endl;
            // A wrong marker spoils the result but does not stop the loop; the remaining instances
            // are still read.
            ok = false;
        }
    }
    return ok;
}

// Goes through the effects twice, since the count must stand before the records. Only effects both
// active and looping are kept: with three active effects of which one does not loop, n is 2. The
// test in the second pass must stay the same as in the first, or the count would not match the
// records.
bool SaveEffetsPermanents(std::FILE* file)
{
    std::int32_t n = 0;
    for (auto it = CEffets::GetIteratorBegin(); it != CEffets::GetIteratorEnd(); ++it) {
        const CEffets* const effet = static_cast<CEffets*>(*it);
        const bool permanent = effet->IsActif() && effet->IsLooping();
        console << "Nom de l'effet : " << effet->GetName() << " ==> "
                << (permanent ? "Effet permanent !! " : "Effet temporaire !!") << std::endl;
        n += permanent;
    }
    bool ok = SaveVar(n, file);
    for (auto it = CEffets::GetIteratorBegin(); it != CEffets::GetIteratorEnd(); ++it) {
        CEffets* const effet = static_cast<CEffets*>(*it);
        if (!effet->IsActif() || !effet->IsLooping())
            continue;
        console << "Nom de l'effet : " << effet->GetName() << std::endl;
        ok = ok && SaveString(effet->GetName(), file) && effet->SaveEffect(file);
    }
    return ok && SaveString(kMarqueur, file);
}

bool LoadEffetsPermanents(std::FILE* file)
{
    const auto echec = [] {
        console << "Probl\xe8me de chargement des effets!!" << std::endl;
        return false;
    };
    std::int32_t n = 0;
    if (!LoadVar(n, file) || n < 0 || n > kEffetsMax)
        return echec();
    console << "Nombre d'effets \xe0 charger = " << n << std::endl;
    bool ok = true;
    for (std::int32_t i = 0; i < n; ++i) {
        std::string nom;
        if (!LoadStringA(nom, file))
            return echec();
        console << "Nom de l'effet : " << nom << std::endl;
        // The record holds neither its length nor its kind. The definition found by name supplies
        // both, through its cible and its object lines.
        CEffets* const effet = CEffets::GetEffectName(nom);
        if (effet == nullptr) {
            // Its record cannot be read past.
            console << "Effet " << nom << " non charg\xe9 !!" << std::endl;
            return echec();
        }
        // LoadEffect stands to the left of ok so that it runs even after an earlier effect failed;
        // the other way round, its record would stay unread and the next name would be taken from
        // the middle of it.
        ok = effet->LoadEffect(file) && ok;
    }
    std::string marqueur;
    if (!LoadStringA(marqueur, file) || marqueur != kMarqueur || !ok)
        return echec();
    // Must come after the last record, since the new numbers exist only once the instances have
    // been started. On any failure above, the numbers in the game state are left as they were
    // read.
    RemapEtatDuJeu(InterfaceMoteur);
    console << "Chargement des effets : ok" << std::endl;
    return true;
}
