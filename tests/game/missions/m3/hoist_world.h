// The port of the episode's tests (port_world.h) with what the tests of
// the slaves, the sack, the hoist and the port's fights need besides: the
// cameras 1 to 5 of the port beside the port world's 7, 10 and 17 (the
// slaves load the hoist only out of sight of 1, 3, 4 and 5), the triggers of the roof guard's run where the port's
// world has none ("t_haut_echelle" at (-500, -1200) above him, the hero's
// waiting places "t_attente_garde1".."3" and the guard's places
// "t_garde_hex1".."4" by the merchants' stalls), the hoist's riding places "x_esc1".."x_esc3" and
// "x_mc1-01", the hero's left hand "mainG", and the moves the code waits
// for: Boros' first step ("pause - d\xe9but marche pied gauche"), his death
// ("Mort" to "mort debout2"), the merchants' ("Meurt" to "pause meurt"),
// the hero's fall by arrow ("Meurt fleche" to "mort fleche") and his blow
// ("Combattre"), the guards' strikes ("Attaquer", "Attaque").
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/db_file.h"
#include "game/entities/script_positions.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"
#include "game/world/trigger.h"
#include "platform/host/data_path.h"
#include "tests/game/missions/m3/port_world.h"

namespace hoist_test {

using namespace mission3_test;

struct ZoneDuCombat {
    const char* nom;
    float x, z;
};

inline const ZoneDuCombat kZonesDuCombat[] = {
    {"t_haut_echelle", -500, -1200},   {"t_attente_garde1", -1000, 700}, {"t_attente_garde2", -600, 700},
    {"t_attente_garde3", 1000, 700},   {"t_garde_hex1", -1000, 500},     {"t_garde_hex2", -600, 500},
    {"t_garde_hex3", 1000, 500},       {"t_garde_hex4", 1500, 300},
};

inline void Element(CType& t, const char* nom)
{
    CMeshElementSet& elements = t.GetElementSet();
    for (auto e = elements.Begin(); e != elements.End(); ++e)
        if (e->Name() == nom)
            return;
    elements.PushBack(Vezaziz::CTElement<CTypeMesh>(nullptr, elements.Frame(), nom, Vezaziz::C3DRotation(),
                                                    V3(0.0f, 0.0f, 0.0f), Vezaziz::C3DScale(1.0f), 0));
}

inline void Mouvements(CType& t)
{
    const std::string nom = t.GetName();
    if (t.GetKind() == CType::perso)
        for (const char* c : {"Combattre", "Attaquer", "Prendre debout"})
            Geste(t, "pause", c, {"pause"});
    if (nom == "hex" || nom == "hee") {
        Element(t, "mainG");
        Geste(t, "pause", "Prendre sol", {"prendre sol", "prendre sol - pause"});
        Geste(t, "prendre sol - pause", "Debout", {"debout", "pause"});
        Geste(t, "pause", "Meurt fleche", {"meurt fleche", "mort fleche"});
        Repos(t, "mort fleche");
    } else if (nom == "bor") {
        Repos(t, "pause - d\xe9" "but marche pied gauche");
        Geste(t, "pause", "Mort", {"mort", "mort debout2"});
        Repos(t, "mort debout2");
    } else if (nom == "ma1" || nom == "ma2" || nom == "ma3") {
        Geste(t, "pause", "Meurt", {"meurt", "pause meurt"});
        Repos(t, "pause meurt");
    } else if (nom == "mc1") {
        for (const char* place : {"x_esc1", "x_esc2", "x_esc3", "x_mc1-01"})
            Element(t, place);
    }
}

// The port's world, the episode set up and in the free exploration.
class Palan {
public:
    explicit Palan(std::int32_t missionComplete = 24) : iPort(missionComplete)
    {
        iSource = std::make_unique<Source>();
        for (const ZoneDuCombat& z : kZonesDuCombat) {
            // The port's world may have it already.
            if (IsTrigger(z.nom) != nullptr)
                continue;
            std::vector<V3> coins;
            for (int i = 0; i < 8; ++i)
                coins.emplace_back(i & 1 ? 50.0f : -50.0f, i & 2 ? 100.0f : -100.0f, i & 4 ? 50.0f : -50.0f);
            C3DFrame at;
            at.Translation(C3DFrame::World(), V3(z.x, 0.0f, z.z));
            CTrigger* t = new CTrigger(liste_trigger, z.nom, coins, at, 0, at);
            t->SetNameDecor("POR");
            t->PlaceOrigine(at);
            t->SetPossedeOrigine(true);
            t->SetActif(true);
            t->SetPresent(InterfaceMoteur.decors == "POR");
        }
        {
            std::ofstream out(host::DataRoot() / "Mesh_col" / "col_POR.db", std::ios::binary);
            Vezaziz::Save(out, Scene("POR", kPlacesPOR, std::size(kPlacesPOR),
                                     {{"C01", 0, -4000}, {"C02", 0, -4100}, {"C03", 3000, -2000}, {"C04", 0, -4200},
                                      {"C05", 0, -4300}, {"C07", -1500, 1500}, {"C10", -1500, -3000},
                                      {"C17", 0, -3000}}));
        }
        if (CPerso* heros = IsPerso(razadori); heros != nullptr && heros->GetType() != nullptr) {
            Mouvements(*heros->GetType());
            heros->DeLoad_Automate();
            heros->Load_Automate();
        }
    }
    ~Palan() { iSource.reset(); }
    Palan(const Palan&) = delete;
    Palan& operator=(const Palan&) = delete;

    Port& Monde() { return iPort; }

private:
    // Types built from now on (the set-up's cast) get the moves too.
    class Source final : public CTypeSource {
    public:
        Source() : iPrevious(SetTypeSource(this)) {}
        ~Source() override { SetTypeSource(iPrevious); }
        Source(const Source&) = delete;
        Source& operator=(const Source&) = delete;
        bool Build(CType& type) override
        {
            if (iPrevious == nullptr || !iPrevious->Build(type))
                return false;
            Mouvements(type);
            return true;
        }

    private:
        CTypeSource* iPrevious;
    };

    Port iPort;
    std::unique_ptr<Source> iSource;
};

// The walker is where it was sent: at the entity, standing, its walk over.
inline void Arrive(const std::string& perso, const std::string& ou)
{
    Place(ou, perso);
    if (CPerso* p = IsPerso(perso)) {
        C3DFrame at;
        at.Translation(C3DFrame::World(), p->GetPivotPrincipal()->Translation(C3DFrame::World()));
        p->Place(at);
    }
    StopPerso(perso);
}

// The walks ordered since the console's lines were last cleared, as
// "walker target command stop-distance optim precise", in order.
inline std::vector<std::string> Marches(const test::MessageRecorder& messages)
{
    std::vector<std::string> marches;
    const std::string debut = "le perso: ";
    for (const std::string& l : messages.Lines()) {
        if (l.compare(0, debut.size(), debut) != 0)
            continue;
        std::string t = l.substr(debut.size());
        for (const char* mot : {" va pret de: ", " avec la commande: ", " en s'arretant \xe0 la distance de: ",
                                " ,optim: ", " ,precis: "})
            if (const std::size_t i = t.find(mot); i != std::string::npos)
                t.replace(i, std::string(mot).size(), " ");
        marches.push_back(t);
    }
    return marches;
}

// The dialogue playing ends, as the frame's overlay would end it (the mode
// bits go with it).
inline void FinDuDialogue()
{
    if (IsModeDialogue())
        QuitModeDialogue();
    pClassDialogue->GetCurrentRepliqueOfDialogue();
}

// Where the character is walking to, "" when it is not walking.
inline std::string Destination(const std::string& perso)
{
    return IsEnDeplacement(perso) ? GetEntitePoursuivie(perso) : std::string();
}

// The queue of an entity as port_world's FileDe gives it, naming the
// commands of these tests too.
inline std::vector<std::string> Actions(const std::string& ent)
{
    std::vector<std::string> file = mission3_test::FileDe(ent);
    const std::vector<SBufAction>* liste = nullptr;
    if (CPerso* p = IsPerso(ent))
        liste = &p->liste_action;
    else if (CObjet* o = IsObjet(ent))
        liste = &o->liste_action;
    for (std::size_t i = 0; liste != nullptr && i < file.size(); ++i)
        if (file[i][0] == '?')
            for (const char* c :
                 {"Combattre", "Attaquer", "Prendre debout", "Mort", "Courir", "Regard droite", "Regard gauche"})
                if (CIM::GetCodeCommande(c) == (*liste)[i].next_event)
                    file[i].replace(0, file[i].find(' '), c);
    return file;
}

// A test of the palace's fixtures (the gaol's, the captivity's): the port
// and its hoist, and their shorthands: frames of the episode's code, a
// command pressed afresh, the console's lines, the next frame's walks, the
// hero put before an entity, a character stopped with its queue emptied.
class AuPalais : public ::testing::Test {
protected:
    void Pas(int n = 1) { iPort.Pas(n); }
    void Appuie(int commande) { iPort.Appuie(commande); }
    bool Ligne(const std::string& ligne) const { return iPort.Messages().HasLine(ligne); }
    std::size_t Lignes(const std::string& ligne) { return mission3_test::Lignes(iPort.Messages(), ligne); }
    // The walks ordered by the next frame.
    std::vector<std::string> MarchesDuPas()
    {
        iPort.Messages().ClearLines();
        Pas();
        return Marches(iPort.Messages());
    }
    // The hero stands (dx, dz) from the entity, facing it.
    static void Devant(const std::string& ent, float dx, float dz)
    {
        const auto [x, z] = Sol(ent);
        Port::Mets(razadori, x + dx, z + dz, ent);
    }
    static void Calme(const std::string& perso)
    {
        StopPerso(perso);
        VidePersoObjetCommande(perso);
    }

    Palan iPalan;
    Port& iPort = iPalan.Monde();
};

} // namespace hoist_test
