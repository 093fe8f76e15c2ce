/*
 * Answers the small questions that the episode's sequences keep asking: which recipient the hero
 * holds, which object a code names, what he faces, whether a queue is empty or a fade is over. The
 * recipient lookups all walk the one table kRecipients, so its order decides which match wins.
 * Nearly everything here only reads the game; the upkeep of the music alone changes state, through
 * time_musique_game.
 */
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/missions/m2/episode1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_music.h"

namespace mission2 {

const Recipient* RecipientDuSlot(int32_t slot)
{
    for (const Recipient& r : kRecipients)
        if (r.slot == slot)
            return &r;
    return nullptr;
}

const Recipient* RecipientVideEnMain()
{
    for (const Recipient& r : kRecipients)
        if (HerosTient(r.vide))
            return &r;
    return nullptr;
}

const Recipient* RecipientPleinEnMain()
{
    for (const Recipient& r : kRecipients)
        if (HerosTient(r.plein))
            return &r;
    return nullptr;
}

const char* ObjetDuCode(int32_t code)
{
    // Codes count from 1 and the array from 0: code 3 gives kTissus[2], "x_tis03". Code 8 passes
    // this test and is found below as the full object of slot 2, "x_stcp".
    if (code >= 1 && code <= 4)
        return kTissus[static_cast<std::size_t>(code - 1)];
    for (const Recipient& r : kRecipients) {
        if (r.codeVide == code)
            return r.vide;
        if (r.codePlein == code)
            return r.plein;
    }
    return nullptr;
}

float Maintenant(const CInterfaceMoteur* Interf) { return static_cast<float>(Interf->time_game.Time()); }

std::string AnimHeros() { return GetPersoAnim(razadori); }

bool HerosTient(const std::string& objet) { return IsObjetMain(razadori, objet); }

bool HerosFace(const std::string& trigger)
{
    return IsDevant(razadori, trigger, 60.0f, 0.0f) && ISOriente2D(razadori, trigger, 30.0f, "");
}

bool FileVide(const std::string& perso)
{
    const CPerso* p = IsPerso(perso);
    return p != nullptr && p->liste_action.empty();
}

// The number is unsigned, so only the upper bound needs a test: 17 is kept, 120 gives way to the
// current camera.
std::uint8_t CameraDeVue(std::uint8_t numero) { return numero <= 99 ? numero : GetNumCamera(); }

bool FinFonduEntree() { return EndFadeIn() || !bfadein; }

bool FinFonduSortie() { return EndFadeOut() || !bfadeout; }

void EntretientMusique(CInterfaceMoteur* Interf, short musique)
{
    if (IsMusiquePlaying(musique))
        return;
    // Zero means that no silence is being timed. The first silent pass takes the time, say 100 s,
    // and the music starts again once the clock is past 140 s.
    if (Interf->time_musique_game == 0.0f) {
        Interf->time_musique_game = Maintenant(Interf);
    } else if (Maintenant(Interf) - Interf->time_musique_game > 40.0f) {
        JouerMusique(musique, 1, 1, 100, false, false);
        Interf->time_musique_game = 0.0f;
    }
}

} // namespace mission2
