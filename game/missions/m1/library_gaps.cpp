// Stand-in bodies for library_gaps.h: each says once on the console that it
// is not there yet and gives its failure result.
#include "game/missions/m1/library_gaps.h"

#include <set>

#include "engine/core/console.h"

namespace {

void Manque(const char* function)
{
    // Created on the first call and never deleted, so it can still be used by a call made while
    // static objects are being destroyed at exit.
    static auto* reported = new std::set<std::string>;
    // insert returns true in second only for a name that was not there yet. The set holds strings,
    // so equal names count as one whatever pointer they come from.
    if (reported->insert(function).second)
        Vezaziz::console << function << " : fonction de script pas encore disponible" << std::endl;
}

} // namespace

// Episode2Setup ignores this result and relies on EndFadeIn and bfadein instead.
[[gnu::weak]] bool FadeIn(int)
{
    Manque("FadeIn");
    return false;
}
[[gnu::weak]] bool FadeOut(int)
{
    Manque("FadeOut");
    return false;
}
// False reads as "not finished", so a scene that waits on this call alone stays in its current
// state.
[[gnu::weak]] bool EndFadeIn()
{
    Manque("EndFadeIn");
    return false;
}
// Same meaning as for EndFadeIn: the steps that follow a fade-out wait for true.
[[gnu::weak]] bool EndFadeOut()
{
    Manque("EndFadeOut");
    return false;
}
// There is no result to give, so the console line is the only effect.
[[gnu::weak]] void RemplaceBruitage(const std::string&, const std::string&, const std::string&)
{
    Manque("RemplaceBruitage");
}
[[gnu::weak]] void SuprimeRemplacementBruitage(const std::string&, const std::string&)
{
    Manque("SuprimeRemplacementBruitage");
}

#if !MISSION1_LIBRARY_COMPLETE
// params brings its own parentheses, so the commas inside it do not split the macro argument.
// GAP(bool, DansCamera, (int), false) becomes a function that calls Manque("DansCamera") and
// returns false.
#define GAP(result, name, params, value) \
    result name params                    \
    {                                     \
        Manque(#name);                    \
        return value;                     \
    }
// Needed apart from GAP because a void function cannot return the value argument.
#define GAP_VOID(name, params) \
    void name params { Manque(#name); }

// These bodies are ordinary definitions, not weak ones, so they must vanish when the library
// defines the same functions or the link fails on duplicates. The -1 results match none of the
// dialogue numbers that the market scenes test for.
GAP(bool, DesactiveCamera, (int), false)
GAP_VOID(Fixe, ())
GAP_VOID(UnFixeAll, ())
GAP_VOID(Lock, ())
GAP_VOID(UnLock, ())
GAP_VOID(GoCamera, (int))
GAP(bool, DansCamera, (int), false)
GAP(bool, TrackDirect, (const std::string&), false)
GAP(bool, LoadDecor, (const std::string&, CInterfaceMoteur*), false)
GAP(int, GetNumNextDialogue, (uint8_t, uint8_t, uint8_t, uint8_t), -1)
GAP(int, GetNumNextReplique, (uint8_t, uint8_t, uint8_t, uint8_t, uint8_t), -1)
GAP(bool, SetNumDialogue, (uint8_t, uint8_t, uint8_t, uint8_t, uint8_t), false)
GAP(bool, AfficheReplique, (uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, bool), false)
GAP(bool, AfficheListeSujet, (bool, bool, bool, bool), false)
GAP(bool, AfficheDialogueEtListeSujet, (uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, bool, bool, bool, bool), false)
GAP(bool, AddSujet, (uint8_t, uint8_t, uint8_t, uint8_t, uint8_t), false)
GAP(bool, ClearSujet, (), false)
GAP(bool, SetSujetOn, (uint8_t, uint8_t, uint8_t, uint8_t, uint8_t), false)
GAP(bool, SetSujetOff, (uint8_t, uint8_t, uint8_t, uint8_t, uint8_t), false)
GAP(bool, IsSujetOn, (uint8_t, uint8_t, uint8_t, uint8_t, uint8_t), false)
GAP(bool, IsSujetOff, (uint8_t, uint8_t, uint8_t, uint8_t, uint8_t), false)
GAP(bool, IsModeSujetOrDialogue, (), false)
GAP(bool, IsModeDialogue, (), false)
GAP(bool, IsRepliquePlay, (uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t), false)
GAP(bool, IsDialoguePlay, (uint8_t, uint8_t, uint8_t, uint8_t, uint8_t), false)
GAP(bool, ResetRepliquePlay, (uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t), false)
GAP(bool, QuitModeSujet, (), false)
GAP(std::string, GetPersoAnim, (const std::string&), std::string())
GAP(std::string, GetObjetAnim, (const std::string&), std::string())
GAP(std::string, GetEntitePoursuivie, (const std::string&), std::string())
GAP(std::string, PossedeTypeObjet, (const std::string&, const std::string&), std::string())
GAP(int, NombrePossedeTypeObjet, (const std::string&, const std::string&), 0)
GAP(std::string, GenerePierrePrecieuse, (), std::string())
GAP(bool, PrendreSol, (const std::string&, const std::string&, const std::string&), false)
GAP(bool, PrendreDebout, (const std::string&, const std::string&, const std::string&), false)
GAP(bool, PrendreObjetInventaire, (const std::string&, const std::string&), false)
GAP(bool, PriseObjetSol, (std::string, std::string, const std::string&), false)
GAP(bool, RangerObjetInventaire, (const std::string&), false)
GAP(double, AnglePersoEntite, (std::string, std::string), 0.0)
#endif
