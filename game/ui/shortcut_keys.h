// The shortcut table: nine keys, numbered 0 to 8, each bound to a named
// spell or object. A name is bound to one key at most.
#pragma once

#include <array>
#include <string>

class CToucheRaccourci {
public:
    enum type_touche { touche_sort = 0, touche_objet = 1 };
    struct stouche_raccourci {
        type_touche type = touche_sort;
        std::string NomRaccourci;  // empty: the key is free
    };
    static constexpr int kNombreTouches = 9;

    // Binds key touche to nom, freeing the first key that held the same
    // name (its type is kept). A key outside 0 to 8 binds nothing.
    static void SetToucheRaccourci(int touche, type_touche Type, const std::string& nom);
    // Empty and touche_sort for a key outside 0 to 8.
    static std::string GetNomRaccourci(int touche);
    static type_touche GetTypeRaccourci(int touche);

    static std::array<stouche_raccourci, kNombreTouches> touches_raccourci;
};

using SToucheRaccourci = CToucheRaccourci::stouche_raccourci;
