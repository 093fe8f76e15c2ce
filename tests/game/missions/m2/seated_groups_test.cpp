// The seated groups' talk among themselves: who speaks by the draw, and
// nothing while any member is busy or out of his resting state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "platform/host/random.h"
#include "tests/game/missions/m2/mission2_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

// nom is a reference, so it must be bound to a string that outlives the table; repos is the state
// the member must be in for the group to talk.
struct Membre {
    const std::string& nom;
    const char* repos;
};

struct Groupe {
    const char* nom;
    void (*discute)();
    std::vector<Membre> membres;
    // The draw's bands: up to (not including) the bound, that member plays
    // that command.
    struct Bande {
        // Exclusive, and the band has no start of its own: it begins at the previous band's fin,
        // or at 0 for the first.
        int fin;
        const std::string& qui;
        const char* commande;
    };
    // In ascending order and ending at 100, so that each draw from 0 to 99 falls in one band. For
    // the soldier, 24 is the first band, 25 to 64 the second, 65 to 89 the third, 90 to 99 the
    // last.
    std::vector<Bande> bandes;
};

const std::vector<Groupe>& Groupes()
{
    static const std::vector<Groupe> groupes = {
        {"soldier",
         &Discution_Soldat,
         {{lotophage_soldat, "pause"}, {imagination2_soldat, "pause"}, {imagination1_soldat, "assis"}},
         {{25, imagination2_soldat, "Dialoguer 1"},
          {65, lotophage_soldat, "Dialoguer 1"},
          {90, imagination1_soldat, "Dialoguer 1"},
          {100, lotophage_soldat, "Defaut 1"}}},
        {"chief",
         &Discution_Chef,
         {{lotophage_chef, "pause"}, {imagination2_chef, "pause"}},
         {{50, lotophage_chef, "Dialoguer 1"}, {75, lotophage_chef, "Defaut 1"}, {100, imagination2_chef, "Dialoguer 1"}}},
        {"priestess",
         &Discution_Pretresse,
         {{lotophage_pretresse, "pause"}, {imagination3_pretresse, "pause"}},
         {{60, lotophage_pretresse, "Dialoguer 1"},
          {75, lotophage_pretresse, "Defaut 1"},
          {100, imagination3_pretresse, "Dialoguer 1"}}},
    };
    return groupes;
}

// A seed whose first draw falls in [debut, fin).
std::uint32_t GraineEntre(int debut, int fin)
{
    // There is no upper limit: the range must hold at least one value from 0 to 99, or the search
    // does not end.
    for (std::uint32_t s = 1;; ++s) {
        host::CRandom15 r(s);
        const int v = r.Next() % 100;
        if (v >= debut && v < fin)
            return s;
    }
}

class GroupesAssis : public ::testing::Test {
protected:
    GroupesAssis()
    {
        iWorld.MiseEnPlace();
        World::FinDesFondus();
    }
    static void AuRepos(const Groupe& g)
    {
        for (const Membre& m : g.membres) {
            // The world is shared by all the cases of a test, so a command left by the previous
            // one would still count as busy.
            Vide(m.nom);
            GoPersoObjetEtat(m.nom, m.repos, true);
        }
    }
    static std::vector<Strings> Files(const Groupe& g)
    {
        std::vector<Strings> files;
        for (const Membre& m : g.membres)
            files.push_back(FileDe(m.nom));
        return files;
    }

    World iWorld;
};

TEST_F(GroupesAssis, EachDrawMakesOneMemberSpeak)
{
    for (const Groupe& g : Groupes()) {
        int debut = 0;
        for (const auto& b : g.bandes) {
            // Both edges of the band are tried: for 25 to 65, the draws 25 and 64.
            for (int bord : {debut, b.fin - 1}) {
                SCOPED_TRACE(std::string(g.nom) + " " + std::to_string(bord));
                AuRepos(g);
                // A range one wide pins the draw to bord itself.
                host::Srand(GraineEntre(bord, bord + 1));
                g.discute();
                for (const Membre& m : g.membres)
                    EXPECT_EQ(FileDe(m.nom), m.nom == b.qui ? Strings{b.commande} : Strings{}) << m.nom;
            }
            debut = b.fin;
        }
    }
}

// One member with something queued, or out of his resting state (the
// soldier's vision standing up): nobody speaks.
TEST_F(GroupesAssis, NothingWhileAMemberIsBusy)
{
    for (const Groupe& g : Groupes())
        for (const Membre& occupe : g.membres) {
            for (bool debout : {false, true}) {
                SCOPED_TRACE(std::string(g.nom) + " " + occupe.nom + (debout ? " standing" : " busy"));
                AuRepos(g);
                // The queue stays empty here, so the state alone has to keep the group silent.
                if (debout)
                    GoPersoObjetEtat(occupe.nom, std::string(occupe.repos) == "pause" ? "assis" : "pause", true);
                else
                    Envoie(occupe.nom, "Marcher");
                // Taken after the disturbance, so the busy member's own command is expected to
                // remain.
                const std::vector<Strings> avant = Files(g);
                // The bands leave no draw without a command, so a single call that got through
                // would change a queue.
                for (int i = 0; i < 20; ++i) {
                    host::Srand(static_cast<std::uint32_t>(i + 1));
                    g.discute();
                }
                EXPECT_EQ(Files(g), avant);
            }
        }
}

} // namespace
