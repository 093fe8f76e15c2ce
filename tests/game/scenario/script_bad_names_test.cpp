// Every script function reports a name that resolves to nothing with its own
// text and gives its failure result.
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_texture_maps.h"
#include "game/entities/script_turning.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_pickup.h"
#include "game/scenario/script_place.h"
#include "tests/support/scenario_harness.h"

namespace {

using V3 = Vezaziz::CT3DVector<float>;

// One entity of every kind, so that a bad name is bad for its name alone.
constexpr const char* kWorld = R"(
decor PAG
trigger t_a PAG -50 -50 -50 50 50 50
waypoint pp_00pag 0 0 0
camera c_01 1 0 -200 400
perso p_a hex PAG 0 0 0
objet x_a coffre PAG 100 0 0
)";

// Actual and expected results are both text, so that calls returning a bool, a number, a string or
// nothing fit in one table. Several answers can be joined in one case: two refusals give
// "falsefalse".
std::string B(bool value) { return value ? "true" : "false"; }
// Uses the stream's default of six significant digits, so 0 prints as "0" and 1 as "1". FLT_MAX
// loses digits this way, but the cases that expect it write F(FLT_MAX), so both sides are rounded
// alike and compare equal. Two floats that differ only beyond the sixth digit would also compare
// equal.
std::string F(float value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// One row of the table: one or more calls with a bad argument, what they must give back and what
// they must report. The rows fill the members by position, so changing the order of the members
// here means changing every row.
struct SCase {
    // The function's name, followed by a distinguishing word when it has several rows, as in
    // "Attache carrier". It also becomes the name of the test, so it must be unique in the table
    // and hold only letters, digits and spaces.
    const char* call;
    // Stored rather than run while the table is built, because the call needs a loaded world and
    // that exists only inside the test body. The lambdas capture nothing, so a row is tied to no
    // particular world. Functions whose return value is not used end in a comma expression that
    // yields "-", which the row then expects; the comma also fixes the order when two calls are
    // chained.
    std::function<std::string()> run;
    // The failure value depends on the function: false for the yes/no calls, FLT_MAX for Distance,
    // 0 for the first part of SquareDistance, 1 for Taille. AObjetMain is wrapped in brackets, so
    // that an empty name shows up as "[]".
    std::string result;
    // Listed in the order the call reports them, and left empty for a failure without text, such
    // as SupprimeObjet. The accented letters are single bytes, \xe9 being e acute. Where a plain e
    // follows, the literal is cut in two, because a hex escape swallows every hex digit after it:
    // \xe9e would be read as one value too large for a char. Keep the cut when editing a text.
    std::vector<std::string> messages;
};

// A usable direction, so that a row can fail on the entity's name or on the length instead. It
// lives at namespace scope, where the lambdas can use it without a capture.
V3 gVecteur(1.0f, 0.0f, 0.0f);
// The row that passes this vector also passes a length of 0 and expects the text about the vector,
// so the direction is checked before the length. The row for the length needs gVecteur to get that
// far.
V3 gNul(0.0f, 0.0f, 0.0f);

// Hands out one shared table, built on the first call and kept until the program ends. Test
// registration takes its size and the labels from it and the test body takes the rows, so an index
// means the same row in both places. Building it on demand also avoids depending on the order in
// which globals are initialised.
const std::vector<SCase>& Cases()
{
    // Three sorts of bad name are used. p_nul, x_nul, t_nul, c_nul and pp_99nul have the prefix of
    // a real kind but match no entity. q_a has a prefix that belongs to no kind and brings out the
    // texts about the type. Others exist but are of the wrong kind for the call, such as c_01
    // given to MetAPlat. Upper and lower case matter too: P_a is refused by IsEntitePossedeEtat
    // although p_a is in the world.
    static const std::vector<SCase> cases = {
        // Creation and removal.
        {"SupprimePerso",
         [] { return B(SupprimePerso("p_nul")); },
         "false",
         {"SupprimePerso(p_nul) : le perso n'est pas valide ou n'existe pas ..."}},
        {"SupprimeObjet", [] { return B(SupprimeObjet("x_nul")); }, "false", {}},
        // Queued actions.
        {"SendPersoObjetCommande",
         [] { return B(SendPersoObjetCommande("p_nul", "Marcher", 2, false)); },
         "false",
         {"SendPersoObjetCommande( p_nul , Marcher , 2 ) : l'entit\xe9 n'est pas valide..."}},
        {"SendPersoObjetCommande slide",
         [] {
             // The entity and the command are good here; only the last argument, the entity to
             // slide towards during the animation, names nothing. The arguments in between just
             // fill the positions up to it. The row expects true together with a message, so a bad
             // slide target is reported but does not make the call fail.
             return B(SendPersoObjetCommande("p_a", "Marcher", 1, false, "", "", "", "", "", "", nullptr, "",
                                             Vezaziz::CQuaternion(0, 0, 0, 0), "x_nul"));
         },
         "true",
         {"SendPersoObjetCommande( p_a , Marcher , 1 , ..... , x_nul ) : l'entit\xe9 vers laquelle on doit glisser "
          "pendant l'anim n'est pas valide"}},
        {"VidePersoObjetCommande",
         [] { return B(VidePersoObjetCommande("x_nul")); },
         "false",
         {"VidePersoObjetCommande( x_nul ) : l'entit\xe9 n'est pas valide..."}},
        {"VidePersoObjetCommande 2", [] { return B(VidePersoObjetCommande("x_nul", "Marcher")); }, "false", {}},
        {"PossedePersoObjetCommande",
         [] { return B(PossedePersoObjetCommande("p_nul")); },
         "false",
         {"PossedePersoObjetCommande( p_nul ) : l'entit\xe9 n'est pas valide..."}},
        {"PossedePersoObjetCommande 2",
         [] { return B(PossedePersoObjetCommande("p_nul", "Marcher")); },
         "false",
         {"PossedePersoObjetCommande( p_nul,Marcher ) : l'entit\xe9 n'est pas valide..."}},
        {"IsPersoObjetNextCommande",
         [] { return B(IsPersoObjetNextCommande("p_nul", "Marcher")); },
         "false",
         {"IsPersoObjetNextCommande( p_nul,Marcher ) : l'entit\xe9 n'est pas valide..."}},
        {"IsEntitePossedeEtat",
         [] { return B(IsEntitePossedeEtat("P_a", "pause")); },
         "false",
         {"IsEntitePossedeEtat( P_a , pause ) : l'entit\xe9 n'est pas valide..."}},
        {"GoPersoObjetEtat",
         [] { return B(GoPersoObjetEtat("p_nul", "pause", true)); },
         "false",
         {"GoPersoObjetEtat( p_nul , pause ) : l'entit\xe9 n'est pas valide..."}},
        // Existence, presence, activity.
        {"Existe",
         [] { return B(Existe("q_a")); },
         "false",
         {"Existe(q_a): l'entit\xe9"
          "e n'a pas un type valide..."}},
        {"Existe missing",
         [] {
             // Collects one answer per name. Each append is finished before the next call starts,
             // so the position in the text tells which name gave which answer.
             std::string r;
             // A perso, a waypoint and a camera that do not exist. Their prefixes are known and
             // the world holds one entity of each of these kinds, so a plain false without any
             // message is the right answer. The row before this one uses q_a, whose prefix is
             // unknown, and there Existe does report.
             for (const char* name : {"p_nul", "pp_99nul", "c_nul"})
                 r += B(Existe(name));
             // If the waypoint were wrongly found, the text would read "falsetruefalse", which
             // points at the second name.
             return r;
         },
         "falsefalsefalse",
         {}},
        {"IsPresent",
         [] { return B(IsPresent("q_a")); },
         "false",
         {"IsPresent(q_a): l'entit\xe9"
          "e n'a pas un type valide..."}},
        {"IsPresent trigger",
         [] { return B(IsPresent("t_nul")); },
         "false",
         {"IsPresent(t_nul): le trigger n'existe pas..."}},
        {"IsPresent objet",
         [] { return B(IsPresent("x_nul")); },
         "false",
         {"IsPresent(x_nul): l'objet n'existe pas..."}},
        {"IsPresent perso",
         [] { return B(IsPresent("p_nul")); },
         "false",
         {"IsPresent(p_nul): le perso n'existe pas..."}},
        {"IsPresentActif",
         [] { return B(IsPresentActif("q_a")); },
         "false",
         {"IsPresentActif(q_a): l'entit\xe9"
          "e n'a pas un type valide..."}},
        {"IsPresentActif trigger",
         [] { return B(IsPresentActif("t_nul")); },
         "false",
         {"IsPresentActif(t_nul): le trigger n'existe pas..."}},
        {"IsPresentActif objet",
         [] { return B(IsPresentActif("x_nul")); },
         "false",
         {"IsPresentActif(x_nul): l'objet n'existe pas..."}},
        {"IsPresentActif perso",
         [] { return B(IsPresentActif("p_nul")); },
         "false",
         {"IsPresentActif(p_nul): le perso n'existe pas..."}},
        {"IsActive",
         [] {
             // Kept in a local so that this call runs first. C++ does not fix the order in which
             // the two operands of + are evaluated, so with both calls in one expression q_a might
             // be reported before p_nul, against the order of the messages listed below.
             const bool a = IsActive("p_nul");
             // Both names get the same text about the type: IsActive does not tell a missing perso
             // from an unknown prefix, whereas IsPresentActif has a separate text for each. A
             // missing camera is different again, as the next row expects false and no message.
             return B(a) + B(IsActive("q_a"));
         },
         "falsefalse",
         {"IsActive(p_nul): l'entit\xe9"
          "e n'a pas un type valide...",
          "IsActive(q_a): l'entit\xe9"
          "e n'a pas un type valide..."}},
        {"IsActive camera", [] { return B(IsActive("c_nul")); }, "false", {}},
        {"Active",
         [] { return (Active("x_nul"), "-"); },
         "-",
         {"Active(x_nul): l'entit\xe9"
          "e n'a pas un type valide ou n'existe pas..."}},
        {"Desactive",
         [] { return (Desactive("t_nul"), Desactive("q_a"), "-"); },
         "-",
         {"Desactive(t_nul): l'entit\xe9"
          "e a d\xe9sactiver n'existe pas...",
          "Desactive(q_a): l'entit\xe9"
          "e n'a pas un type valide..."}},
        // Placing.
        {"Place waypoint",
         [] { return B(Place("pp_99nul", "x_a")); },
         "false",
         {"Place(pp_99nul) : Le point de passage destination pp_99nul n'existe pas..."}},
        {"Place destination",
         [] { return B(Place("p_nul", "x_a")); },
         "false",
         {"Place(p_nul,x_a): l'entit\xe9"
          "e destination n'existe pas..."}},
        {"Place moved",
         [] { return B(Place("p_a", "x_nul")); },
         "false",
         {"Place(p_a,x_nul): l'entit\xe9"
          "e a deplacer n'existe pas..."}},
        // Attaching.
        {"Dettache",
         [] { return B(Dettache("p_nul")); },
         "false",
         {"Dettache(p_nul) : l'entit\xe9 a dettacher n'est pas valide..."}},
        {"Attache",
         [] { return B(Attache("p_nul", "p_a", "main", false)); },
         "false",
         {"Dettache(p_nul) : l'entit\xe9 a dettacher n'est pas valide...",
          "Attache(p_nul,p_a,main) : l'entit\xe9 a attacher n'est pas valide..."}},
        {"Attache carrier",
         [] { return B(Attache("x_a", "p_nul", "main", false)); },
         "false",
         {"Attache(x_a,p_nul,main) : l'entit\xe9 destination pour attacher n'est pas valide..."}},
        // Inventories and hands.
        {"GetInventairePerso",
         [] { return B(GetInventairePerso("p_nul") != nullptr); },
         "false",
         {"GetInventairePerso(p_nul) : le perso n'est pas valide ou n'existe pas ..."}},
        {"AddObjetInventaire",
         [] { return B(AddObjetInventaire("p_a", "x_nul", "")); },
         "false",
         {"AddObjetInventaire(p_a,x_nul) : l'objet a placer dans l'inventaire n'est pas valide..."}},
        {"AddObjetInventaire perso",
         [] { return B(AddObjetInventaire("p_nul", "x_a", "")); },
         "false",
         {"GetInventairePerso(p_nul) : le perso n'est pas valide ou n'existe pas ..."}},
        {"RemoveObjetInventaire",
         [] { return B(RemoveObjetInventaire("p_a", "x_nul")); },
         "false",
         {"RemoveObjetInventaire(p_a,x_nul) : l'objet a supprimer de l'inventaire n'est pas valide..."}},
        {"RemoveObjetInventaire perso",
         [] { return B(RemoveObjetInventaire("p_nul", "x_a")); },
         "false",
         {"GetInventairePerso(p_nul) : le perso n'est pas valide ou n'existe pas ..."}},
        {"VideInventaire",
         [] { return B(VideInventaire("p_nul")); },
         "false",
         {"VideInventaire(p_nul) : le perso n'est pas valide ou n'existe pas..."}},
        {"MetEnMain",
         [] { return B(MetEnMain("p_nul", "x_a", "")); },
         "false",
         {"MetEnMain(x_a,p_nul) : le perso n'est pas valide..."}},
        {"MetEnMain objet",
         [] { return B(MetEnMain("p_a", "x_nul", "")); },
         "false",
         {"MetEnMain(x_nul,p_a) : l'objet a placer dans dans la main n'est pas valide..."}},
        {"EnleveEnMain",
         [] { return B(EnleveEnMain("p_nul")); },
         "false",
         {"EleveEnMain(p_nul) : le perso n'est pas valide..."}},
        {"IsObjetMain",
         [] { return B(IsObjetMain("p_a", "x_nul")); },
         "false",
         {"IsObjetMain(p_a,x_nul) le parametre perso ou le parametre objet n'est pas valide..."}},
        {"AObjetMain",
         [] { return "[" + AObjetMain("p_nul") + "]"; },
         "[]",
         {"AObjetMain(p_nul) le perso n'est pas valide..."}},
        {"PossedeObjet",
         [] {
             // The local fixes the order of the two calls, as in the IsActive row. The perso is
             // good and the object is bad, which brings out PossedeObjet's own text.
             const bool a = PossedeObjet("p_a", "x_nul");
             // Now the object is good and the perso is bad. The expected text is that of
             // GetInventairePerso, as it is in the perso rows of AddObjetInventaire and
             // RemoveObjetInventaire, so rewording that one message means updating four rows.
             return B(a) + B(PossedeObjet("p_nul", "x_a"));
         },
         "falsefalse",
         {"PossedeObjet(x_nul) : l'objet a placer dans l'inventaire n'est pas valide...",
          "GetInventairePerso(p_nul) : le perso n'est pas valide ou n'existe pas ..."}},
        // Positions.
        {"Position",
         [] { return B(Position("q_a").second); },
         "false",
         {"Position : L'entite q_a n'est pas d'un type connu..."}},
        {"Position perso",
         [] { return B(Position("p_nul").second); },
         "false",
         {"Position : l'entit\xe9"
          "e p_nul n'est pas valide ou in\xe9xistante..."}},
        {"Position waypoint",
         [] { return B(Position("pp_99nul").second); },
         "false",
         {"Position : Le point de passage pp_99nul n'existe pas..."}},
        {"Position camera",
         [] { return B(Position("c_nul").second); },
         "false",
         {"Position : La cam\xe9ra c_nul n'existe pas..."}},
        {"Distance",
         [] { return F(Distance("p_nul", "p_a")); },
         F(FLT_MAX),
         {"Position : l'entit\xe9"
          "e p_nul n'est pas valide ou in\xe9xistante..."}},
        {"Distance second",
         [] { return F(Distance("p_a", "x_nul")); },
         F(FLT_MAX),
         {"Position : l'entit\xe9"
          "e x_nul n'est pas valide ou in\xe9xistante..."}},
        {"Distance2D",
         [] { return F(Distance2D("p_a", "t_nul")); },
         F(FLT_MAX),
         {"Position : l'entit\xe9"
          "e t_nul n'est pas valide ou in\xe9xistante..."}},
        {"SquareDistance",
         [] { return F(SquareDistance("p_nul", "p_a").first); },
         "0",
         {"Position : l'entit\xe9"
          "e p_nul n'est pas valide ou in\xe9xistante..."}},
        {"IsVisible",
         [] { return B(IsVisible("p_nul", "p_a")); },
         "false",
         {"IsPresentActif(p_nul): le perso n'existe pas..."}},
        {"IsTraverseMeshCollision",
         [] { return B(IsTraverseMeshCollision("p_nul", 10.0f, gVecteur)); },
         "false",
         {"IsPresentActif(p_nul): le perso n'existe pas...",
          "IsTraverseMeshCollision(): l'entit\xe9 p_nul n'est pas valide"}},
        {"IsTraverseMeshCollision vector",
         [] { return B(IsTraverseMeshCollision("p_a", 0.0f, gNul)); },
         "false",
         {"IsTraverseMeshCollision(): le vecteur de direction ne peut pas \xeatre null"}},
        {"IsTraverseMeshCollision length",
         [] { return B(IsTraverseMeshCollision("p_a", 0.0f, gVecteur)); },
         "false",
         {"IsTraverseMeshCollision(): la longueur ne peut pas \xeatre null"}},
        {"DansTrigger name",
         [] { return B(DansTrigger("x_a", "p_a")); },
         "false",
         {"DansTrigger(x_a,p_a): x_a nom de trigger nom valide..."}},
        {"DansTrigger trigger",
         [] { return B(DansTrigger("t_nul", "p_a")); },
         "false",
         {"DansTrigger(t_nul,p_a): il n'y a aucun trigger t_nul..."}},
        {"DansTrigger perso",
         [] { return B(DansTrigger("t_a", "p_nul")); },
         "false",
         {"DansTrigger(t_a,p_nul): le perso p_nul n'existe pas..."}},
        {"DansTrigger objet",
         [] { return B(DansTrigger("t_a", "x_nul")); },
         "false",
         {"DansTrigger(t_a,x_nul): l'objet x_nul n'existe pas..."}},
        {"DansTrigger trigger entity",
         [] { return B(DansTrigger("t_a", "t_nul")); },
         "false",
         {"DansTrigger(t_a,t_nul): le trigger t_nul n'existe pas..."}},
        {"DansTrigger kind",
         [] { return B(DansTrigger("t_a", "pp_00pag")); },
         "false",
         {"DansTrigger(t_a,pp_00pag) l'entit\xe9"
          "e: pp_00pag n'a pas un nom valide..."}},
        // Facing.
        {"OrienteComme",
         [] { return B(OrienteComme("p_a", "p_nul")); },
         "false",
         {"OrienteComme( p_a , p_nul ) : l'entit\xe9"
          "e 2 est non valide ou in\xe9xistante ..."}},
        {"OrienteComme first",
         [] { return B(OrienteComme("x_nul", "p_a")); },
         "false",
         {"OrienteComme( x_nul , p_a ) : l'entit\xe9"
          "e 1 est non valide ou in\xe9xistante ..."}},
        {"OrienteComme kinds",
         [] { return B(OrienteComme("q_a", "p_a")); },
         "false",
         {"OrienteComme( q_a , p_a ) : les entit\xe9"
          "es sont non valides ou in\xe9xistantes ..."}},
        {"ISOriente2D",
         [] { return B(ISOriente2D("p_nul", "p_a", 30.0f)); },
         "false",
         {"ISOriente2D( p_nul , p_a ) : l'entit\xe9"
          "e 1 est non valide ou in\xe9xistante ..."}},
        {"ISOriente2D second",
         [] { return B(ISOriente2D("p_a", "pp_99nul", 30.0f)); },
         "false",
         {"ISOriente2D( p_a , pp_99nul ) : l'entit\xe9"
          "e 2 est non valide ou in\xe9xistante ..."}},
        {"ISOriente3D",
         [] { return B(ISOriente3D("c_nul", "p_a", 30.0f)); },
         "false",
         {"ISOriente3D( c_nul , p_a ) : l'entit\xe9"
          "e 1 est non valide ou in\xe9xistante ..."}},
        {"ISOriente3D second",
         [] { return B(ISOriente3D("p_a", "x_nul", 30.0f)); },
         "false",
         {"ISOriente3D( p_a , x_nul ) : l'entit\xe9"
          "e 2 est non valide ou in\xe9xistante ..."}},
        {"IsDevant",
         [] { return B(IsDevant("p_a", "p_nul", 30.0f, 100.0f)); },
         "false",
         {"Position : l'entit\xe9"
          "e p_nul n'est pas valide ou in\xe9xistante..."}},
        {"IsFaceAFace",
         [] { return B(IsFaceAFace("p_nul", "p_a")); },
         "false",
         {"IsActive(p_nul): l'entit\xe9"
          "e n'a pas un type valide..."}},
        {"IsPresDe",
         [] { return B(IsPresDe("p_a", "x_nul")); },
         "false",
         {"IsActive(x_nul): l'entit\xe9"
          "e n'a pas un type valide..."}},
        {"IsDevantPivot",
         [] { return B(IsDevantPivot("p_a", "x_nul")); },
         "false",
         {"IsDevantPivot( p_a , x_nul ) : l'objet est non valide ou in\xe9xistant..."}},
        {"IsDevantPivot entity",
         [] { return B(IsDevantPivot("pp_00pag", "x_a")); },
         "false",
         {"IsDevantPivot( pp_00pag , x_a ) : l'eniti\xe9"
          "e est non valide ou in\xe9xistant..."}},
        {"Taille",
         [] { return F(Taille("pp_00pag")); },
         "1",
         {"Taille( pp_00pag ) : l'entit\xe9"
          "e est non valide ou in\xe9xistante ..."}},
        // Turning.
        {"OrientePersoEntite",
         [] { return B(OrientePersoEntite("p_nul", "p_a", 20, false)); },
         "false",
         {"OrientePersoEntite( p_nul , p_a ) : le perso  est non valide ou in\xe9xistant ..."}},
        {"OrientePersoEntite waypoint",
         [] { return B(OrientePersoEntite("p_a", "pp_99nul", 20, false)); },
         "false",
         {"OrientePersoEntite( p_a , pp_99nul ) : le point de passage n'existe pas ..."}},
        {"OrientePersoEntite target",
         [] { return B(OrientePersoEntite("p_a", "c_01", 20, false)); },
         "false",
         {"OrientePersoEntite( p_a , c_01 ) : l'entit\xe9  est non valide ou in\xe9xistante ..."}},
        {"OrientePersoC3DVector",
         [] { return B(OrientePersoC3DVector("x_a", gVecteur, 20, true)); },
         "false",
         {"OrientePersoC3DVector( x_a ) : le perso  est non valide ou in\xe9xistant ..."}},
        {"OrientePersoPivotObjet",
         [] { return B(OrientePersoPivotObjet("p_nul", "x_a", 20, true)); },
         "false",
         {"OrientePersoPivotObjet( p_nul , x_a ) : le perso  est non valide ou in\xe9xistant ..."}},
        {"OrientePersoPivotObjet objet",
         [] { return B(OrientePersoPivotObjet("p_a", "x_nul", 20, true)); },
         "false",
         {"OrientePersoPivotObjet( p_a , x_nul ) : l'objet  est non valide ou in\xe9xistant ..."}},
        {"OrienteObjetEntite",
         [] { return B(OrienteObjetEntite("x_nul", "p_a")); },
         "false",
         {"OrienteObjetEntite( x_nul , p_a ) : l'objet  est non valide ou in\xe9xistant ..."}},
        {"OrienteObjetEntite target",
         [] { return B(OrienteObjetEntite("x_a", "pp_00pag")); },
         "false",
         {"OrienteObjetEntite( x_a , pp_00pag ) : l'entit\xe9  est non valide ou in\xe9xistante ..."}},
        // Placement and movement.
        {"MetAPlat",
         [] { return B(MetAPlat("c_01")); },
         "false",
         {"MetAPlat( c_01 ) : l'eniti\xe9"
          "e est non valide ou in\xe9xistant..."}},
        {"ReplaceOrigine",
         [] {
             // Four answers are joined in one row, because the function has a separate text for a
             // trigger, an object, a perso and a name of no known kind.
             std::string r;
             // The messages below follow the order of this list, so a name that is added or moved
             // here needs the same change there, and one more "false" in the result for each
             // addition.
             for (const char* name : {"t_nul", "x_nul", "p_nul", "q_a"})
                 r += B(ReplaceOrigine(name));
             // A refusal for all four names reads as "false" four times over; a "true" among them
             // shows by its place which kind was accepted.
             return r;
         },
         "falsefalsefalsefalse",
         {"ReplaceOrigine(t_nul): le trigger n'existe pas...", "ReplaceOrigine(x_nul): l'objet n'existe pas...",
          "ReplaceOrigine(p_nul): le perso n'existe pas...",
          "ReplaceOrigine(q_a): l'entit\xe9"
          "e n'a pas un type valide..."}},
        {"ChangeDecor",
         [] {
             // Takes the same four names as the ReplaceOrigine row, with a decor added to the
             // call.
             std::string r;
             // PAG is the decor this world loads, so the entity's name is the only thing wrong
             // with the call. The texts quote both arguments, as in "ChangeDecor(t_nul,PAG)",
             // which also checks that they are printed in the right order.
             for (const char* name : {"t_nul", "x_nul", "p_nul", "q_a"})
                 r += B(ChangeDecor(name, "PAG"));
             return r;
         },
         "falsefalsefalsefalse",
         {"ChangeDecor(t_nul,PAG): le trigger n'existe pas...", "ChangeDecor(x_nul,PAG): l'objet n'existe pas...",
          "ChangeDecor(p_nul,PAG): le perso n'existe pas...",
          "ChangeDecor(q_a,PAG): l'entit\xe9"
          "e n'a pas un type valide..."}},
        {"PoseAuSol",
         [] { return (PoseAuSol("p_a"), "-"); },
         "-",
         {"PoseAuSol(p_a): l'entit\xe9"
          "e n'est pas un objet ou n'existe pas..."}},
        {"VaPretEntite",
         [] { return B(VaPretEntite("p_a", "x_nul", false, "Marcher", -1.0f, -1.0f, "", true, false, false)); },
         "false",
         {"IsPresentActif(x_nul): l'objet n'existe pas..."}},
        {"DistanceDeplacement", [] { return F(DistanceDeplacement("p_nul", "p_a", true, false)); }, F(FLT_MAX), {}},
        {"StopPoursuite",
         [] { return (StopPoursuite("p_nul", true), "-"); },
         "-",
         {"StopPoursuite (p_nul) : le perso n'est pas valide..."}},
        {"IsEnDeplacement",
         [] { return B(IsEnDeplacement("x_a")); },
         "false",
         {"IsEnDeplacement(x_a): l'entit\xe9"
          "e n'est pas un perso ou n'existe pas..."}},
        {"IsArrive",
         [] { return B(IsArrive("p_nul")); },
         "false",
         {"IsArrive(p_nul): l'entit\xe9"
          "e n'est pas un perso ou n'existe pas..."}},
        {"SetCoutPointPassage", [] { return B(SetCoutPointPassage("pp_99nul", 2.0f)); }, "false", {}},
        {"ResetCoutPointPassage", [] { return B(ResetCoutPointPassage("pp_99nul")); }, "false", {}},
        {"StopPerso",
         [] { return (StopPerso("p_nul"), "-"); },
         "-",
         {"StopPerso(p_nul): l'entit\xe9"
          "e n'est pas un perso ou n'existe pas..."}},
        // AI, collisions, control.
        {"StopIa",
         [] { return (StopIa("p_nul"), "-"); },
         "-",
         {"StopIa(p_nul): l'entit\xe9"
          "e n'est pas un perso ou n'existe pas..."}},
        {"RunIa", [] { return (RunIa("p_nul"), "-"); }, "-", {"RunIa(p_nul): le perso n'existe pas..."}},
        {"GetIa", [] { return B(GetIa("x_a")); }, "false", {"RunIa(x_a): le perso n'existe pas..."}},
        {"SetDefautIa",
         [] { return B(SetDefautIa("p_nul", 5)); },
         "false",
         {"StopPerso(p_nul): l'entit\xe9"
          "e n'est pas un perso ou n'existe pas..."}},
        {"StopCollision",
         [] { return (StopCollision("t_a"), "-"); },
         "-",
         {"StopCollision(t_a): l'entit\xe9"
          "e n'est pas un perso ou un objet..."}},
        {"RunCollision",
         [] { return (RunCollision("p_nul"), "-"); },
         "-",
         {"RunCollision(p_nul): l'entit\xe9"
          "e n'est pas un perso ou un objet..."}},
        {"StopCollisionPerso",
         [] { return (StopCollisionPerso("x_nul"), "-"); },
         "-",
         {"StopCollisionPerso(x_nul): l'entit\xe9"
          "e n'est pas un perso ou un objet..."}},
        {"StopCollisionObjet",
         [] { return (StopCollisionObjet("x_nul"), "-"); },
         "-",
         {"StopCollisionObjet(x_nul): l'entit\xe9"
          "e n'est pas un perso ou un objet..."}},
        {"StopCollisionMesh",
         [] { return (StopCollisionMesh("x_nul"), "-"); },
         "-",
         {"StopCollisionMesh(x_nul): l'entit\xe9"
          "e n'est pas un perso ou un objet..."}},
        {"StopCollision2D",
         [] { return (StopCollision2D("x_nul"), "-"); },
         "-",
         {"StopCollision2D(x_nul): l'entit\xe9"
          "e n'est pas un perso ou un objet..."}},
        {"RunCollisionPerso",
         [] { return (RunCollisionPerso("x_nul"), "-"); },
         "-",
         {"RunCollisionPerso(x_nul): l'entit\xe9"
          "e n'est pas un perso ou un objet..."}},
        {"RunCollisionObjet",
         [] { return (RunCollisionObjet("x_nul"), "-"); },
         "-",
         {"RunCollisionObjet(x_nul): l'entit\xe9"
          "e n'est pas un perso ou un objet..."}},
        {"RunCollisionMesh",
         [] { return (RunCollisionMesh("x_nul"), "-"); },
         "-",
         {"RunCollisionMesh(x_nul): l'entit\xe9"
          "e n'est pas un perso ou un objet..."}},
        {"RunCollision2D",
         [] { return (RunCollision2D("x_nul"), "-"); },
         "-",
         {"RunCollision2D(x_nul): l'entit\xe9"
          "e n'est pas un perso ou un objet..."}},
        {"RunOptimCollision",
         [] { return B(RunOptimCollision("t_a")); },
         "false",
         {"RunOptimCollision(t_a): l'entit\xe9"
          "e n'est pas un perso ou un objet..."}},
        {"StopOptimCollision",
         [] { return B(StopOptimCollision("t_a")); },
         "false",
         {"StopOptimCollision(t_a): l'entit\xe9"
          "e n'est pas un perso ou un objet..."}},
        {"ControlPerso",
         [] { return (ControlPerso("x_a"), ControlPerso("p_nul"), "-"); },
         "-",
         {"ControlPerso(x_a): l'entit\xe9"
          "e n'est pas un perso...",
          "ControlPerso(p_nul): le perso n'existe pas..."}},
        // Cameras and tracking.
        {"Track",
         [] { return B(Track("p_nul")); },
         "false",
         {"Track(p_nul): l'entit\xe9"
          "e a tracker n'existe pas..."}},
        {"Track wrong kind",
         [] { return B(Track("pp_00pag")); },
         "false",
         {"Track(pp_00pag): l'entit\xe9"
          "e n'a pas un type valide..."}},
        // Names that become file names stay in their folder.
        {"PlayCinematique",
         [] { return (PlayCinematique("..\\Save\\slot"), PlayCinematique("/tmp/x"), "-"); },
         "-",
         {"PlayCinematique(..\\Save\\slot) : nom de cin\xe9matique refus\xe9",
          "PlayCinematique(/tmp/x) : nom de cin\xe9matique refus\xe9"}},
        {"ChangeMap",
         [] { return B(ChangeMap("p_a", "hex.tga", "..\\..\\x.tga")); },
         "false",
         {"ChangeMap(p_a) : nom de map refus\xe9 : ..\\..\\x.tga"}},
        {"RestoreMap",
         [] { return B(RestoreMap("p_nul")); },
         "false",
         {"RestoreMap(p_nul) : l'entit\xe9 n'est pas valide ou n'existe pas ..."}},
        // Animation queries.
        {"GetFrameAnim",
         [] { return std::to_string(GetFrameAnim("t_a")); },
         "0",
         {"GetFrameAnim(t_a): l'entit\xe9"
          "e n'est pas valide..."}},
        {"SetFrameAnim",
         [] { return B(SetFrameAnim("x_nul", 3)); },
         "false",
         {"SetFrameAnim(x_nul,3): l'entit\xe9"
          "e n'est pas valide..."}},
        {"PauseAnim",
         [] { return B(PauseAnim("p_nul")); },
         "false",
         {"PauseAnim(p_nul): l'entit\xe9"
          "e n'est pas valide..."}},
        {"EnlevePauseAnim",
         [] { return B(EnlevePauseAnim("p_nul")); },
         "false",
         {"EnlevePauseAnim(p_nul): l'entit\xe9"
          "e n'est pas valide..."}},
        {"GetNextAnim",
         [] { return GetNextAnim("c_01", "pause", "Marcher"); },
         "",
         {"GetNextAnim(c_01 ,pause ,Marcher): l'entit\xe9"
          "e n'est pas valide..."}},
        // Pick-up: a null entity is refused.
        {"PriseObjetSol",
         [] { return B(PriseObjetSol("p_a", "x_nul", "affiche")); },
         "false",
         {"PriseObjetSol( p_a , x_nul ) : le perso ou l'objet est non valide ou in\xe9xistant ..."}},
    };
    // Returned by reference, so the rows are not copied for each test, and a reference to a single
    // row stays valid after the call.
    return cases;
}

// The parameter is an index into Cases() rather than the row itself. GoogleTest prints the
// parameter of a failing test, and a number prints clearly where a struct holding a std::function
// would not.
class BadNames : public ::testing::TestWithParam<std::size_t> {};

// Runs a single row from start to end: load the world, make the call, compare the returned text,
// then go through the messages. GoogleTest repeats this body for each index, so a failing row does
// not keep the others from running.
TEST_P(BadNames, AreReportedWithTheFunctionsText)
{
    const SCase& c = Cases()[GetParam()];
    // Must exist before the row is run, because the call looks its names up among the loaded
    // entities. Building it anew for each row keeps side effects apart: the slide row gives p_a a
    // command, for example, and the next row must not find it there.
    test::Scenario world(kWorld);
    // A mismatch does not end the test, so the messages are still checked after a wrong result.
    // The label is added to the failure output to show which row it was.
    EXPECT_EQ(c.run(), c.result) << c.call;
    // Checked after the call, in the order of the row. The text may come from a function further
    // down: Distance fails with the text of Position, and IsVisible with that of IsPresentActif.
    // Attache on a bad entity expects two messages, first from Dettache and then its own, because
    // it frees the entity before hanging it. With a bad carrier the entity itself is good, so only
    // one message is expected.
    for (const std::string& message : c.messages)
        world.Messages().Expect(message);
}

// The upper bound of Range is excluded, so N rows give the indices 0 to N - 1, one test for each.
// A new row in the table is picked up here without any change.
INSTANTIATE_TEST_SUITE_P(EveryFunction, BadNames, ::testing::Range<std::size_t>(0, Cases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and stops at registration when two are equal. Using the label
                             // instead of the index also keeps a test's name stable when rows are
                             // inserted before it.
                             std::string name = Cases()[info.param].call;
                             // Taken by reference, so the replacement changes the name itself:
                             // "Attache carrier" becomes "Attache_carrier". A label with any other
                             // punctuation would pass through unchanged and be rejected.
                             for (char& c : name)
                                 if (c == ' ')
                                     c = '_';
                             return name;
                         });

// With no entity at all, a prefix whose list is empty names nothing: the
// queries give their "type" text.
TEST(BadNames, AnEmptyListLeavesTheNameWithoutKind)
{
    // Only a decor is loaded, so the lists of triggers, persos, objects, waypoints and cameras
    // have nothing in them. This is why the table uses a world with one entity of every kind:
    // without them its rows would get the texts expected here.
    test::Scenario world("decor PAG\n");
    // The prefix t_ is one that Existe knows, yet the answer here comes with a message. In the
    // table, p_nul is refused silently, because that world does hold a perso.
    EXPECT_FALSE(Existe("t_a"));
    world.Messages().Expect("Existe(t_a): l'entit\xe9"
                            "e n'a pas un type valide...");
    // With a perso loaded, the table expects "le perso n'existe pas" for a missing one. Here the
    // same sort of name is reported as having no valid type.
    EXPECT_FALSE(IsPresent("p_a"));
    world.Messages().Expect("IsPresent(p_a): l'entit\xe9"
                            "e n'a pas un type valide...");
    // Neither name exists, but the expected text speaks only of the triggers, so an empty trigger
    // list is reported before the perso is looked up. It also differs from the t_nul row, where
    // triggers are loaded and the text names the missing one.
    EXPECT_FALSE(DansTrigger("t_a", "p_a"));
    world.Messages().Expect("DansTrigger(t_a,p_a): il n'y a aucun trigger de charg\xe9...");
    // In the table a missing trigger gets the text saying that the entity to deactivate does not
    // exist. With no object loaded, x_a gets the text about the type instead, the one q_a gets
    // there.
    Desactive("x_a");
    world.Messages().Expect("Desactive(x_a): l'entit\xe9"
                            "e n'a pas un type valide...");
}

} // namespace
