/*
 * Gives one object its private copy of an effect's schedules and plays them on the object's
 * animation time. The constructor binds the model, copies the schedule trees and effects, and
 * redirects the pointers inside the trees to the copies. From then on Init sets the clock to zero,
 * DoFrame advances it and walks each tree, and the row queries report what the part's effects
 * currently produce. Trees refer to effects and to other objects by raw pointer, so the owner is
 * told when the object is destroyed, and OublieObjet clears references to an object that is going.
 */
#include "game/entities/objet_effets.h"

#include <string>

#include "game/common/log.h"
#include "game/entities/effects.h"
#include "game/entities/effects_lexer.h"
#include "game/entities/effects_mapping.h"
#include "game/entities/effects_schedule_walk.h"
#include "game/entities/effects_transparency.h"

namespace {

// Returns a pointer into the set itself, or null when no element has the name. It holds only until
// the set is refilled or cleared.
template <class Set>
auto* Element(Set& set, const std::string& name)
{
    for (auto e = set.Begin(); e != set.End(); ++e)
        if (e->Name() == name)
            return &*e;
    return static_cast<decltype(&*set.Begin())>(nullptr);
}

// Whatever is not a mapping is cast to CTransparency, so a third kind of effect would need its own
// branch here.
std::shared_ptr<CEffetsspeciaux> Copie(const Effet& effet)
{
    if (effet.type == mapping)
        return std::make_shared<CMappingAnim>(static_cast<const CMappingAnim&>(*effet.effet));
    return std::make_shared<CTransparency>(static_cast<const CTransparency&>(*effet.effet));
}

} // namespace

CObjetEffets::CObjetEffets(CObjet** list, CType** types, const char* name, const char* model, const CListeInfos* arb)
    : CObjet(list, types, name, model, true, true)
{
    // Set only now, after the schedule members exist: Load_Automate calls StopTime, which for a
    // special object calls Wait, and that finds an empty schedule. The binding must also come
    // before the loop below, which looks parts up in the element sets.
    special = true;
    Load_Automate();
    const bool skeleton = GetType() != nullptr && GetType()->IsSquelette();
    // What follows the last "_" of the name: the instance's suffix, shared
    // by every object of the instance.
    const std::string own = GetName();
    // A name lampe_12 gives 12. Without an underscore, rfind returns npos, adding one wraps to 0,
    // and the whole name is the suffix.
    const std::string suffix = own.substr(own.rfind('_') + 1);

    for (const INFO_ELEMENTS& source : arb != nullptr ? *arb : CListeInfos()) {
        INFO_ELEMENTS record;
        record.nom_frame = source.nom_frame;
        if (skeleton)
            record.sous_squelette = Element(GetSquelette(), source.nom_frame);
        else
            record.sous_objet = Element(GetElements(), source.nom_frame);
        if (source.Ordre)
            record.Ordre = std::make_shared<CArbre<Noeud>>(*source.Ordre);
        for (const Effet& effet : source.effets) {
            std::shared_ptr<CEffetsspeciaux> copie = Copie(effet);
            copie->SetObjet(this);
            // The copied tree still points at the parsed effects, so each node is matched by the
            // source's address and moved to the copy. The record's effets list owns the copy and
            // keeps the node's raw pointer valid.
            if (record.Ordre)
                PourChaqueNoeud(*record.Ordre, [&](Noeud& n) {
                    if (n.type == noeud_effet && n.pEffet == effet.effet.get())
                        n.pEffet = copie.get();
                });
            record.effets.push_back({effet.nom_effet, effet.type, std::move(copie)});
        }
        if (record.Ordre)
            PourChaqueNoeud(*record.Ordre, [&](Noeud& n) {
                if (n.type != noeud_obj_effet)
                    return;
                const std::string reference = n.nomObjet + "_" + suffix;
                // The object to start must already be in the list when this one is built. An
                // ordinary object of that name also gives null, through the dynamic_cast, and is
                // reported in the same way.
                n.pObjEffet = dynamic_cast<CObjetEffets*>(GetObjetName(reference.c_str()));
                if (n.pObjEffet == nullptr) {
                    const std::string text = "CObjetEffets::RemplaceObjets()\n : Objet " + n.nomObjet + " inconnu !!";
                    MessageError(text.c_str());
                }
            });
        Ordonnancement.push_back(std::move(record));
    }
}

// With no schedule, DoFrame returns true and the row queries give their neutral values.
CObjetEffets::CObjetEffets(CObjet** list, CType** types, const char* name, const char* model, const char* script)
    : CObjet(list, types, name, model, true, true)
{
    special = true;
    Load_Automate();
    const CEffetsScriptLexico opened((std::string(script) + ".ses").c_str());
}

CObjetEffets::~CObjetEffets()
{
    if (proprietaire != nullptr)
        proprietaire->ObjetDetruit(this);
}

void CObjetEffets::Init()
{
    for (std::size_t i = 0; i < OrdonnancementBackup.size() && i < Ordonnancement.size(); ++i)
        Ordonnancement[i].Ordre = OrdonnancementBackup[i].Ordre;
    currentFrame = LastFrame = 0;
    terminated = false;
}

void CObjetEffets::Termine()
{
    for (const INFO_ELEMENTS& record : Ordonnancement)
        for (const Effet& effet : record.effets)
            if (!effet.effet->IsActif()) {
                effet.effet->Stop();
                effet.effet->SetFini(false);
            }
}

bool CObjetEffets::DoFrame()
{
    const double tim = GetLastFrame();
    // A negative time, such as the -1 set by ResetTime, counts as 0, and large times are capped,
    // because converting a double outside the range of int is undefined.
    const int t = tim < 0.0 ? 0 : tim >= 2147483647.0 ? 2147483647 : static_cast<int>(tim);
    // The animation wrapped: its cycle is counted in.
    if (t < LastFrame && GetType() != nullptr)
        LastFrame -= PlayedLength(GetCurrentState()->second.data);
    currentFrame += t - LastFrame;
    LastFrame = t;
    bool running = true;
    // The loop goes on after a finished part, so the other parts still get their step.
    for (INFO_ELEMENTS& record : Ordonnancement)
        if (record.Ordre && parcours_arbre(*record.Ordre, noeud_serie, currentFrame, 0, record.sous_objet, true))
            running = false;
    return running;
}

void CObjetEffets::Wait()
{
    for (const INFO_ELEMENTS& record : Ordonnancement)
        for (const Effet& effet : record.effets)
            effet.effet->Wait();
}

// Any row outside the schedule gives null, which the queries turn into no offset, full colour and
// opacity, and blending type 0.
const INFO_ELEMENTS* CObjetEffets::Record(int row) const
{
    return row >= 0 && static_cast<std::size_t>(row) < Ordonnancement.size() ? &Ordonnancement[row] : nullptr;
}

Vezaziz::CT2DVector<float> CObjetEffets::getOffset(int row) const
{
    const INFO_ELEMENTS* record = Record(row);
    // The helper takes a range of records; record and record + 1 limit it to this single part.
    const CEffetsspeciaux* m = record != nullptr ? MappingActif(record, record + 1) : nullptr;
    return m != nullptr ? m->getOffset() : Vezaziz::CT2DVector<float>(0.0f, 0.0f);
}

Vezaziz::CT4DVector<float> CObjetEffets::getAlpha(int row) const
{
    const INFO_ELEMENTS* record = Record(row);
    const CTransparency* t = record != nullptr ? TransparenceMontree(record, record + 1) : nullptr;
    return t != nullptr ? t->GetCurrentTransparency() : Vezaziz::CT4DVector<float>(1.0f, 1.0f, 1.0f, 1.0f);
}

unsigned CObjetEffets::getTransparency(int row) const
{
    const INFO_ELEMENTS* record = Record(row);
    const CTransparency* t = record != nullptr ? TransparenceMontree(record, record + 1) : nullptr;
    return t != nullptr ? t->GetTransparencyType() : 0;
}

// Must run before the other object is freed, or a later step could start it through a dangling
// pointer.
void CObjetEffets::OublieObjet(const CObjetEffets* objet)
{
    for (INFO_ELEMENTS& record : Ordonnancement)
        if (record.Ordre)
            PourChaqueNoeud(*record.Ordre, [&](Noeud& n) {
                if (n.pObjEffet == objet)
                    n.pObjEffet = nullptr;
            });
}
