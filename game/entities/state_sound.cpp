/*
 * Chooses and plays the sound of a state. CountedSoundText puts the number of names before a
 * dash-separated list, and PickStateSound reads that form back to select one name. StateSoundFor
 * then applies the entity's replacement or, for footsteps, the ground of the current decor, and
 * PlayStateSound hands the result to the script services.
 */
#include "game/entities/state_sound.h"

#include <charconv>

#include "game/entities/script_services.h"
#include "game/state/interface_moteur.h"
#include "game/world/lieux.h"

namespace {

std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> names;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dash = text.find('-', start);
        // After the last dash, find gives npos and the length is larger than what remains, so
        // substr takes the rest. An empty text yields one empty name, never an empty list.
        names.push_back(text.substr(start, dash - start));
        if (dash == std::string::npos)
            return names;
        start = dash + 1;
    }
}

// Cuts at the first dot; a name without one is kept whole.
std::string WithoutExtension(const std::string& name) { return name.substr(0, name.find('.')); }

} // namespace

std::pair<std::string, bool> GroundOfCurrentDecor()
{
    if (pCLieux == nullptr)
        return {std::string(), false};
    return pCLieux->GetNatureSol(InterfaceMoteur.Decors());
}

bool IsFootstep(const std::string& name)
{
    return name.find("pas") != std::string::npos || name.find("recep") != std::string::npos;
}

std::vector<std::string> SoundsToRegister(const std::string& sound, const std::pair<std::string, bool>& ground)
{
    std::vector<std::string> registered;
    for (const std::string& name : Split(sound)) {
        // A footstep is registered only in its form for the given ground; with no known ground it
        // is left out.
        if (!IsFootstep(name))
            registered.push_back(name);
        else if (ground.second)
            registered.push_back(WithoutExtension(name) + ground.first);
    }
    return registered;
}

std::string CountedSoundText(const std::string& sound)
{
    // For example "a.wav-b.wav" becomes "2-a.wav-b.wav".
    return std::to_string(Split(sound).size()) + "-" + sound;
}

std::string PickStateSound(const std::string& name_bruitage, int random)
{
    int n = 0;
    const char* const first = name_bruitage.data();
    const auto [end, error] = std::from_chars(first, first + name_bruitage.size(), n);
    // A text without a leading count, or with a count below 1, gives no sound; this also keeps the
    // modulo below away from zero.
    if (error != std::errc() || n < 1 || random < 0)
        return std::string();
    // With "3-a-b-c" and random 5, k is 5 % 3 + 1 = 3, which selects "c".
    const int k = random % n + 1;
    // The k-th field after the count.
    std::size_t start = static_cast<std::size_t>(end - first);
    for (int i = 0; i < k; ++i) {
        // The search starts at the dash right after the count. If the count exceeds the names that
        // follow, the dashes run out and the answer is empty.
        start = name_bruitage.find('-', start);
        if (start == std::string::npos)
            return std::string();
        ++start;
    }
    return name_bruitage.substr(start, name_bruitage.find('-', start) - start);
}

std::string FootstepOnGround(const std::string& name, const std::pair<std::string, bool>& ground)
{
    std::string played = WithoutExtension(name);
    if (!ground.second)
        return played;
    // On "pierre", "pas.wav" becomes "paspierreg", while "pasnus.wav" ends as "pasnuspierre"
    // without the g.
    played += ground.first == "pierre" ? "pierreg" : ground.first;
    return played == "pasnuspierreg" ? "pasnuspierre" : played;
}

std::string StateSoundFor(const std::string& name_bruitage, const std::map<std::string, std::string>& replacements,
                          bool footsteps, int random)
{
    const std::string name = PickStateSound(name_bruitage, random);
    if (name.empty())
        return name;
    // A replacement is looked up by the full name as picked and wins over the ground: it is
    // returned unchanged, even for a footstep.
    const auto replaced = replacements.find(name);
    if (replaced != replacements.end())
        return replaced->second;
    return footsteps && IsFootstep(name) ? FootstepOnGround(name, GroundOfCurrentDecor()) : name;
}

void PlayStateSound(const std::string& name, const std::string& entity, float maxdist)
{
    // Volume, minimum distance and single play are fixed here; only the maximum distance is the
    // caller's choice.
    ScriptServices().JouerBruitage(name, entity, 100, 300.0f, maxdist, false);
}
