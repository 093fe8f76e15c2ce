// What the vineyard servants' files share: the four servants in their
// order, their home places, their records in the game state, and the
// routine's working copies of those records for one call.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class CInterfaceMoteur;

namespace m4e2::servants {

// The servant's live members in the game state.
struct Fiche {
    std::int32_t* etat = nullptr;
    std::string* destination = nullptr;
    std::uint8_t* raccompagne = nullptr;
    std::uint8_t* anti_psychotage = nullptr;
};

// 0 to 3 for "p_se1" to "p_se4", -1 for any other name.
int Numero(const std::string& perso);
const std::string& Nom(int numero);
// The trigger in the fields that gives the servant its name.
const std::string& Maison(int numero);
bool EstUneMaison(const std::string& lieu);
Fiche FicheDe(CInterfaceMoteur* Interf, int numero);
// The three others, in servant order.
std::array<int, 3> Autres(int numero);

// One servant's record as the routine copies it.
struct Copie {
    std::string nom;
    std::int32_t etat = 0;
    std::string destination;
    std::uint8_t raccompagne = 0;
    std::uint8_t anti_psychotage = 0;
};

// One call of the routine: s[0] is the servant itself, s[1] to s[3] the
// others in servant order. Every copy is written back at the end of the
// call, so what a step changes in another servant's copy takes effect.
struct Routine {
    CInterfaceMoteur* Interf = nullptr;
    std::array<Copie, 4> s;
    std::string pointdepassage;

    const std::string& perso() const { return s[0].nom; }
    Copie& moi() { return s[0]; }
};

// The walk: the waypoint between the hero and the first other servant busy
// with him is barred to the path computed for this one walk.
void Marche(Routine& r, const std::string& vers);
// The walk without the path costs.
void MarcheDirecte(Routine& r, const std::string& vers);
// State 6 when the three others are all at 6 or beyond, otherwise 0; the
// flight is over.
void RetourAuTravail(Routine& r);

// The states in which the servant deals with the hero (19 to 22) and talks
// outside the vineyard (100 to 102).
void EtatsDeLEscorte(Routine& r);
void EtatsDeLaConversation(Routine& r);

// The servant's own lines when it stops the hero, in (4, 2, 1, 2): 1, 3,
// 5, 7; its word at the edge of the vineyard is the next one.
inline std::uint8_t Replique(int numero) { return static_cast<std::uint8_t>(2 * numero + 1); }

} // namespace m4e2::servants
