/*
 * Turns the fields of a definition into a table with one image number per frame, then plays it
 * back. The constructors bind the target first and read the fields after; a definition that cannot
 * be played leaves its reason in invalide and gets no table, so Invalide has to be asked before
 * DoFrame. DoFrame finds the current frame, looks its image up in FrameImage and leaves it in
 * iCurrentImage, from which getOffset computes the place in the atlas.
 */
#include "game/entities/effects_mapping.h"

#include <string>

#include "engine/core/console.h"
#include "game/entities/effects_fields.h"
#include "platform/host/random.h"

CMappingAnim::CMappingAnim(const std::vector<Champ>& champs, CObjet* objet)
{
    SetObjet(objet);
    Remplit_champs(champs);
}

CMappingAnim::CMappingAnim(const std::vector<Champ>& champs, CPerso* perso)
{
    SetPerso(perso);
    Remplit_champs(champs);
}

CMappingAnim::~CMappingAnim()
{
    if (Actif) {
        CEffetsspeciaux::Stop();
        iCurrentImage = 0;
    }
}

void CMappingAnim::Refuse(const std::string& raison)
{
    // The first reason is the one kept: a text given to NumberOfTextures is refused as not
    // numeric, and the range error that its count of 0 then causes adds nothing.
    if (invalide.empty())
        invalide = raison;
}

// Reads the fields in script order, checks them as a whole, and builds the frame table only when
// nothing was refused. Some fields depend on an earlier one: the count of textures must come
// before Duree and a random Start, the count of sequences before their bounds. A field that comes
// too early is logged and skipped.
void CMappingAnim::Remplit_champs(const std::vector<Champ>& champs)
{
    int sizeX = 0, sizeY = 0, sizeTextureX = 0, sizeTextureY = 0;
    bool images = false, sequences = false;
    unsigned first = 0;
    for (const Champ& champ : champs) {
        int n = 0;
        int valeur = 0;
        const bool nombre = NombreChamp(champ, 0, valeur);
        const auto numerique = [&](int& into) {
            if (nombre)
                into = valeur;
            else
                Refuse("valeur num\xe9rique attendue pour " + champ.Nom_Champ);
        };
        if (NomChampEst(champ, "NumberOfTextures")) {
            int count = 0;
            numerique(count);
            if (count < 1 || static_cast<unsigned>(count) > kImagesMax) {
                Refuse("NumberOfTextures hors limites");
                continue;
            }
            iImageNumber = static_cast<unsigned>(count);
            iDureeImage.assign(iImageNumber, 0);
            images = true;
        } else if (NomChampEst(champ, "SizeX")) {
            numerique(sizeX);
        } else if (NomChampEst(champ, "SizeY")) {
            numerique(sizeY);
        } else if (NomChampEst(champ, "SizeTextureX")) {
            numerique(sizeTextureX);
        } else if (NomChampEst(champ, "SizeTextureY")) {
            numerique(sizeTextureY);
        } else if (NomChampEst(champ, "NumberOfSequences")) {
            int count = 0;
            numerique(count);
            if (count < 0 || static_cast<unsigned>(count) > kSequencesMax) {
                Refuse("NumberOfSequences hors limites");
                continue;
            }
            iSequenceNumber = static_cast<unsigned>(count);
            iSequenceBegin.assign(iSequenceNumber, 0);
            iSequenceEnd.assign(iSequenceNumber, 0);
            sequences = true;
        } else if (NomChampEst(champ, "Duree")) {
            if (!images) {
                Vezaziz::console << "CMappingAnim() : Nombre d'images non sp\xe9" "cifi\xe9!!!" << std::endl;
                continue;
            }
            int duree = 0;
            numerique(duree);
            if (duree < 1 || static_cast<unsigned>(duree) > kDureeMax) {
                Refuse("Duree hors limites");
                continue;
            }
            duree_totale = static_cast<unsigned>(duree);
        } else if (NomChampCommence(champ, "SequenceBegin", n) || NomChampCommence(champ, "SequenceEnd", n)) {
            if (!sequences) {
                Vezaziz::console << "CMappingAnim() : Nombre de s\xe9quences non sp\xe9" "cifi\xe9!!!" << std::endl;
                continue;
            }
            if (static_cast<unsigned>(n) >= iSequenceNumber) {
                Refuse("num\xe9ro de s\xe9quence hors limites: " + champ.Nom_Champ);
                continue;
            }
            int image = 0;
            numerique(image);
            // Asked a second time only to know which keyword matched: a mismatch leaves n as it
            // was, so the index of a SequenceEnd survives.
            const bool begin = NomChampCommence(champ, "SequenceBegin", n);
            (begin ? iSequenceBegin : iSequenceEnd)[static_cast<unsigned>(n)] = static_cast<unsigned>(image);
        } else if (NomChampEst(champ, "RandomAnim")) {
            RandomAnim = champ.texte && champ.chaine_champ == "true";
        } else if (NomChampEst(champ, "Start")) {
            if (champ.texte && host::EqualsNoCase(champ.chaine_champ, "Random")) {
                if (!images) {
                    Vezaziz::console << "CMappingAnim() : Nombre d'images non sp\xe9" "cifi\xe9!!!" << std::endl;
                    continue;
                }
                // The modulo has a divisor of at least 1, since images is set only after the count
                // has passed its range check.
                first = static_cast<unsigned>(host::Rand()) % iImageNumber;
            } else {
                int start = 0;
                numerique(start);
                first = static_cast<unsigned>(start);
            }
        } else {
            Vezaziz::console << "CMappingAnim() : Nom de champ inconnu!! " << champ.Nom_Champ << std::endl;
        }
    }

    if (iImageNumber == 0)
        Refuse("NumberOfTextures manquant");
    if (duree_totale == 0)
        Refuse("Duree manquante");
    if (sizeX < 1 || sizeY < 1 || sizeTextureX < 1 || sizeTextureY < 1)
        Refuse("SizeX, SizeY, SizeTextureX et SizeTextureY doivent \xeatre positifs");
    else if (sizeX < sizeTextureX)
        Refuse("SizeTextureX plus grand que SizeX");
    // DoFrame reads the end of the current sequence and draws the next with a modulo by their
    // number, so there must be at least one.
    if (RandomAnim && iSequenceNumber == 0)
        Refuse("RandomAnim sans s\xe9quence");
    if (!invalide.empty())
        return;

    currentFrame = 0;
    iCurrentImage = first;
    nbImageX = static_cast<unsigned>(sizeX / sizeTextureX);
    nbImageY = static_cast<unsigned>(sizeY / sizeTextureY);
    iScale = Vezaziz::CT2DVector<float>(static_cast<float>(sizeTextureX) / static_cast<float>(sizeX),
                                        static_cast<float>(sizeTextureY) / static_cast<float>(sizeY));

    // The remainder of the division is spread: an image gets one frame
    // more each time the accumulated remainders reach a whole frame.
    const unsigned base = duree_totale / iImageNumber;
    // With 10 frames for 4 images, base is 2 and the remainder 2: the accumulated remainder
    // reaches 2, 4, 2, 4 and the images get 2, 3, 2, 3 frames, exactly 10 in all. With fewer
    // frames than images, base is 0 and some images get none.
    const unsigned reste = duree_totale % iImageNumber;
    unsigned cumul = 0;
    for (unsigned j = 0; j < iImageNumber; ++j) {
        cumul += reste;
        iDureeImage[j] = base;
        if (cumul >= iImageNumber) {
            ++iDureeImage[j];
            cumul -= iImageNumber;
        }
    }
    FrameImage.clear();
    FrameImage.reserve(duree_totale);
    // The shares go by position in the cycle, not by image: with first at 2 of 4 images, the order
    // is 2, 3, 0, 1.
    for (unsigned j = 0; j < iImageNumber; ++j)
        FrameImage.insert(FrameImage.end(), iDureeImage[j], (j + first) % iImageNumber);
}

void CMappingAnim::DoFrame(CMeshElement*)
{
    // An effect that is not running starts again from frame 0. LastFrame must go back too, or the
    // end-of-cycle test below could stop an object's effect at once.
    if (!Actif) {
        currentTime = 0.0;
        currentFrame = LastFrame = 0;
        iCurrentImage = 0;
        Start();
    }
    if (cible == effet_perso) {
        PasDeTemps();
        currentFrame = static_cast<int>(static_cast<unsigned>(FrameEffet()) % duree_totale);
    } else {
        if (!TempsObjet(currentFrame)) {
            PasDeTemps();
            currentFrame = static_cast<int>(static_cast<unsigned>(FrameEffet()) % duree_totale);
        }
        // On an object, a frame lower than the last one means that the cycle has begun again: with
        // 10 frames, 9 followed by 11 % 10 = 1 stops the effect. An equal frame lets it go on.
        if (currentFrame < LastFrame) {
            Stop();
            return;
        }
    }
    LastFrame = currentFrame;
    iCurrentImage = FrameImage[static_cast<unsigned>(currentFrame) % duree_totale];
    if (RandomAnim && iCurrentImage == iSequenceEnd[iCurrentSequence]) {
        iCurrentSequence = static_cast<unsigned>(host::Rand()) % iSequenceNumber;
        iCurrentImage = iSequenceBegin[iCurrentSequence];
    }
}

// Image 5 of an atlas 4 images wide, with a scale of 0.25 both ways, is in column 1 and row 1:
// offset (0.25, 0.25). nbImageX is 0 when the definition was refused.
Vezaziz::CT2DVector<float> CMappingAnim::getOffset() const
{
    if (nbImageX == 0)
        return {0.0f, 0.0f};
    return {static_cast<float>(iCurrentImage % nbImageX) * iScale.iC[0],
            static_cast<float>(iCurrentImage / nbImageX) * iScale.iC[1]};
}

Vezaziz::CT2DVector<float> CMappingAnim::getScale() const
{
    return cible == effet_objet ? Vezaziz::CT2DVector<float>(1.0f, 1.0f) : iScale;
}

void CMappingAnim::Stop()
{
    CEffetsspeciaux::Stop();
    iCurrentImage = 0;
}

// The pointer is borrowed: it is good only as long as a shared pointer still holds the effect.
const CEffetsspeciaux* MappingActif(const INFO_ELEMENTS* first, const INFO_ELEMENTS* last)
{
    for (; first != last; ++first)
        for (const Effet& effet : first->effets)
            if (effet.type == mapping && effet.effet->IsActif())
                return effet.effet.get();
    return nullptr;
}
