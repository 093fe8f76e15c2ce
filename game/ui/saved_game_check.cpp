/*
 * Walks the bytes of a saved game block by block and describes what it finds, leaving the running
 * world's lists alone. DecritSauvegarde checks the version, then reads each of the fourteen blocks
 * up to its section marker, which LoadShunkTest consumes so that the next block starts right after
 * it. CLecteur holds the bytes and a stream over them, and searches for the marker where the
 * records cannot be parsed here. The object and character counts of blocks 3 and 4 are kept in
 * SCompte, since blocks 5, 6, 8 and 9 depend on them.
 */
#include "game/ui/saved_game_check.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/frame.h"
#include "game/common/dialogue.h"
#include "game/common/saved_game_io.h"
#include "game/state/interface_moteur.h"
#include "game/world/trigger.h"

namespace {

// The literal is split because a hex escape takes every hex digit that follows: joined, the zero
// byte's escape would swallow the C of Chunk. The marker's 16 bytes are these 2, the 13 characters
// of the text and the closing zero.
constexpr char kMarqueur[] = "\x0e\x00"
                             "Chunk de test";  // then its zero
constexpr std::size_t kTailleMarqueur = 16;
constexpr int kMusiques = 59;
// Bytes per record, as EcritMusiques writes it: index 2, volume 2, playing 1, played 1, channel 2.
constexpr std::size_t kTailleMusique = 8;

// Reads the blocks over the file's bytes.
class CLecteur {
public:
    // Keeps a reference and opens the stream over the same memory, so the vector must outlive the
    // reader and not be resized. The const_cast only suits fmemopen's signature, as the stream is
    // opened for reading. Empty input gives a null stream.
    explicit CLecteur(const std::vector<char>& octets) : iOctets(octets)
    {
        iFile = octets.empty() ? nullptr : fmemopen(const_cast<char*>(octets.data()), octets.size(), "rb");
    }
    ~CLecteur()
    {
        if (iFile)
            std::fclose(iFile);
    }
    CLecteur(const CLecteur&) = delete;
    CLecteur& operator=(const CLecteur&) = delete;

    std::FILE* File() const { return iFile; }
    long Position() const { return iFile ? std::ftell(iFile) : 0; }

    // The first marker from here on; the position stays when there is none.
    bool VaAuMarqueur() { return Saute(Marqueur(static_cast<std::size_t>(Position()))); }
    // The first marker from here on that the music block follows.
    bool VaAuMarqueurAvantMusiques()
    {
        // Effect records may happen to hold the marker's bytes, so each match is tried until a
        // music block fits right behind it; a refused match resumes the search one byte further
        // on.
        for (std::size_t at = Marqueur(static_cast<std::size_t>(Position())); at < iOctets.size();
             at = Marqueur(at + 1))
            if (MusiquesA(at + kTailleMarqueur))
                return Saute(at);
        return false;
    }

private:
    std::size_t Marqueur(std::size_t from) const
    {
        // The size of the file stands for "not found", which Saute and the loop above both test.
        if (from >= iOctets.size())
            return iOctets.size();
        const auto it = std::search(iOctets.begin() + static_cast<long>(from), iOctets.end(), kMarqueur,
                                    kMarqueur + kTailleMarqueur);
        return static_cast<std::size_t>(it - iOctets.begin());
    }
    bool Saute(std::size_t at)
    {
        return at < iOctets.size() && std::fseek(iFile, static_cast<long>(at), SEEK_SET) == 0;
    }
    std::int32_t Int32A(std::size_t at) const
    {
        std::uint32_t v = 0;
        // Lowest byte first in the file, so the loop starts from the last: 3B 00 00 00 gives 59.
        for (int i = 3; i >= 0; --i)
            v = v << 8 | static_cast<unsigned char>(iOctets[at + static_cast<std::size_t>(i)]);
        return static_cast<std::int32_t>(v);
    }
    // A music block: its count, records numbered in order, its marker.
    bool MusiquesA(std::size_t at) const
    {
        if (at + 4 > iOctets.size())
            return false;
        const std::int32_t n = Int32A(at);
        // Capped at 59 records, as LitMusiques does: a count of 70 still puts the end at 4 + 59 *
        // 8 = 476 bytes after the start. A negative count is clamped only to keep the arithmetic
        // valid, then refused.
        const std::size_t lus = static_cast<std::size_t>(std::clamp(n, 0, kMusiques));
        const std::size_t fin = at + 4 + lus * kTailleMusique;
        if (n < 0 || fin + kTailleMarqueur > iOctets.size())
            return false;
        for (std::size_t i = 0; i < lus; ++i) {
            const std::size_t r = at + 4 + i * kTailleMusique;
            const std::size_t index =
                static_cast<unsigned char>(iOctets[r]) | static_cast<std::size_t>(static_cast<unsigned char>(iOctets[r + 1])) << 8;
            if (index != i)
                return false;
        }
        return std::memcmp(iOctets.data() + fin, kMarqueur, kTailleMarqueur) == 0;
    }

    const std::vector<char>& iOctets;
    std::FILE* iFile = nullptr;
};

bool PasseChaines(std::FILE* f, long n)
{
    std::string s;
    for (long i = 0; i < n; ++i)
        if (!LoadStringA(s, f))
            return false;
    return true;
}

// What the blocks tell the blocks after them.
struct SCompte {
    long objets = 0;
    long persos = 0;
};

bool PasseTriggers(std::FILE* f, long& n)
{
    std::uint16_t nombre = 0;
    if (!LoadShort(nombre, f))
        return false;
    n = nombre;
    for (long i = 0; i < n; ++i) {
        // The constructor is given a local list handle, so the record is parsed by CTrigger's own
        // reader without entering liste_trigger.
        CTrigger* liste = nullptr;
        CTrigger lu(liste, "t_tmptrigger", {}, Vezaziz::C3DFrame::World(), 0, Vezaziz::C3DFrame::World());
        if (!lu.load(f))
            return false;
    }
    return PasseChaines(f, 4);
}

// A u16 count, then a name and a type per element.
bool PasseCreations(std::FILE* f, long& n)
{
    std::uint16_t nombre = 0;
    if (!LoadShort(nombre, f))
        return false;
    n = nombre;
    // Two strings per element: 3 objects make 6 strings.
    return PasseChaines(f, 2 * n);
}

// A u16 count, then records that only their owner reads, up to the marker.
bool PasseEtats(CLecteur& lecteur, long& n, long attendu)
{
    std::uint16_t nombre = 0;
    if (!LoadShort(nombre, lecteur.File()))
        return false;
    n = nombre;
    // A count of zero means the marker follows at once. Otherwise the creation block must have
    // announced elements, since LitEtats hands the records to the elements it built.
    return nombre == 0 || (attendu > 0 && lecteur.VaAuMarqueur());
}

// A name and whether the type is bound, per character then per object.
bool PasseDonnees(std::FILE* f, const SCompte& compte)
{
    std::string nom;
    std::uint8_t lie = 0;
    for (long i = 0; i < compte.persos + compte.objets; ++i)
        if (!LoadStringA(nom, f) || !LoadByte(lie, f))
            return false;
    return true;
}

// Has to consume the same fields as LitCameras; the values are dropped and only the camera count
// is kept.
bool PasseCameras(std::FILE* f, long& n)
{
    std::uint8_t courante = 0, numero = 0, zone = 0, octet = 0;
    std::uint16_t nombre = 0;
    std::uint32_t flags = 0;
    if (!LoadByte(courante, f) || !LoadShort(nombre, f))
        return false;
    n = nombre;
    Vezaziz::C3DFrame lu;
    for (long i = 0; i < n; ++i)
        if (!LoadByte(numero, f) || !LoadVar(flags, f) || !LoadC3DFrame(lu, f))
            return false;
    float retard = 0.0f;
    std::string suivie;
    std::int32_t zoneCourante = 0;
    return LoadByte(zone, f) && LoadFloat(retard, f) && LoadByte(octet, f) && LoadByte(octet, f) &&
           LoadStringA(suivie, f) && LoadVar(zoneCourante, f) && LoadByte(octet, f);
}

bool PasseEffets(CLecteur& lecteur, long& n)
{
    std::int32_t nombre = 0;
    if (!LoadVar(nombre, lecteur.File()) || nombre < 0)
        return false;
    n = nombre;
    return nombre == 0 || lecteur.VaAuMarqueurAvantMusiques();
}

bool PasseMusiques(std::FILE* f, long& jouees)
{
    std::int32_t n = 0;
    if (!LoadVar(n, f))
        return false;
    // Counts the records whose playing flag is set, not the records read: 59 records with 2
    // playing give 2.
    jouees = 0;
    for (std::int32_t i = 0; i < n && i < kMusiques; ++i) {
        std::uint16_t index = 0, volume = 0, channel = 0;
        std::uint8_t playing = 0, played = 0;
        if (!LoadShort(index, f) || !LoadShort(volume, f) || !LoadByte(playing, f) || !LoadByte(played, f) ||
            !LoadShort(channel, f))
            return false;
        jouees += playing ? 1 : 0;
    }
    return true;
}

} // namespace

const char* const kNomsBlocs[kNombreBlocs] = {
    "etat du jeu",     "triggers",         "creation des objets", "creation des persos", "etat des objets",
    "etat des persos", "pointeurs de tri", "donnees des entites", "liens",               "cameras",
    "dialogues",       "effets",           "musiques",            "bruitages"};

SDescriptionSauvegarde DecritSauvegarde(const std::vector<char>& octets)
{
    SDescriptionSauvegarde description;
    CLecteur lecteur(octets);
    std::FILE* f = lecteur.File();
    description.versionLue = f && LoadFloat(description.version, f);
    if (!description.BonneVersion())
        return description;
    SCompte compte;
    // The case numbers follow the file order and kNomsBlocs. Blocks without a count of their own
    // leave elements at -1.
    for (int numero = 1; numero <= kNombreBlocs; ++numero) {
        SBlocLu bloc;
        bloc.numero = numero;
        bloc.nom = kNomsBlocs[numero - 1];
        bloc.debut = lecteur.Position();
        std::uint16_t compteBruitages = 0;
        bool ok = false;
        switch (numero) {
        case 1: ok = InterfaceMoteur.verifie(f); break;
        case 2: ok = PasseTriggers(f, bloc.elements); break;
        case 3: ok = PasseCreations(f, compte.objets); bloc.elements = compte.objets; break;
        case 4: ok = PasseCreations(f, compte.persos); bloc.elements = compte.persos; break;
        case 5: ok = PasseEtats(lecteur, bloc.elements, compte.objets); break;
        case 6: ok = PasseEtats(lecteur, bloc.elements, compte.persos); break;
        case 7: ok = PasseChaines(f, 8); break;
        case 8: ok = PasseDonnees(f, compte); break;
        // The links carry no count, so with neither objects nor characters the block is taken as
        // empty and its marker must come at once.
        case 9: ok = compte.persos + compte.objets == 0 || lecteur.VaAuMarqueur(); break;
        case 10: ok = PasseCameras(f, bloc.elements); break;
        case 11: ok = CDialogue::PasseDialogue(f); break;
        case 12: ok = PasseEffets(lecteur, bloc.elements); break;
        case 13: ok = PasseMusiques(f, bloc.elements); break;
        case 14: ok = LoadShort(compteBruitages, f); break;
        }
        // The walk ends at the first bad block, since the start of the next is known only from the
        // end of this one. The failed block is reported by number and start, and is not added to
        // blocs.
        if (!ok || !LoadShunkTest(f)) {
            description.blocEnErreur = numero;
            description.positionErreur = bloc.debut;
            return description;
        }
        bloc.fin = lecteur.Position();
        description.blocs.push_back(bloc);
    }
    return description;
}
