// The hero's five weapons in the duel, by weapon number: what he takes in
// hand, how he stands and strikes, the light of the strike and its sound.
#pragma once

namespace m4e5 {

struct Arme {
    const char* objet;
    const char* etat;
    const char* commande;
    int fois;
    const char* eclair;
    const char* impact;
};

// Weapon a (1 to 5), or null.
inline const Arme* ArmeNumero(int a)
{
    static const Arme kArmes[] = {
        {"x_arc", "pause", "Montre", 1, "Thndr_yellow", "impact_fleche"},
        {"x_bouclier", "pause bca", "Protege", 2, "Thndr_purple", "impact_bouclier"},
        {"x_epee", "pause", "Lancer", 1, "Thndr_blue", "impact_epee"},
        {"x_tete_gor", "pause", "Montre tete", 1, "Thndr_red", "impact_tetegorgone"},
        {"x_tri", "pause", "Lancer", 1, "Thndr_green", "impact_trident"},
    };
    return a >= 1 && a <= 5 ? &kArmes[a - 1] : nullptr;
}

} // namespace m4e5
