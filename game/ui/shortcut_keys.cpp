/*
 * Keeps the one shared shortcut table; writing to a key outside it does nothing, and reading one
 * gives defaults.
 */
#include "game/ui/shortcut_keys.h"

std::array<CToucheRaccourci::stouche_raccourci, CToucheRaccourci::kNombreTouches> CToucheRaccourci::touches_raccourci;

namespace {

bool Valid(int touche) { return touche >= 0 && touche < CToucheRaccourci::kNombreTouches; }

} // namespace

void CToucheRaccourci::SetToucheRaccourci(int touche, type_touche Type, const std::string& nom)
{
    if (!Valid(touche))
        return;
    // The old holder is freed before the new key is written: moving a name from key 2 to key 5
    // empties 2, and rebinding it to its own key clears that slot, then refills it.
    for (stouche_raccourci& slot : touches_raccourci)
        if (slot.NomRaccourci == nom) {
            slot.NomRaccourci.clear();
            break;
        }
    touches_raccourci[static_cast<std::size_t>(touche)] = {Type, nom};
}

std::string CToucheRaccourci::GetNomRaccourci(int touche)
{
    return Valid(touche) ? touches_raccourci[static_cast<std::size_t>(touche)].NomRaccourci : std::string();
}

CToucheRaccourci::type_touche CToucheRaccourci::GetTypeRaccourci(int touche)
{
    return Valid(touche) ? touches_raccourci[static_cast<std::size_t>(touche)].type : touche_sort;
}
