// The objects in a saved game: the creation records that rebuild them, the
// full state record of each, the four segment markers of the list, and the
// records that bind their types again and re-attach linked ones.
#include <string>
#include <vector>

#include "game/common/saved_game_io.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/record_io.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_services.h"
#include "game/entities/world_placement.h"

using namespace Vezaziz;

namespace {

CObjet* First() { return liste_objet != nullptr ? liste_objet->GetFirst() : nullptr; }

// The character's name, or none.
const char* NameOf(const CPerso* perso) { return perso != nullptr ? perso->GetName() : nullptr; }

} // namespace

// One body serves saving and loading, so the order of the calls is the format of the record. A
// field added or moved here changes both sides alike, but records written before no longer line
// up.
template <class IO>
void CObjet::Record(IO& io)
{
    constexpr bool reading = IO::kReading;
    io.Name(NomObjet);
    io.Name(TypeObjet);
    io.Bool(actif);
    io.Bool(mort);
    io.Bool(ia_active);
    io.Int(collision_active);
    for (bool* flag : {&collision, &morphAnim, &cutAnim, &randAnim, &coll2D, &fallDown, &landing, &collisionSoft,
                       &dans_main, &dans_inventaire, &fixe, &stoptime, &sprite, &meshCollision,
                       &collision_decor_adjacent, &objetAffichable, &objet_ecran})
        io.Bool(*flag);

    // The carrier and the pusher by their names.
    if constexpr (reading) {
        std::string carrier, pusher;
        io.ReadName(carrier);
        io.ReadName(pusher);
        // The strings live only in this block, so the callback holds its own copies. It looks them
        // up in liste_perso, so the characters must be listed when it runs. An empty name leaves
        // the pointer as it was.
        io.Then([this, carrier, pusher] {
            const auto find = [](const std::string& name) {
                return liste_perso != nullptr ? liste_perso->GetPersoName(name.c_str()) : nullptr;
            };
            if (!carrier.empty())
                porteur = find(carrier);
            if (!pusher.empty())
                pousseur = find(pusher);
        });
    } else {
        // A carrier is named only for an object in an inventory. A missing name is written as a
        // count of 0, so that the reader, which takes two names in any case, stays in step with
        // the fields after them.
        for (const char* name : {dans_inventaire ? NameOf(porteur) : nullptr, NameOf(pousseur)})
            if (name != nullptr)
                io.Name(name);
            else
                io.Count16(0);
    }

    io.Int(timeInterval, IsRecordFrameRate);
    io.Frame(*pFrameRepere);
    io.Frame(*pFramePrincipal);
    io.Quaternion(qStart);
    io.Quaternion(posnomain1);
    io.Quaternion(posnomain2);
    io.Vector(decalagemain);
    io.Quaternion(posmain);
    io.Float(radius, IsRecordFinite);
    io.Vector(lastPosition);
    io.Double(tim, IsRecordAnimationTime);
    io.Double(lastTime, IsRecordAnimationTime);
    io.Double(lastFrameAnim, IsRecordAnimationTime);
    io.Name(lastAnim);
    io.Name(current);
    io.Bool(present);
    io.Name(name_decor);
    io.Frame(origine);
    io.Bool(possede_origine);
    io.Frame(old_pos);
    io.NameMap(remplacementBruitages);
    io.Bool(special);
    io.Bool(pause);
    io.NameMap(nom_map);
    io.Actions(liste_action);
    io.Action(current_action);
    io.Bool(soleil);
    io.Bool(no_fixe);
    io.Bool(recalage_fin_anim);
}

bool CObjet::savecreate(std::FILE* file) const
{
    return SaveString(NomObjet, file) && SaveString(TypeObjet, file);
}

bool CObjet::save(std::FILE* file)
{
    // A bound object is placed by its main frame, so old_pos is brought up to date first; after
    // Record it would come too late, as Record writes it.
    if (type != nullptr)
        TakeWorldPlacement(old_pos, *pFramePrincipal);
    CRecordWriter writer(file);
    Record(writer);
    return writer.Ok();
}

bool CObjet::load(std::FILE* file)
{
    CRecordReader reader(file);
    Record(reader);
    return reader.Commit();
}

bool CObjet_loadcreate(std::FILE* file)
{
    std::string name, type;
    // Name and type come in the order savecreate wrote them, and an object is made only when both
    // were read.
    return ReadCreation(file, name, type) && ScriptServices().NouvelObjet(name, type, true, false, true, false, false, false);
}

bool saveobjetpointeurtri(std::FILE* file) { return SaveMarkers(kObjetSegments, file); }

bool loadobjetpointeurtri(std::FILE* file)
{
    // The markers are found again by name through the list, so the objects must have been created
    // first; without a list each name gives null.
    return LoadMarkers(kObjetSegments, file, [](const std::string& name) {
        return liste_objet != nullptr ? liste_objet->GetObjetName(name.c_str()) : nullptr;
    });
}

bool updatesaveobjet(std::FILE* file)
{
    // No count is written. The reader takes one record for each object of its own list, so that
    // list must be as long as this one.
    for (CObjet* objet = First(); objet != nullptr; objet = objet->GetNext())
        if (!SaveString(objet->GetName(), file) || !SaveBool(objet->GetType() != nullptr, file))
            return false;
    return true;
}

bool updateloadobjet(std::FILE* file)
{
    // The loop's object serves only to count the records. The one to bind is found by the name
    // read, so the order of the list may differ, but not its length.
    for (CObjet* objet = First(); objet != nullptr; objet = objet->GetNext()) {
        CRecordReader reader(file);
        std::string name;
        bool bound = false;
        if (!reader.ReadName(name) || !reader.Read(bound))
            return false;
        CObjet* const found = IsObjet(name);
        if (bound && found != nullptr && !found->isSpecial())
            found->Rebind();
    }
    return true;
}

// Binding works these out anew; the saved ones hold.
void CObjet::Rebind()
{
    const bool fixed = fixe, stopped = stoptime;
    const int rate = timeInterval;
    const float r = radius;
    const double last = lastTime;
    const CT3DVector<float> position = lastPosition;
    // Unbound, the reference frame is the pivot, which holds the saved pose.
    const CQuaternion repereRotation = pFrameRepere->Rotation(C3DFrame::World());
    const CT3DVector<float> repereTranslation = pFrameRepere->Translation(C3DFrame::World());
    Load_Automate();
    // The saved pose is put back only when binding gave a type and a reference frame apart from
    // the main one.
    if (type != nullptr && pFrameRepere != pFramePrincipal)
        TakeWorldPlacement(*pFrameRepere, repereTranslation, repereRotation);
    SetFlagFixe(fixed);
    timeInterval = rate;
    radius = r;
    stoptime = stopped;
    lastTime = last;
    lastPosition = position;
}

bool savelinkobjet(std::FILE* file)
{
    for (CObjet* objet = First(); objet != nullptr; objet = objet->GetNext()) {
        // A father named while the main frame still hangs directly from the world is saved as not
        // linked, and so is an object held in a hand. Loading then restores the names without
        // attaching anything.
        const bool linked = !objet->entite_pere.empty() && !objet->GetPivotPrincipal()->Parent().IsWorld() &&
                            !objet->IsDans_main();
        CRecordWriter writer(file);
        writer.Name(objet->GetName());
        writer.Bool(linked);
        writer.Names(objet->liste_entite_link);
        writer.Name(objet->entite_pere);
        writer.Name(objet->frame_attache);
        writer.Bool(objet->replace);
        if (!writer.Ok())
            return false;
    }
    return true;
}

bool loadlinkobjet(std::FILE* file)
{
    for (CObjet* objet = First(); objet != nullptr; objet = objet->GetNext()) {
        CRecordReader reader(file);
        std::string name, pere, frameName;
        bool linked = false, replace = true;
        std::size_t count = 0;
        std::vector<std::string> links;
        reader.ReadName(name);
        reader.Read(linked);
        // This is the count that Names wrote. The loop also ends at the first failed read, so a
        // record cut short does not run through the rest of it.
        if (reader.ReadCount16(count))
            for (std::size_t i = 0; i < count && reader.Ok(); ++i)
                reader.ReadName(links.emplace_back());
        reader.ReadName(pere);
        reader.ReadName(frameName);
        reader.Read(replace);
        // The fields are read without a test between them; nothing of the record reaches an object
        // before this check.
        if (!reader.Ok())
            return false;
        CObjet* const found = IsObjet(name);
        if (found == nullptr)
            continue;
        found->liste_entite_link.insert(found->liste_entite_link.end(), links.begin(), links.end());
        found->entite_pere = pere;
        found->frame_attache = frameName;
        found->replace = replace;
        if (!linked)
            continue;
        // Without such a frame the object keeps the names of its link but stays unattached.
        if (C3DFrame* const frame = AttachmentFrame(pere, frameName))
            found->GetPivotPrincipal()->Link(*frame, true);
    }
    return true;
}
