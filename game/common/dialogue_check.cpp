// The dialogue check report "Check_Dialogue.txt", for the writers of the
// story: the subjects, the longest subject and line, the dialogues whose
// numbering does not start at 1 (or 0 for a subject), and the spoken lines
// without a voice file.
#include "game/common/archives.h"
#include "game/common/dialogue.h"
#include "game/common/dialogue_walk.h"
#include "game/common/log.h"
#include "game/common/plain_name.h"
#include "game/common/shell_globals.h"
#include "media/bigfile/bf_stream.h"

namespace {

// Frames a title with an empty line on each side. The title goes in as a "%s" argument, so a
// percent sign in it would print as it is.
void Titre(const char* title)
{
    LogDial("%s", "");
    LogDial("%s", title);
    LogDial("%s", "");
}

// The general voice of a line (without decor suffix) opens in the voice
// archive.
bool VoixExiste(int m, int e, int s, int v, int d, int r)
{
    // The language name becomes a folder in the voice path. When it is not a plain name no file is
    // tried, and each spoken line then lands in the error list.
    if (!IsPlainName(voicesLanguage))
        return false;
    bfifstream file(&bfVoix, NomFichierVoix(m, e, s, v, d, r, "").c_str(), std::ios::in | std::ios::binary);
    return file.is_open();
}

} // namespace

void CDialogue::CheckDialogue()
{
    LogDialClear();
    Titre("---> Liste des sujets : ");
    ChaqueEvenement(pMission.get(), [](SMission&, SEpisode&, SSequence&, SEvenement& v) {
        for (SDialogue* d = v.pDialogue.get(); d; d = d->pNextDialogue.get())
            for (SReplique* r = d->pReplique.get(); r; r = r->pNextReplique.get())
                if (r->numReplique == 0)
                    LogDial("%s", r->pReplique.get());
    });
    Titre("---> Fin de la liste des sujets  ");

    LogDial("%s", "");
    LogDial("%s", "---> Voici le sujets le plus long : ");
    LogDial("%s", GetMaxTextSujet().c_str());
    LogDial("%s", "");
    LogDial("%s", "");
    LogDial("%s", "---> Voici la r\xe9plique la plus longue : ");
    LogDial("%s", GetMaxTextReplique().c_str());
    LogDial("%s", "");

    Titre("---> Liste des erreurs : ");
    int erreurs = 0;
    ChaqueEvenement(pMission.get(), [&](SMission& m, SEpisode& e, SSequence& s, SEvenement& v) {
        for (SDialogue* d = v.pDialogue.get(); d; d = d->pNextDialogue.get()) {
            const int adresse[5] = {m.numMission, e.numEpisode, s.numSequence, v.numEvenement, d->numDialogue};
            const SReplique* first = d->pReplique.get();
            if (first->numReplique != 0 && first->numReplique != 1) {
                // The literal is cut after \xe9 where the next letter is c or e: those are hex
                // digits, and joined up they would be read as part of the escape.
                LogDial("Erreur nomenclature: mission %d ,\xe9pisode %d ,s\xe9quence %d ,\xe9v\xe9nement %d ,dialogue "
                        "%d ,r\xe9plique %d ,pour %s   \tla replique : %s   ,n'est pas corr\xe9"
                        "ctement ind\xe9x\xe9"
                        "e , elle ne commence pas \xe0 1 (ou 0 dans le cas d'un sujets ) !",
                        adresse[0], adresse[1], adresse[2], adresse[3], adresse[4], first->numReplique,
                        first->pPrefixePerso.get(), first->pReplique.get());
                ++erreurs;
            }
            for (const SReplique* r = first; r; r = r->pNextReplique.get()) {
                if (r->numReplique == 0 ||
                    VoixExiste(adresse[0], adresse[1], adresse[2], adresse[3], adresse[4], r->numReplique))
                    continue;
                LogDial("Erreur fichier voix: mission %d ,\xe9pisode %d ,s\xe9quence %d ,\xe9v\xe9nement %d ,dialogue "
                        "%d ,r\xe9plique %d ,pour %s\t\tla replique : %s   , n'a pas de fichier voix !",
                        adresse[0], adresse[1], adresse[2], adresse[3], adresse[4], r->numReplique,
                        r->pPrefixePerso.get(), r->pReplique.get());
                ++erreurs;
            }
        }
    });
    LogDial("%s", "");
    LogDial("\t%d erreurs...", erreurs);
    LogDial("%s", "");
    LogDial("%s", "---> Fin de la liste des erreurs  ");
    LogDial("%s", "");
}
