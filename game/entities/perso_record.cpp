// The characters in a saved game: the creation records that rebuild them,
// the full state record of each, the four segment markers of the list, and
// the records that bind their types again and re-attach carried ones.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/console.h"
#include "game/common/saved_game_io.h"
#include "game/entities/entity_step.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/record_io.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_services.h"
#include "game/entities/type_binding.h"
#include "game/entities/world_placement.h"

using namespace Vezaziz;

// One body serves saving and loading, so the order of these calls is the layout of the record. A
// field added, removed or moved here changes both directions together and no longer matches games
// saved before.
template <class IO>
void CPerso::Record(IO& io)
{
    constexpr bool reading = IO::kReading;
    io.Name(NomPerso);
    io.Name(TypePerso);
    io.Bool(actif);
    io.Bool(mort);
    io.Int(collision_active);
    io.Bool(refresh_collision);
    io.Bool(play_action_buffer);
    io.Int(collision);
    io.Int(sens_tourne);
    io.Vector(direction_col);
    // The order within such a list is part of the layout too.
    for (bool* flag : {&morphAnim, &cutAnim, &randAnim, &coll2D, &fallDown, &landing, &fallDownObj, &landingObj,
                       &SpecialEffect})
        io.Bool(*flag);
    io.Int(timeInterval, IsRecordFrameRate);
    io.Int(defautAutomate);
    io.Name(commandeDeplacement);
    for (bool* flag : {&deplacement_precis, &ia_active, &deplacement, &arrive, &stoptime, &persoGeneur})
        io.Bool(*flag);
    io.Int(ppDesti);
    io.Int(nbFrame);
    io.Float(pos_spline);
    io.Float(pos_spline_tmp);
    io.Bool(reorient_dep);
    io.Frame(*pFrameRepere);
    io.Frame(*pFramePrincipal);
    io.Quaternion(qStart);
    io.Int(old_touche);
    io.Float(radius, IsRecordRadius);
    for (CT3DVector<float>* v : {&lastPosition, &lastPositionObj, &pointVisee, &entiteVisee})
        io.Vector(*v);
    for (std::string* name : {&entitePoursuivi, &orientApresDeplacement, &persoCollision})
        io.Name(*name);
    io.Bool(persoAffichable);
    io.Bool(poursuiteFlag);
    io.Float(toleranceReprisePoursuite);
    io.Double(tim, IsRecordAnimationTime);
    io.Double(lastTime, IsRecordAnimationTime);
    io.Name(lastAnim);
    io.Name(current);

    // The inventory, the path and the hand; objects by their names.
    if constexpr (reading) {
        // Read into locals first; the character's own bag, path and hand change only in the block
        // given to Then.
        std::size_t count = 0;
        std::vector<std::string> sac;
        if (io.ReadCount16(count))
            for (std::size_t i = 0; i < count && io.Ok(); ++i)
                io.ReadName(sac.emplace_back());
        // The loops also stop at the first failed read, so a damaged count does not fill the list
        // with empty entries.
        std::vector<SPassageInfo> path;
        if (io.ReadCount8(count))
            for (std::size_t i = 0; i < count && io.Ok(); ++i) {
                SPassageInfo& w = path.emplace_back();
                io.Read(w.translation) && io.Read(w.tangentIn) && io.Read(w.tangentOut) && io.Read(w.radius);
            }
        io.Float(goalRadius);
        io.Float(old_t);
        std::string main;
        io.ReadName(main);
        // The block holds copies of what was read, not references to these locals. Names become
        // pointers through IsObjet, so the objects must exist by the time it runs.
        io.Then([this, sac, path, main] {
            Sac.clear();
            for (const std::string& name : sac)
                Sac.push_back(IsObjet(name));
            pointPassage = path;
            obj_en_main = IsObjet(main);
        });
    } else {
        // The count is the full size of the bag, so an empty slot has to write a name as well or
        // the reader would lose its place.
        io.Count16(Sac.size());
        for (CObjet* objet : Sac)
            io.Name(objet != nullptr ? objet->GetName() : "");
        // The count of waypoints is limited to 255. A path of 300 fails the record, and save
        // reports this through Ok, rather than writing a count that does not match the points.
        if (pointPassage.size() > 0xFF) {
            console << "Sauvegarde : le chemin du perso " << NomPerso << " a " << pointPassage.size()
                    << " points de passage, plus que les 255 qu'une sauvegarde garde" << std::endl;
            io.Fail();
        }
        io.Count8(pointPassage.size());
        for (const SPassageInfo& w : pointPassage) {
            io.Vector(w.translation);
            io.Vector(w.tangentIn);
            io.Vector(w.tangentOut);
            io.Float(w.radius);
        }
        io.Float(goalRadius);
        io.Float(old_t);
        if (obj_en_main != nullptr)
            io.Name(obj_en_main->GetName());
        else
            io.Count16(0);
    }

    io.Bool(present);
    io.Name(name_decor);
    io.Frame(origine);
    io.Bool(possede_origine);
    io.Frame(old_pos);
    io.NameMap(pasBruitages);
    io.Vector(start_glissement);
    io.Names(liste_entite_link);
    io.Name(entite_pere);
    io.Name(frame_attache);
    io.Bool(replace);
    // The queue and the action under way go together with play_action_buffer, glissement and
    // qStart above: Bouge needs all of them to finish a turn or slide that the save interrupted.
    io.Actions(liste_action);
    io.Action(current_action);
    io.Float(indice_light);
    io.Bool(soleil);
    io.Bool(pause);
    io.NameMap(nom_map);
    io.Bool(optim);
    io.Bool(optim_col);
    io.Bool(glissement);
    io.Vector(pos_glissement);
    io.Bool(test_pp_visible);

    // The door passage, last.
    if constexpr (reading) {
        // Loaded into a separate object, so that a failed read leaves the character's own passage
        // alone. It works on the file directly, so its failure has to be handed to the record
        // through Fail.
        CDonneeSpecifique passage;
        if (io.Ok() && !passage.load(io.File()))
            io.Fail();
        io.Then([this, handicap = passage.bHandicapCorpsSpectral, decor = passage.passageDecor,
                 porte = passage.passagePorte, p1 = passage.porte1, p2 = passage.porte2,
                 arrivee = passage.decorArrivee] {
            bHandicapCorpsSpectral = handicap;
            passageDecor = decor;
            passagePorte = porte;
            porte1 = p1;
            porte2 = p2;
            decorArrivee = arrivee;
        });
    } else if (io.Ok() && !CDonneeSpecifique::save(io.File())) {
        io.Fail();
    }
}

bool CPerso::savecreate(std::FILE* file) const
{
    // The two names that CPerso_loadcreate needs to build the character again, before its state
    // can be loaded into it.
    return SaveString(NomPerso, file) && SaveString(TypePerso, file);
}

bool CPerso::save(std::FILE* file)
{
    // Brings old_pos up to the present placement before it is written. Without a type, the
    // placement recorded earlier is kept.
    if (type != nullptr)
        TakeWorldPlacement(old_pos, *pFramePrincipal);
    CRecordWriter writer(file);
    Record(writer);
    return writer.Ok();
}

bool CPerso::load(std::FILE* file)
{
    // Fills in the fields only; the type is bound later, by updateloadperso.
    CRecordReader reader(file);
    Record(reader);
    return reader.Commit();
}

bool CPerso_loadcreate(std::FILE* file)
{
    std::string name, type;
    // No character is created from a creation record that could not be read in full.
    return ReadCreation(file, name, type) && ScriptServices().NouveauPerso(name, type, true);
}

bool savepersopointeurtri(std::FILE* file) { return SaveMarkers(kPersoSegments, file); }

bool loadpersopointeurtri(std::FILE* file)
{
    // The markers are kept as names and looked up in the list, so the characters have to be
    // created first. Trie relies on these markers to find where each segment ends.
    return LoadMarkers(kPersoSegments, file, [](const std::string& name) {
        return liste_perso != nullptr ? liste_perso->GetPersoName(name.c_str()) : nullptr;
    });
}

// Writes one record for each character, without a count. A missing list writes nothing and is no
// error.
bool updatesaveperso(std::FILE* file)
{
    if (liste_perso != nullptr)
        for (CPerso* perso = liste_perso->GetFirst(); perso != nullptr; perso = perso->GetNext())
            if (!SaveString(perso->GetName(), file) || !SaveBool(perso->GetType() != nullptr, file))
                return false;
    return true;
}

bool updateloadperso(std::FILE* file)
{
    if (liste_perso == nullptr)
        return true;
    // The list is walked only to know how many records to read: three characters, three records.
    // Which character a record concerns is decided by its name, so the order of the list need not
    // be that of the save.
    for (CPerso* perso = liste_perso->GetFirst(); perso != nullptr; perso = perso->GetNext()) {
        CRecordReader reader(file);
        std::string name;
        bool bound = false;
        if (!reader.ReadName(name) || !reader.Read(bound))
            return false;
        // A name that is not found is passed over after its record has been read in full, so the
        // next one starts in the right place.
        CPerso* const found = IsPerso(name);
        if (bound && found != nullptr)
            found->Rebind();
    }
    return true;
}

// Binds the type again and poses the saved animation at its saved time.
// What binding works out anew (frame rate, radius, clocks, the last
// positions of the collisions, the reference frame) gives way to what was
// saved.
void CPerso::Rebind()
{
    // Load_Automate overwrites these members, so they are copied before the call and put back
    // after it.
    const int rate = timeInterval;
    const float r = radius;
    const double t = tim, last = lastTime;
    const bool stopped = stoptime, refresh = refresh_collision, falling = fallDown, fallingObj = fallDownObj;
    const CT3DVector<float> position = lastPosition, positionObj = lastPositionObj;
    // Unbound, the reference frame is the pivot, which holds the saved pose.
    const CQuaternion repereRotation = pFrameRepere->Rotation(C3DFrame::World());
    const CT3DVector<float> repereTranslation = pFrameRepere->Translation(C3DFrame::World());
    // Binding binds the bag too, which measures each object anew in the
    // pose it is carried in.
    std::vector<std::pair<CObjet*, float>> rayons;
    for (CObjet* objet : Sac)
        if (objet != nullptr)
            rayons.emplace_back(objet, objet->GetRadius());
    Load_Automate();
    for (const auto& [objet, rayon] : rayons)
        objet->SetRadius(rayon);
    timeInterval = rate;
    radius = r;
    tim = t;
    lastTime = last;
    stoptime = stopped;
    refresh_collision = refresh;
    fallDown = falling;
    fallDownObj = fallingObj;
    lastPosition = position;
    lastPositionObj = positionObj;
    // Binding may leave the character without a type. The saved values are back in place by then,
    // but there is no animation to pose.
    if (type == nullptr)
        return;
    // A skeleton is posed only at a time within its state.
    if (!type->IsSquelette() || tim >= 0.0)
        PlayState(*type, current, PoseTime(*type, tim), squelette, anim);
    // Last, because posing the animation moves the reference frame. If it is still the main frame,
    // there is no separate pose to restore.
    if (pFrameRepere != pFramePrincipal)
        TakeWorldPlacement(*pFrameRepere, repereTranslation, repereRotation);
}

bool savelinkperso(std::FILE* file)
{
    if (liste_perso != nullptr)
        for (CPerso* perso = liste_perso->GetFirst(); perso != nullptr; perso = perso->GetNext()) {
            // A carrier's name alone is not enough: a character whose main frame hangs directly
            // under the world is saved as not carried.
            const bool rides = !perso->entite_pere.empty() && !perso->GetPivotPrincipal()->Parent().IsWorld();
            if (!SaveString(perso->GetName(), file) || !SaveBool(rides, file))
                return false;
        }
    return true;
}

// Needs entite_pere and frame_attache, which load restores, so it has to come after the state
// records.
bool loadlinkperso(std::FILE* file)
{
    if (liste_perso == nullptr)
        return true;
    for (CPerso* perso = liste_perso->GetFirst(); perso != nullptr; perso = perso->GetNext()) {
        CRecordReader reader(file);
        std::string name;
        bool rides = false;
        if (!reader.ReadName(name) || !reader.Read(rides))
            return false;
        CPerso* const rider = IsPerso(name);
        // The record has been read by now, so skipping a character does not shift those that
        // follow.
        if (!rides || rider == nullptr)
            continue;
        // When no frame is found for the carrier, the character keeps its present parent and
        // loading goes on.
        if (C3DFrame* const frame = AttachmentFrame(rider->entite_pere, rider->frame_attache))
            rider->GetPivotPrincipal()->Link(*frame, true);
    }
    return true;
}
