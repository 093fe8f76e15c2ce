// Sequence 2 in the temple "TME": the pillar passages, the fresco's pieces,
// the sockets of the door of the winds, the statuettes of the island and of
// the table, then the temple's events and the door of Eole.
#include <array>
#include <ostream>
#include <string>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/missions/m1/episode2.h"
#include "game/missions/m1/mission1_common.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_pickup.h"
#include "game/scenario/script_place.h"
#include "game/state/interface_moteur.h"

using Vezaziz::console;

namespace mission1 {

namespace {

using Prise = bool (*)(const std::string&, const std::string&, const std::string&);

// Where the hero stands in front of the door of the winds, the point he
// must face and the position number the sockets know it by.
struct Zone {
    // The trigger he must stand in; being inside is not enough, since the callers also test his
    // facing.
    const char* zone;
    const char* face;
    // This is a socket number handed to PrendMosaique and MetMosaique, not an index into kZones,
    // so the values 14, 2, 3, 5 and 6 have gaps and must be kept when rows are moved.
    int position;
};

// The loops over this table do not stop at the first match, so if two triggers overlapped and both
// facing tests passed, both sockets would be acted on. The two zones on one side share a facing
// point.
constexpr std::array<Zone, 5> kZones = {{
    {"t_porte_vents_milieu", "t_oriente_porte_vents_milieu", 14},
    {"t_porte_vents_mil_droite", "t_oriente_porte_vents_droite", 2},
    {"t_porte_vents_droite", "t_oriente_porte_vents_droite", 3},
    {"t_porte_vents_gauche", "t_oriente_porte_vents_gauche", 5},
    {"t_porte_vents_mil_gauche", "t_oriente_porte_vents_gauche", 6},
}};

// How the hero takes each fresco piece, x_mo1 first.
const std::array<Prise, 12> kPrisesFresque = {PrendreDebout, PrendreEnBas,   PrendreEnHauteur, PrendreDebout,
                                              PrendreDebout, PrendreDebout,  PrendreDebout,    PrendreDebout,
                                              PrendreDebout, PrendreEnHauteur, PrendreEnBas,   PrendreDebout};

// Pairs a statuette with the move that suits its height. StatueDeLIle reads the table from the
// top, so the order of the rows decides which one is given next.
struct StatueIle {
    const char* statue;
    Prise prise;
};

// The order in which the island gives its statuettes.
const std::array<StatueIle, 6> kStatuesIle = {{{"x_sv2", PrendreDebout},
                                                {"x_sv6", PrendreDebout},
                                                {"x_sv4", PrendreDebout},
                                                {"x_sv3", PrendreDebout},
                                                {"x_sv1", PrendreEnHauteur},
                                                {"x_sv5", PrendreEnBas}}};

// Only membership matters here, because Action tries all six; the giving order of the island is
// kept separately in kStatuesIle.
constexpr std::array<const char*, 6> kStatues = {"x_sv1", "x_sv2", "x_sv3", "x_sv4", "x_sv5", "x_sv6"};
// Action sends these objects the "Repos" command when a statuette is taken off the table.
constexpr std::array<const char*, 4> kFlottants = {"x_dr3", "x_dr3 02", "x_dr5", "x_dr5 02"};
const char* const kTable = "t_placement_tablevent";
const char* const kMilieu = "t_porte_vents_milieu";

// Takes the plain piece number, 1 to 12. SuiviFresque must remove its offset first: 37 stands for
// piece 7, hence "x_mo7".
std::string Mosaique(int n) { return "x_mo" + std::to_string(n); }

bool Devant(const std::string& ent) { return IsDevant(razadori, ent, 60.0f, 0.0f); }

// True when no command is pending for the hero. It is checked before a new move so that pick-ups
// do not pile up.
bool Libre() { return !PossedePersoObjetCommande(razadori); }

bool AuRepos() { return GetPersoAnim(razadori) == "pause"; }

// Compares the first four characters, so the prefix must be exactly four long: "x_sv6" matches
// "x_sv". An empty hand gives an empty string, which simply does not match.
bool TientUn(const char* prefixe) { return AObjetMain(razadori).compare(0, 4, prefixe) == 0; }

void Bruit(const char* son) { JouerBruitage(son, razadori, 100, 300, 4000, false); }

// Tries the six passages in both directions on each call and carries the hero from a pillar's
// trigger to the one with the same number on the other side.
void Piliers()
{
    const auto passe = [](const char* de, const char* vers) {
        for (int i = 1; i <= 6; ++i) {
            // Builds "01" to "06", which with the stem gives for instance "t_pilierentree03". The
            // fixed zero holds only for numbers below 10.
            const std::string n = "0" + std::to_string(i);
            if (DansTrigger(de + n, razadori)) {
                // The offset of -150 sets him down away from the arrival point itself. It matters
                // because that point's name is also a trigger for the way back.
                Place(vers + n, razadori, "", Vezaziz::CT3DVector<float>(0.0f, 0.0f, -150.0f));
                // Leaves the lambda only. The second call below still runs in the same frame and
                // would send him back if he were already inside the arrival trigger.
                return;
            }
        }
    };
    passe("t_pilierentree", "t_piliersortie");
    passe("t_piliersortie", "t_pilierentree");
}

// The fresco, the sockets, the island and the table are tried one after the other, and one press
// may satisfy several of them.
void Action(CInterfaceMoteur* Interf)
{
    // Being more than 500 from the middle of the door keeps the fresco's pick-up from answering
    // while he works at the sockets.
    if (Distance(razadori, kMilieu) > 500.0f && Libre()) {
        for (int n = 1; n <= 12; ++n) {
            if (Devant(Mosaique(n))) {
                // A value from 1 to 12 is a new request for SuiviFresque, which runs later in the
                // same frame and turns it into a waiting state.
                Interf->prendrepose_mosaique_fresque = n;
                // Pieces count from 1 and the table from 0: x_mo3 uses entry 2, PrendreEnHauteur.
                // The break then limits a press to the lowest-numbered piece in front of him.
                kPrisesFresque[n - 1](razadori, Mosaique(n), "affiche");
                break;
            }
        }
    }
    // The door of the winds gives pieces back only while it is closed.
    if (IsActive("x_col_porte_vents"))
        for (const Zone& z : kZones)
            if (DansTrigger(z.zone, razadori) && ISOriente2D(razadori, z.face, 60.0f))
                PrendMosaique(z.position, Interf);
    // Only raises a request. StatueDeLIle serves it, in this frame or once dialogue and subjects
    // are over.
    if (Devant("x_ile"))
        Interf->bool_test_dialogue_ile = true;
    if (Devant(kTable) && AuRepos() && Libre()) {
        bool prise = false;
        for (const char* statue : kStatues) {
            if (Devant(statue)) {
                PrendreDebout(razadori, statue, "affiche");
                // An empty name means a bare table, which the door of Eole also reads: leaving
                // then carries the hero off to the left.
                Interf->statue_sur_table_vents.clear();
                prise = true;
            }
        }
        if (prise)
            for (const char* objet : kFlottants)
                SendPersoObjetCommande(objet, "Repos", 1, true);
    }
}

// The request survives a dialogue, since the early return leaves the flag set. It is lowered only
// once a statuette has been given.
void StatueDeLIle(CInterfaceMoteur* Interf)
{
    if (!Interf->bool_test_dialogue_ile || IsModeSujetOrDialogue())
        return;
    for (const StatueIle& s : kStatuesIle) {
        // A statuette he owns, or one 500 or more from the island, is passed over, so one left on
        // the table of the winds is not given again from here.
        if (!PossedeObjet(razadori, s.statue) && Distance(s.statue, "x_ile") < 500.0f) {
            s.prise(razadori, s.statue, "affiche");
            Interf->bool_test_dialogue_ile = false;
            return;
        }
    }
}

// Releasing a petal is tried on every press, whatever the hand holds; the two blocks after it
// depend on the prefix of the object held.
void Utiliser(CInterfaceMoteur* Interf)
{
    Episode2ReleasePetal(Interf);
    if (TientUn("x_sv") && Devant(kTable) && AuRepos() && Libre()) {
        // The previous statuette must be noted before PoseStatueTableVents gets the same state.
        // With a bare table the older note is kept.
        if (!Interf->statue_sur_table_vents.empty())
            Interf->statue_sur_table_vents_origin = Interf->statue_sur_table_vents;
        PoseStatueTableVents(AObjetMain(razadori), Interf);
    }
    // Fitting accepts a wider angle than taking back.
    if (TientUn("x_mo"))
        for (const Zone& z : kZones)
            if (DansTrigger(z.zone, razadori) && ISOriente2D(razadori, z.face, 90.0f))
                MetMosaique(AObjetMain(razadori), z.position, Interf);
    console << "dist razadori, t_porte_vents_milieu = " << Distance(razadori, kMilieu) << std::endl;
    console << "prendrepose_mosaique_fresque = " << Interf->prendrepose_mosaique_fresque << std::endl;
}

// Follows a piece the hero was sent to take from the fresco (or to put back,
// when he already had it) until it has changed hands.
void SuiviFresque(CInterfaceMoteur* Interf)
{
    // The number carries both piece and phase: 0 is idle, 1 to 29 a new request, 31 to 49 waiting
    // for the piece to leave him, 50 and up waiting for it to reach him. With 12 pieces the
    // waiting values are 31 to 42 and 51 to 62, so they cannot overlap.
    int32_t& v = Interf->prendrepose_mosaique_fresque;
    if (v >= 1 && v <= 29) {
        // Ownership at this moment picks the direction. Piece 7 becomes 37 if he has it and 57 if
        // he does not.
        v += PossedeObjet(razadori, Mosaique(v)) ? 30 : 50;
    } else if (v >= 31 && v <= 49) {
        // For 37 this asks about piece 7; the sound waits until the piece is really gone, then 0
        // allows the next request.
        if (!PossedeObjet(razadori, Mosaique(v - 30))) {
            console << "on repose la mosaique no: " << v - 30 << std::endl;
            Bruit("prendpierrepierre");
            v = 0;
        }
    } else if (v >= 50) {
        if (PossedeObjet(razadori, Mosaique(v - 50))) {
            console << "on prend la mosaique no: " << v - 50 << std::endl;
            Bruit("prendpierrepierre");
            v = 0;
        }
    }
}

} // namespace

// Runs the steps in a fixed order: Action comes before the steps that consume its requests, and
// the door of Eole comes last so that it sees the table as this frame left it.
void Episode2Temple(CInterfaceMoteur* Interf)
{
    Piliers();
    if (ActionPressee(Interf))
        Action(Interf);
    // Placed between a possible taking and a possible fitting of pieces in the same frame.
    if (Interf->bool_mosaique)
        RAZ_porte_vents(Interf);
    StatueDeLIle(Interf);
    if (UtiliserPresse(Interf))
        Utiliser(Interf);
    SuiviFresque(Interf);
    // Distribution sets etat_hero to 0, so the music starts on the first frame here and is not
    // restarted on later ones.
    if (Interf->etat_hero == 0) {
        JouerMusique(44, 1, 1, 100, false, false);
        Interf->etat_hero = 1;
    }
    Episode2Island(Interf);
    Episode2PassDoorOfEole(Interf);
}

} // namespace mission1
