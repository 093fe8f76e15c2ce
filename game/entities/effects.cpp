/*
 * Reads effect definitions, starts them as numbered instances, and steps and ends those instances.
 * GetEffectName finds or reads a definition, Start builds the objects or the character player, and
 * gere_effets then steps each active definition until its instances finish. A finished instance
 * leaves by the same removal functions that an explicit Stop uses. Instances hold plain pointers
 * to objects and characters, so ObjetDetruit and PersoDetruit have to be told when one of these is
 * deleted elsewhere.
 */
#include "game/entities/effects.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/console.h"
#include "game/common/archives.h"
#include "game/common/log.h"
#include "game/common/plain_name.h"
#include "game/entities/effects_lexer.h"
#include "game/entities/effects_parser.h"
#include "game/entities/effects_schedule_walk.h"
#include "game/entities/effects_script_library.h"
#include "game/entities/objet_effets.h"
#include "game/entities/perso.h"
#include "game/entities/perso_effets.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_services.h"
#include "game/entities/type_binding.h"
#include "media/bigfile/jfile.h"
#include "platform/host/data_path.h"

using namespace Vezaziz;

namespace {

// Incremented before use, so the first definition gets 1.
unsigned gSerie = 0;

void Erreur(const std::string& texte) { MessageError(texte.c_str()); }

// The text of "Scripts\" + nom + ".ses", or nothing (reported).
std::optional<std::vector<char>> LoadScript(const std::string& nom)
{
    const std::string path = std::string(Path_Scripts) + nom + ".ses";
    std::unique_ptr<jfile::JFILE, int (*)(jfile::JFILE*)> file(jfile::fopen(path.c_str(), "rb"), jfile::fclose);
    if (!file) {
        ScriptIntrouvable(path, path);
        return std::nullopt;
    }
    // The size comes from seeking to the end and asking the position; the next seek goes back to
    // the start for the read.
    jfile::fseek(file.get(), 0, 2);
    const long size = jfile::ftell(file.get());
    jfile::fseek(file.get(), 0, 0);
    std::vector<char> text(size > 0 ? static_cast<std::size_t>(size) : 0);
    const int read = text.empty() ? 0 : jfile::fread(text.data(), 1, static_cast<unsigned>(text.size()), file.get());
    // Keeps only the bytes really read. An empty script gives an empty text, not nullopt, so it is
    // still handed to the analyser.
    text.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    return text;
}

// One endless loop anywhere in the tree is enough; counted loops do not qualify.
bool CheckLoop(CArbre<Noeud>& arbre)
{
    bool toujours = false;
    PourChaqueNoeud(arbre, [&](const Noeud& n) {
        toujours = toujours || (n.type == noeud_loop && n.NbLoop == Noeud::kToujours);
    });
    return toujours;
}

// Elements without an Ordre are skipped before the tree is dereferenced.
bool CheckLooping(const CListeInfos& liste)
{
    return std::any_of(liste.begin(), liste.end(), [](const INFO_ELEMENTS& i) { return i.Ordre && CheckLoop(*i.Ordre); });
}

} // namespace

// A refused name or an unreadable header leaves bRead false, which is how GetEffectName recognises
// the failure.
CEffets::CEffets(const std::string& nom, bool effet_ecran) : name(nom), bEffet_ecran(effet_ecran), iSerie(++gSerie)
{
    // The name makes a file name: it must stay one.
    if (nom.size() > kNomMax || !IsPlainName(nom)) {
        Erreur("CEffets() : nom d'effet invalide : " + nom);
        return;
    }
    LitEntete();
}

void CEffets::LitEntete()
{
    CEffetsScriptLexico lex((name + ".eff").c_str());
    if (!lex.IsFileRead())
        return;
    SEnteteEffet entete;
    if (!LitEnteteEffet(lex, entete, RapportMessageError()))
        return;
    // Set as soon as the header is parsed: a script that cannot be loaded later leaves only its
    // own lines without a schedule.
    bRead = true;
    cible = entete.cible;
    // A character effect keeps just the script name; Start hands it to a new CPersoEffets for each
    // instance.
    if (cible == effet_perso) {
        infos_perso = std::make_unique<INFO_PERSO>(INFO_PERSO{entete.nom_script});
        return;
    }
    for (const SEnteteEffet::Ligne& ligne : entete.lignes) {
        auto info = std::make_unique<INFO_OBJET>();
        info->nomDB = ligne.nomDB;
        info->nom_objet = ligne.nom_objet;
        info->nom_script = ligne.nom_script;
        info->zbuffer = ligne.zbuffer;
        info->nom_frame = ligne.nom_frame;
        // Earlier lines are searched for the same script, so each one is loaded and parsed once,
        // with the nomDB of the first line that names it. If that first load failed, the later
        // lines take over its null schedule without another attempt.
        const auto lu = std::find_if(infos_objets.begin(), infos_objets.end(), [&](const auto& autre) {
            return host::EqualsNoCase(autre->nom_script, ligne.nom_script);
        });
        if (lu != infos_objets.end()) {
            info->Arbre = (*lu)->Arbre;
        } else if (std::optional<std::vector<char>> texte = LoadScript(ligne.nom_script)) {
            CEffetsScriptAnalyse analyse(ligne.nomDB);
            analyse.Analyse(texte->data(), static_cast<int>(texte->size()), ligne.nom_script);
            info->Arbre = analyse.GetArbreObjet();
        }
        if (info->Arbre)
            bLooping = CheckLooping(*info->Arbre);
        infos_objets.push_back(std::move(info));
    }
}

CEffets::~CEffets()
{
    if (Actif)
        Stop();
}

CEffets* CEffets::GetEffectName(const std::string& nom)
{
    for (auto it = GetIteratorBegin(); it != GetIteratorEnd(); ++it) {
        CEffets* const effet = static_cast<CEffets*>(*it);
        if (host::EqualsNoCase(effet->name, nom))
            return effet;
    }
    auto* effet = new CEffets(nom, false);
    // The unread definition is deleted here, so callers get null and never a definition without a
    // header.
    if (!effet->bRead) {
        delete effet;
        return nullptr;
    }
    return effet;
}

// For "feu", serial 3 and instance 0 the name is "feu_3-0". The dash keeps serial 1 with instance
// 12 ("1-12") apart from serial 11 with instance 2 ("11-2").
std::string CEffets::NomObjet(const INFO_OBJET& info, int instance) const
{
    // The suffix after the last "_" is the instance's: the definition's
    // serial number and the instance number, apart.
    return info.nom_objet + "_" + std::to_string(iSerie) + "-" + std::to_string(instance);
}

template <class Place>
CEffets::Instance& CEffets::NouvelleInstance(int numero, const Place& place)
{
    // The slots start null and match infos_objets index for index; an object that cannot be made
    // leaves its slot null instead of shifting the others.
    Objets.push_back({numero, std::vector<CObjetEffets*>(infos_objets.size(), nullptr)});
    Instance& instance = Objets.back();
    // Goes from the last line to the first, so that the other objects are already made and placed
    // when the first line's object takes its first step. Testing before the decrement keeps the
    // unsigned index from wrapping when there are no lines.
    for (std::size_t i = infos_objets.size(); i-- > 0;) {
        const INFO_OBJET& info = *infos_objets[i];
        const std::string nom = NomObjet(info, numero);
        if (nom.size() > kNomMax) {
            Erreur("CEffets::Start() : nom d'objet trop long : " + nom);
            continue;
        }
        NouvelObjetEffets(nom, info.nomDB, info.Arbre.get());
        // The new object is fetched back by its name; the cast gives null if that name belongs to
        // an object of another kind.
        CObjetEffets* const objet =
            liste_objet != nullptr ? dynamic_cast<CObjetEffets*>(liste_objet->GetObjetName(nom.c_str())) : nullptr;
        if (objet == nullptr) {
            Erreur("Objet non trouv\xe9");
            continue;
        }
        objet->proprietaire = this;
        objet->SetObjetEcran(bEffet_ecran);
        objet->setZBuffer(info.zbuffer);
        objet->SetFlagFixe(false);
        // Recorded before place runs, so the instance already knows the object while it is being
        // placed.
        instance.objets[i] = objet;
        place(*objet, info);
        if (i == 0) {
            objet->SetActif(true);
            objet->DoFrame();
        } else {
            objet->SetActif(false);
        }
    }
    return instance;
}

// Failures return a fresh number too, so the result alone does not tell whether anything started;
// IsActif with that number does.
int CEffets::Start(const std::string& cibleEntite, const std::string& frame, bool attache)
{
    Actif = true;
    const int numero = handler++;
    if (!bRead) {
        Erreur("Effet non charg\xe9 !!");
        return numero;
    }
    if (cible == effet_objet) {
        NouvelleInstance(numero, [&](CObjetEffets& objet, const INFO_OBJET& info) {
            const std::string nom = objet.GetName();
            // A frame named in the header line wins over the caller's; "NOFRAME" there lets the
            // caller choose.
            const std::string f = info.nom_frame == "NOFRAME" ? frame : info.nom_frame;
            if (attache)
                ScriptServices().Attache(nom, cibleEntite, f, true);
            else
                ScriptServices().Place(cibleEntite, nom, f, CT3DVector<float>(0.0f, 0.0f, 0.0f));
            // Done after the attachment or placing, because it goes by the object's entite_pere.
            // On a character, frames other than the main pivot get a half turn about the world's y
            // axis.
            if (CPerso* const pere = IsPerso(objet.entite_pere);
                pere != nullptr && pere->GetFrameName(f) != pere->GetPivotPrincipal())
                objet.GetPivotPrincipal()->Rotation(C3DFrame::World(),
                                                    CQuaternion(CT3DVector<float>(0.0f, 1.0f, 0.0f), kPi));
        });
        // Steps the new instance at once instead of waiting for gere_effets, so one that ends on
        // this step is already gone when Start returns.
        GereEffetsObjets(numero);
        return numero;
    }

    CPerso* const perso = liste_perso != nullptr ? liste_perso->GetPersoName(cibleEntite.c_str()) : nullptr;
    if (perso == nullptr) {
        Erreur("CEffets::Start() : le perso " + cibleEntite + " de l'effet " + name + " n'existe pas");
        return numero;
    }
    auto player = std::make_unique<CPersoEffets>(infos_perso->nom_script.c_str(), perso);
    perso->SetSpecialEffect(true);
    // The character points to the newest player only; an earlier one stays owned by its own
    // instance until that ends.
    perso->GetSpecialEffect() = player.get();
    Persos.push_back({numero, perso, std::move(player)});
    GereEffetsPersos(numero);
    return numero;
}

// The 0 returned for a character effect is also the number of a definition's first instance, so
// check GetCible before relying on it.
int CEffets::Start(C3DFrame frame)
{
    if (cible != effet_objet)
        return 0;
    Actif = true;
    const int numero = handler++;
    NouvelleInstance(numero, [&](CObjetEffets& objet, const INFO_OBJET&) {
        // GereEffetsObjets ends objects that are not present, so this has to be set before its
        // next pass.
        objet.SetPresent(true);
        objet.Place(frame);
    });
    return numero;
}

// Numbers are counted per definition: instance 0 of one effect has nothing to do with instance 0
// of another.
bool CEffets::IsActif(int instance) const
{
    if (cible == effet_objet)
        return std::any_of(Objets.begin(), Objets.end(), [&](const Instance& i) { return i.numero == instance; });
    return std::any_of(Persos.begin(), Persos.end(), [&](const InstancePerso& i) { return i.numero == instance; });
}

std::list<CObjet*> CEffets::GetObjetsEffet(int instance) const
{
    std::list<CObjet*> objets;
    const auto it = std::find_if(Objets.begin(), Objets.end(), [&](const Instance& i) { return i.numero == instance; });
    if (it != Objets.end())
        for (CObjetEffets* objet : it->objets)
            if (objet != nullptr)
                objets.push_back(objet);
    return objets;
}

std::list<CObjet*> CEffets::GetObjetsEffet() const
{
    std::list<CObjet*> objets;
    for (const Instance& instance : Objets)
        for (CObjetEffets* objet : instance.objets)
            if (objet != nullptr)
                objets.push_back(objet);
    return objets;
}

// Null also when the first line's object could not be made or has been deleted; the other objects
// may still be there.
CObjet* CEffets::GetObjetsEffetPere(int instance) const
{
    const auto it = std::find_if(Objets.begin(), Objets.end(), [&](const Instance& i) { return i.numero == instance; });
    return it != Objets.end() && !it->objets.empty() ? it->objets.front() : nullptr;
}

void CEffets::Stop(std::list<Instance>::iterator it)
{
    for (CObjetEffets* objet : it->objets) {
        if (objet == nullptr)
            continue;
        // Cleared before the deletion, so the object no longer leads back to this definition while
        // the instance's list is being walked.
        objet->proprietaire = nullptr;
        ScriptServices().SupprimeObjet(objet->GetName());
    }
    // Invalidates it, so a caller in the middle of a walk must have moved on first.
    Objets.erase(it);
    if (Objets.empty())
        Actif = false;
}

void CEffets::DelInstanceObj(int instance)
{
    const auto it = std::find_if(Objets.begin(), Objets.end(), [&](const Instance& i) { return i.numero == instance; });
    if (it != Objets.end())
        Stop(it);
}

void CEffets::DelInstancePerso(std::list<InstancePerso>::iterator it)
{
    CPerso* const perso = it->perso;
    // The character may have gone on to another effect meanwhile.
    if (perso->GetSpecialEffect() == it->player.get()) {
        perso->SetSpecialEffect(false);
        perso->GetSpecialEffect() = nullptr;
    }
    // Destroys the player, which is why the character's pointer to it is cleared beforehand.
    Persos.erase(it);
    if (Persos.empty())
        Actif = false;
}

void CEffets::DelInstancePerso(int instance)
{
    const auto it =
        std::find_if(Persos.begin(), Persos.end(), [&](const InstancePerso& i) { return i.numero == instance; });
    if (it != Persos.end())
        DelInstancePerso(it);
}

void CEffets::Stop(int instance)
{
    if (cible == effet_objet)
        DelInstanceObj(instance);
    else
        DelInstancePerso(instance);
}

// Each call removes the front instance, so both loops end with empty lists.
void CEffets::Stop()
{
    while (!Objets.empty())
        Stop(Objets.begin());
    while (!Persos.empty())
        DelInstancePerso(Persos.begin());
    Actif = false;
}

// A negative numero means every instance; real numbers start at 0, so the two cannot be confused.
void CEffets::GereEffetsObjets(int numero)
{
    for (auto it = Objets.begin(); it != Objets.end();) {
        if (numero >= 0 && it->numero != numero) {
            ++it;
            continue;
        }
        // An instance whose objects have all been deleted ends here without a step.
        bool fin = std::none_of(it->objets.begin(), it->objets.end(), [](CObjetEffets* o) { return o != nullptr; });
        for (std::size_t i = 0; i < it->objets.size() && !fin; ++i) {
            CObjetEffets* const objet = it->objets[i];
            if (objet == nullptr || (objet->IsPresent() && objet->DoFrame()))
                continue;
            // Reached when the object is not present or its step returns false. The instance lives
            // on while another object is active: with two active objects, the end of the first
            // changes nothing, the end of the second sets fin.
            objet->SetActif(false);
            objet->terminated = true;
            fin = std::none_of(it->objets.begin(), it->objets.end(),
                               [](CObjetEffets* o) { return o != nullptr && o->IsActif(); });
        }
        // The increment happens before Stop erases the old position, so the walk continues from a
        // valid iterator.
        if (fin)
            Stop(it++);
        else
            ++it;
    }
}

void CEffets::GereEffetsPersos(int numero)
{
    for (auto it = Persos.begin(); it != Persos.end();) {
        // Taken before the possible removal; erasing from a std::list leaves the iterators to
        // other elements valid.
        const auto next = std::next(it);
        if (numero < 0 || it->numero == numero) {
            CPerso* const perso = it->perso;
            // An inactive or absent character ends the effect without its player being stepped
            // again.
            if (!perso->IsActif() || !perso->IsPresent() || !it->player->DoFrame())
                DelInstancePerso(it);
        }
        it = next;
    }
}

void CEffets::gere_effets()
{
    for (std::size_t i = 0; i < GetVectorSize(); ++i) {
        CEffets* const effet = GetObjectA(i);
        if (!effet->Actif)
            continue;
        if (effet->cible == effet_objet)
            effet->GereEffetsObjets();
        else
            effet->GereEffetsPersos();
    }
}

void CEffets::StopAll()
{
    for (std::size_t i = 0; i < GetVectorSize(); ++i)
        if (CEffets* const effet = GetObjectA(i); effet->Actif)
            effet->Stop();
}

void CEffets::StopEffetsPerso(const std::string& entite)
{
    for (std::size_t i = 0; i < GetVectorSize(); ++i) {
        CEffets* const effet = GetObjectA(i);
        if (!effet->Actif)
            continue;
        if (effet->cible == effet_objet) {
            if (!effet->Objets.empty() && !effet->Objets.front().objets.empty() &&
                effet->Objets.front().objets.front() != nullptr &&
                effet->Objets.front().objets.front()->entite_pere == entite)
                effet->Stop(effet->Objets.begin());
            continue;
        }
        for (auto it = effet->Persos.begin(); it != effet->Persos.end();) {
            const auto next = std::next(it);
            // Each instance on that character ends, provided the character is present. The entity
            // name is compared with case, unlike effect names.
            if (it->perso->GetName() == entite && it->perso->IsPresent())
                effet->DelInstancePerso(it);
            it = next;
        }
    }
}

// The slot is emptied, not removed, so the remaining objects keep their line index. The survivors
// then drop their own references to the deleted object.
void CEffets::ObjetDetruit(CObjetEffets* objet)
{
    for (Instance& instance : Objets) {
        const auto it = std::find(instance.objets.begin(), instance.objets.end(), objet);
        if (it == instance.objets.end())
            continue;
        *it = nullptr;
        for (CObjetEffets* autre : instance.objets)
            if (autre != nullptr)
                autre->OublieObjet(objet);
    }
}

// Must run while the character can still be used, since DelInstancePerso calls it to clear its
// special effect. Definitions are searched whether active or not.
void CEffets::PersoDetruit(const CPerso* perso)
{
    for (std::size_t i = 0; i < GetVectorSize(); ++i) {
        CEffets* const effet = GetObjectA(i);
        for (auto it = effet->Persos.begin(); it != effet->Persos.end();) {
            const auto next = std::next(it);
            if (it->perso == perso)
                effet->DelInstancePerso(it);
            it = next;
        }
    }
}

int CEffets::InstanceRechargee(int ancienne) const
{
    const auto it = iRecharges.find(ancienne);
    return it != iRecharges.end() ? it->second : -1;
}

// If the last loading restarted instance 4 as 0, a stored 4 becomes 0 and an unlisted 5 becomes
// -1. Call it once per stored number: a second call would take the new number for an old one.
void CEffets::RemapInstance(const std::string& effet, int& instance)
{
    if (instance < 0)
        return;
    // Searches the registered definitions directly, because GetEffectName would create one for an
    // unknown name.
    for (auto it = GetIteratorBegin(); it != GetIteratorEnd(); ++it) {
        const CEffets* const e = static_cast<CEffets*>(*it);
        if (host::EqualsNoCase(e->name, effet)) {
            instance = e->InstanceRechargee(instance);
            return;
        }
    }
    instance = -1;
}
