// The dialogue block of the saved game. The texts are not saved: the state
// of every line, dialogue and event is written in tree order and applied
// onto the tree freshly read from the dialogue file. The tree's shape
// (counts of events, dialogues and lines) and the byte size of that state
// come first, so that a block saved over another dialogue file is stepped
// over whole and the dialogue state starts afresh.
#include <cstring>
#include <ostream>
#include <vector>

#include "engine/core/console.h"
#include "game/common/dialogue.h"
#include "game/common/dialogue_walk.h"
#include "game/common/saved_game_io.h"

namespace {

struct SForme {
    std::uint32_t evenements = 0;
    std::uint32_t dialogues = 0;
    std::uint32_t repliques = 0;
    std::uint32_t taille = 0;  // bytes of the tree's state
};

// A line's saved state: the speaker string, then commande, val, consult.
constexpr std::uint32_t kTailleLigneSansNom = 2 + 1 + 4 + 4 + 1;

SForme FormeDe(SMission* first)
{
    SForme forme;
    ChaqueEvenement(first, [&](SMission&, SEpisode&, SSequence&, SEvenement& v) {
        ++forme.evenements;
        forme.taille += 1;
        for (SDialogue* d = v.pDialogue.get(); d; d = d->pNextDialogue.get()) {
            ++forme.dialogues;
            forme.taille += 2;
            for (SReplique* r = d->pReplique.get(); r; r = r->pNextReplique.get()) {
                ++forme.repliques;
                forme.taille += kTailleLigneSansNom + static_cast<std::uint32_t>(std::strlen(r->pPrefixePerso.get()));
            }
        }
    });
    return forme;
}

// Reads the tree's state as the tree's shape lays it out; false when the
// bytes do not follow that shape. With a dialogue to apply it to, each
// value read goes into the tree: a first pass without one checks the
// bytes, so that a damaged state changes nothing.
bool ParcoursEtatArbre(SMission* first, std::FILE* file, CDialogue* applique)
{
    bool ok = true;
    std::string prefixe;
    ChaqueEvenement(first, [&](SMission&, SEpisode&, SSequence&, SEvenement& v) {
        for (SDialogue* d = v.pDialogue.get(); ok && d; d = d->pNextDialogue.get()) {
            for (SReplique* r = d->pReplique.get(); ok && r; r = r->pNextReplique.get()) {
                std::int32_t commande = 0, val = 0;
                std::uint8_t consult = 0;
                ok = LoadStringA(prefixe, file) && LoadVar(commande, file) && LoadVar(val, file) &&
                     LoadByte(consult, file);
                if (!ok || !applique)
                    continue;
                // Most speakers are those of the file: only a changed one is replaced.
                if (prefixe != r->pPrefixePerso.get()) {
                    auto copie = std::make_unique<char[]>(prefixe.size() + 1);
                    std::memcpy(copie.get(), prefixe.c_str(), prefixe.size() + 1);
                    if (applique->repique_en_cour.second == r->pPrefixePerso.get())
                        applique->repique_en_cour.second = copie.get();
                    r->pPrefixePerso = std::move(copie);
                }
                r->commande = commande;
                r->val = val;
                r->consult = consult;
            }
            std::uint8_t numRepliqueCour = 1, repeatDialogue = 0;
            ok = ok && LoadByte(numRepliqueCour, file) && LoadByte(repeatDialogue, file);
            if (ok && applique) {
                d->numRepliqueCour = numRepliqueCour;
                d->repeatDialogue = repeatDialogue;
            }
        }
        std::uint8_t numDialogueCour = 1;
        ok = ok && LoadByte(numDialogueCour, file);
        if (ok && applique)
            v.numDialogueCour = numDialogueCour;
    });
    return ok;
}

// The tree's state is read whole before it is parsed. It is read in steps,
// so that a damaged size meets the end of the file before much memory.
bool LitOctets(std::FILE* file, std::uint32_t taille, std::vector<char>& bytes)
{
    constexpr std::size_t kPas = 64 * 1024;
    bytes.clear();
    while (bytes.size() < taille) {
        const std::size_t n = std::min<std::size_t>(kPas, taille - bytes.size());
        const std::size_t at = bytes.size();
        bytes.resize(at + n);
        if (std::fread(bytes.data() + at, 1, n, file) != n)
            return false;
    }
    return true;
}

// A u16 flag: 0 or 1.
bool LitDrapeau(std::FILE* file, bool& set)
{
    std::uint16_t flag = 0;
    if (!LoadShort(flag, file) || flag > 1)
        return false;
    set = flag == 1;
    return true;
}

bool LitNumeros(std::FILE* file, std::uint8_t* numbers, int count)
{
    for (int i = 0; i < count; ++i)
        if (!LoadByte(numbers[i], file))
            return false;
    return true;
}

// What follows the tree's state, read apart.
struct SEtatCourant {
    bool aMission = false;
    std::uint8_t mission = 0;
    bool aDialogue = false;
    std::uint8_t dialogue[5] = {};
    bool aReplique = false;
    std::uint8_t replique[6] = {};
    std::int32_t sizeReplique = 0;
    double timeReplique = 0.0;
    std::vector<SNumDialogue> sujets;
    std::uint16_t volumeVoix = 0;
    std::string listener;
    std::uint8_t bloquant = 0, quit_after = 0, etat = 0;
    std::uint32_t Num_sujet_select = 0;
    std::int32_t lance_sujet = 0;
    std::uint8_t Clic_sujet = 0, reorient = 0;
};

bool LitEtatCourant(std::FILE* file, SEtatCourant& c)
{
    std::uint16_t nombre = 0;
    bool ok = LitDrapeau(file, c.aMission) && (!c.aMission || LoadByte(c.mission, file)) &&
              LitDrapeau(file, c.aDialogue) && (!c.aDialogue || LitNumeros(file, c.dialogue, 5)) &&
              LitDrapeau(file, c.aReplique) && (!c.aReplique || LitNumeros(file, c.replique, 6)) &&
              LoadVar(c.sizeReplique, file) && LoadDouble(c.timeReplique, file) && LoadShort(nombre, file);
    for (std::uint16_t i = 0; ok && i < nombre; ++i) {
        std::uint8_t n[5];
        ok = LitNumeros(file, n, 5);
        c.sujets.push_back({n[0], n[1], n[2], n[3], n[4]});
    }
    return ok && LoadShort(c.volumeVoix, file) && LoadStringA(c.listener, file) && LoadByte(c.bloquant, file) &&
           LoadByte(c.quit_after, file) && LoadByte(c.etat, file) && LoadVar(c.Num_sujet_select, file) &&
           LoadVar(c.lance_sujet, file) && LoadByte(c.Clic_sujet, file) && LoadByte(c.reorient, file);
}

bool EcritNumeros(std::FILE* file, std::initializer_list<std::uint8_t> numbers)
{
    for (std::uint8_t n : numbers)
        if (!SaveByte(n, file))
            return false;
    return true;
}

// The address of the dialogue that holds the node (its numbers), found by
// walking the tree; false when the tree does not hold it.
bool AdresseDe(SMission* first, const SDialogue* cible, std::uint8_t (&n)[5])
{
    bool found = false;
    ChaqueEvenement(first, [&](SMission& m, SEpisode& e, SSequence& s, SEvenement& v) {
        for (SDialogue* d = v.pDialogue.get(); !found && d; d = d->pNextDialogue.get())
            if (d == cible) {
                found = true;
                n[0] = m.numMission, n[1] = e.numEpisode, n[2] = s.numSequence, n[3] = v.numEvenement;
                n[4] = d->numDialogue;
            }
    });
    return found;
}

SDialogue* DialogueDe(SMission* first, const SReplique* cible)
{
    SDialogue* found = nullptr;
    ChaqueEvenement(first, [&](SMission&, SEpisode&, SSequence&, SEvenement& v) {
        for (SDialogue* d = v.pDialogue.get(); !found && d; d = d->pNextDialogue.get())
            for (SReplique* r = d->pReplique.get(); r; r = r->pNextReplique.get())
                if (r == cible)
                    found = d;
    });
    return found;
}

} // namespace

bool CDialogue::SaveDialogue(std::FILE* file)
{
    const SForme forme = FormeDe(pMission.get());
    bool ok = SaveVar(forme.evenements, file) && SaveVar(forme.dialogues, file) && SaveVar(forme.repliques, file) &&
              SaveVar(forme.taille, file);
    ChaqueEvenement(pMission.get(), [&](SMission&, SEpisode&, SSequence&, SEvenement& v) {
        for (SDialogue* d = v.pDialogue.get(); ok && d; d = d->pNextDialogue.get()) {
            for (SReplique* r = d->pReplique.get(); ok && r; r = r->pNextReplique.get())
                ok = SaveString(r->pPrefixePerso.get(), file) && SaveVar(r->commande, file) &&
                     SaveVar(r->val, file) && SaveByte(r->consult, file);
            ok = ok && SaveByte(d->numRepliqueCour, file) && SaveByte(d->repeatDialogue, file);
        }
        ok = ok && SaveByte(v.numDialogueCour, file);
    });

    ok = ok && SaveShort(pMission ? 1 : 0, file) && (!pMission || SaveByte(pMission->numMission, file));
    std::uint8_t n[5] = {};
    const bool aDialogue = pDialogueCour && AdresseDe(pMission.get(), pDialogueCour, n);
    ok = ok && SaveShort(aDialogue ? 1 : 0, file) &&
         (!aDialogue || EcritNumeros(file, {n[0], n[1], n[2], n[3], n[4]}));
    const bool aReplique = pRepliqueCour && AdresseDe(pMission.get(), DialogueDe(pMission.get(), pRepliqueCour), n);
    ok = ok && SaveShort(aReplique ? 1 : 0, file) &&
         (!aReplique || EcritNumeros(file, {n[0], n[1], n[2], n[3], n[4], pRepliqueCour->numReplique}));
    ok = ok && SaveVar(sizeReplique, file) && SaveDouble(timeReplique, file) && liste_sujet.size() <= 0xFFFF &&
         SaveShort(static_cast<std::uint16_t>(liste_sujet.size()), file);
    for (const SNumDialogue& s : liste_sujet)
        ok = ok && EcritNumeros(file, {s.mission, s.episode, s.sequence, s.evenement, s.dialogue});
    return ok && SaveShort(static_cast<std::uint16_t>(volumeVoix), file) && SaveString(dialogueListener, file) &&
           SaveByte(bloquant, file) && SaveByte(quit_after, file) && SaveByte(etat, file) &&
           SaveVar(Num_sujet_select, file) && SaveVar(lance_sujet, file) && SaveByte(Clic_sujet, file) &&
           SaveByte(reorient, file);
}

namespace {

// The whole block, read apart: the shape written, the tree's state as bytes
// and what follows it.
bool LitBloc(std::FILE* file, SForme& lue, std::vector<char>& octets, SEtatCourant& courant)
{
    return LoadVar(lue.evenements, file) && LoadVar(lue.dialogues, file) && LoadVar(lue.repliques, file) &&
           LoadVar(lue.taille, file) && LitOctets(file, lue.taille, octets) && LitEtatCourant(file, courant);
}

} // namespace

bool CDialogue::PasseDialogue(std::FILE* file)
{
    SForme lue;
    std::vector<char> octets;
    SEtatCourant courant;
    return LitBloc(file, lue, octets, courant);
}

bool CDialogue::LoadDialogue(std::FILE* file)
{
    SForme lue;
    std::vector<char> octets;
    SEtatCourant courant;
    if (!LitBloc(file, lue, octets, courant))
        return false;

    const SForme forme = FormeDe(pMission.get());
    bool memeForme = lue.evenements == forme.evenements && lue.dialogues == forme.dialogues &&
                     lue.repliques == forme.repliques;
    std::FILE* arbre = memeForme && !octets.empty() ? fmemopen(octets.data(), octets.size(), "rb") : nullptr;
    if (arbre) {
        memeForme = ParcoursEtatArbre(pMission.get(), arbre, nullptr) &&
                    std::ftell(arbre) == static_cast<long>(octets.size());
        if (memeForme) {
            std::rewind(arbre);
            ParcoursEtatArbre(pMission.get(), arbre, this);
        }
        std::fclose(arbre);
    } else if (memeForme) {
        memeForme = forme.evenements == 0 && octets.empty();
    }

    volumeVoix = static_cast<std::int16_t>(courant.volumeVoix);
    dialogueListener = courant.listener;
    if (!memeForme) {
        Vezaziz::console << " Dialogues : la sauvegarde vient d'un autre fichier de dialogue, les dialogues "
                            "repartent de z\xe9ro "
                         << std::endl;
        pDialogueCour = nullptr;
        pRepliqueCour = nullptr;
        repique_en_cour = {nullptr, nullptr};
        sizeReplique = 0;
        timeReplique = 0.0;
        liste_sujet.clear();
        bloquant = 1, quit_after = 0, etat = 1, Num_sujet_select = 0, lance_sujet = 0, Clic_sujet = 0, reorient = 1;
        return true;
    }

    if (courant.aMission && pMission && pMission->numMission != courant.mission) {
        // The first mission bearing the number leads the list.
        for (std::unique_ptr<SMission>* slot = &pMission->pNextMission; *slot; slot = &(*slot)->pNextMission)
            if ((*slot)->numMission == courant.mission) {
                std::unique_ptr<SMission> found = std::move(*slot);
                *slot = std::move(found->pNextMission);
                found->pNextMission = std::move(pMission);
                pMission = std::move(found);
                break;
            }
    }
    if (courant.aDialogue) {
        const std::uint8_t* n = courant.dialogue;
        pDialogueCour = Dialogue(n[0], n[1], n[2], n[3], n[4]);
    }
    if (courant.aReplique) {
        const std::uint8_t* n = courant.replique;
        pRepliqueCour = Replique(n[0], n[1], n[2], n[3], n[4], n[5]);
    }
    repique_en_cour = pRepliqueCour ? std::pair<const char*, const char*>(pRepliqueCour->pReplique.get(),
                                                                           pRepliqueCour->pPrefixePerso.get())
                                    : std::pair<const char*, const char*>(nullptr, nullptr);
    sizeReplique = courant.sizeReplique;
    timeReplique = courant.timeReplique;
    liste_sujet = std::move(courant.sujets);
    bloquant = courant.bloquant;
    quit_after = courant.quit_after;
    etat = courant.etat;
    Num_sujet_select = courant.Num_sujet_select;
    lance_sujet = courant.lance_sujet;
    Clic_sujet = courant.Clic_sujet;
    reorient = courant.reorient;
    return true;
}
