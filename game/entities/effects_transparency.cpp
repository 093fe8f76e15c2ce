/*
 * Turns the fields of a definition into key colours and key frames, then computes one colour per
 * call from them. Construction parses and checks the fields; a definition that cannot be played is
 * still built, but Invalide() then gives a reason, and DoFrame must not run on it because it
 * indexes and divides by the keys unchecked. DoFrame leaves its result in currentTransparency
 * until the cycle ends in Stop. TransparenceMontree picks, among the effects of several records,
 * the one whose colour and blending code are to be shown.
 */
#include "game/entities/effects_transparency.h"

#include <algorithm>
#include <cmath>

#include "engine/core/console.h"
#include "game/entities/effects_fields.h"

using Vezaziz::CT4DVector;

CTransparency::CTransparency(const std::vector<Champ>& champs, CObjet* objet)
{
    SetObjet(objet);
    Remplit_champs(champs);
}

CTransparency::CTransparency(const std::vector<Champ>& champs, CPerso* perso)
{
    SetPerso(perso);
    Remplit_champs(champs);
}

void CTransparency::Refuse(const std::string& raison)
{
    // The first reason is kept, since later checks often fail as a consequence: a bad Degree field
    // does not advance cles, so the count check at the end of Remplit_champs fails too, but the
    // message still points at the field.
    if (invalide.empty())
        invalide = raison;
}

void CTransparency::Remplit_champs(const std::vector<Champ>& champs)
{
    int cles = 0;  // keys written so far
    bool nbKeys = false;
    for (const Champ& champ : champs) {
        int n = 0;
        if (NomChampEst(champ, "Type")) {
            if (!champ.texte)
                continue;
            static const std::pair<const char*, type_transparence> kTypes[] = {
                {"additive", additive},
                {"additive_variable", additiveVar},
                {"variable", variable},
                {"substractive", substractive},
                {"substractive_variable", substractiveVar},
            };
            // An unknown type name matches nothing and leaves type as it was, aucune unless an
            // earlier Type field set it.
            for (const auto& [nom, valeur] : kTypes)
                if (host::EqualsNoCase(champ.chaine_champ, nom))
                    type = valeur;
        } else if (NomChampEst(champ, "VariationType")) {
            if (champ.texte && host::EqualsNoCase(champ.chaine_champ, "SINUS"))
                t_variation = sinusoid;
            else if (champ.texte && host::EqualsNoCase(champ.chaine_champ, "LINEAR"))
                t_variation = linear;
        } else if (NomChampEst(champ, "NbKeys")) {
            // The range is checked before the arrays are sized by it. A repeated NbKeys starts
            // over: both arrays are refilled and the keys read before it are lost.
            if (!NombreChamp(champ, 0, n) || n < 1 || n > kClesMax) {
                Refuse("NbKeys hors limites");
                continue;
            }
            nb_keys = n;
            degreeRGB.assign(static_cast<std::size_t>(nb_keys), CT4DVector<float>());
            frame_key.assign(static_cast<std::size_t>(nb_keys), 0);
            cles = 0;
            nbKeys = true;
        } else if (NomChampCommence(champ, "Degree", n)) {
            // Keys fill the arrays in script order, so NbKeys must come before the first Degree
            // field. Without it, or with more keys than announced, the field is skipped with a
            // console message and the definition is not refused for that.
            if (!nbKeys || cles >= nb_keys) {
                Vezaziz::console << "CTransparency::Remplit_champs() : nombre de cl\xe9s d'anim invalide !!!"
                                 << std::endl;
                continue;
            }
            float c[3];
            if (!CouleurChamp(champ, c)) {
                Refuse("trois valeurs attendues pour " + champ.Nom_Champ);
                continue;
            }
            // The number that NomChampCommence put in n is the frame of the key; cles is only its
            // place in the arrays.
            frame_key[static_cast<std::size_t>(cles)] = n;
            degreeRGB[static_cast<std::size_t>(cles)] = CT4DVector<float>(c[0], c[1], c[2], 0.0f);
            ++cles;
        } else if (NomChampEst(champ, "Variation")) {
            float c[3];
            if (!CouleurChamp(champ, c)) {
                Refuse("trois valeurs attendues pour Variation");
                continue;
            }
            variation = CT4DVector<float>(c[0], c[1], c[2], 0.0f);
        } else if (NomChampEst(champ, "Speed")) {
            NombreChamp(champ, 0, speed);
        } else {
            Vezaziz::console << "CTransparency() : Mot inconnu ! " << champ.Nom_Champ << std::endl;
        }
    }

    // These checks are what DoFrame relies on. Linear mode reads the key after the current one,
    // hence two keys at least; frames that strictly increase keep the divisor fb - fa above zero;
    // a last key after frame 0 keeps the modulo by frame_key.back() valid.
    if (nb_keys == 0)
        Refuse("NbKeys manquant");
    else if (cles < nb_keys)
        Refuse("il manque des cl\xe9s Degree");
    else if (t_variation == linear && nb_keys < 2)
        Refuse("il faut deux cl\xe9s au moins en mode LINEAR");
    for (std::size_t i = 1; i < frame_key.size(); ++i)
        if (frame_key[i] <= frame_key[i - 1])
            Refuse("les cl\xe9s doivent aller par images croissantes");
    if (!frame_key.empty() && frame_key.back() <= 0)
        Refuse("la derni\xe8re cl\xe9 doit venir apr\xe8s l'image 0");
}

void CTransparency::DoFrame(CMeshElement* element)
{
    CT4DVector<float> couleur;
    // The first call after an inactive period starts the effect and resets LastFrame, otherwise
    // the frame reached in the previous cycle would end the new one at once.
    if (!Actif) {
        Start();
        LastFrame = 0;
        couleur = degreeRGB[0];
    }
    currentSubElement = element;

    int frame = 0;
    // When TempsObjet gives no frame, the effect's own count is used, wrapped to the length of the
    // cycle.
    if (!TempsObjet(frame)) {
        PasDeTemps();
        frame = FrameEffet() % frame_key.back();
    }
    // A frame that goes backwards means the cycle is over. With a last key at 30, the effect's own
    // count gives 29 and then 30 % 30 = 0, which is below LastFrame and stops the effect. A frame
    // from TempsObjet is not wrapped and ends at the test against the last key instead.
    if (frame < LastFrame) {
        Stop();
        return;
    }
    LastFrame = frame;
    if (frame >= frame_key.back()) {
        Stop();
        return;
    }
    // Finds the last key at or before the frame. With keys at 0, 10 and 30, frame 12 gives i = 1.
    // As frame is below the last key here, i stops at the last but one at most, so i + 1 is a
    // valid index in linear mode.
    std::size_t i = 0;
    while (i + 1 < frame_key.size() && frame_key[i + 1] <= frame)
        ++i;

    const float f = static_cast<float>(frame);
    if (t_variation == sinusoid) {
        for (int c = 0; c < 3; ++c) {
            // The variation serves both as amplitude and as divisor of the time, so zero needs its
            // own case. With a first key of 0.5 and a variation of 0.5, frame 1 gives 0.5 * sin(2)
            // + 0.5, about 0.95.
            const float v = variation.iC[c];
            // A channel without amplitude stays on the first key.
            couleur.iC[c] = v == 0.0f ? degreeRGB[0].iC[c] : v * std::sin(f / v) + degreeRGB[0].iC[c];
        }
    } else {
        const CT4DVector<float>& a = degreeRGB[i];
        const CT4DVector<float>& b = degreeRGB[i + 1];
        const float fa = static_cast<float>(frame_key[i]);
        const float fb = static_cast<float>(frame_key[i + 1]);
        // Between a key at frame 0 with 0.2 and one at frame 20 with 0.6, frame 5 gives 0.2 + 0.4
        // * 0.25 = 0.3.
        couleur = a + (b - a) * ((f - fa) / (fb - fa));
    }
    // The sine can leave the range 0 to 1, so each channel is clamped before the mean is taken;
    // the opacity then stays in range too. Channels 0.3, 0.6 and 0.9 give an opacity of 0.6.
    for (int c = 0; c < 3; ++c)
        couleur.iC[c] = std::clamp(couleur.iC[c], 0.0f, 1.0f);
    currentTransparency = CT4DVector<float>(couleur.iC[0], couleur.iC[1], couleur.iC[2],
                                            (couleur.iC[0] + couleur.iC[1] + couleur.iC[2]) * 0.33333334f);
}

void CTransparency::Stop()
{
    // Only an effect on a character resets its colour and materials. On an object the last
    // computed colour stays, and TransparenceMontree can still return the finished effect that
    // holds it. The element is null when Stop comes before any DoFrame.
    if (cible == effet_perso) {
        currentTransparency = CT4DVector<float>(1.0f, 1.0f, 1.0f, 0.0f);
        if (currentSubElement != nullptr && currentSubElement->Pointer() != nullptr) {
            // The type's own materials: the renderer sets them for each
            // part it draws, and this gives them back their neutral state.
            for (const CTypeMaterial* m : currentSubElement->Pointer()->iMaterials) {
                auto* material = const_cast<CTypeMaterial*>(m);
                material->iFlag = 0;
                material->iDiffuse.iC[3] = 1.0f;
                material->iAlphaRef = 127;
            }
        }
    }
    CEffetsspeciaux::Stop();
}

unsigned CTransparency::GetTransparencyType() const
{
    // The three variable kinds share the bit 0x2000000; the additive and substractive ones combine
    // it with the code of their fixed kind, 2 or 4. A definition without a type gives 0.
    switch (type) {
    case additive:
        return 2;
    case additiveVar:
        return 0x2000002;
    case variable:
        return 0x2000000;
    case substractive:
        return 4;
    case substractiveVar:
        return 0x2000004;
    default:
        return 0;
    }
}

const CTransparency* TransparenceMontree(const INFO_ELEMENTS* first, const INFO_ELEMENTS* last)
{
    // A running effect returns at once, while each finished one replaces the one before: with two
    // finished and none running, the second is returned. The records keep ownership, so the
    // pointer is valid only while one of them holds the effect.
    const CTransparency* finie = nullptr;
    for (; first != last; ++first)
        for (const Effet& effet : first->effets) {
            if (effet.type != transparence)
                continue;
            // The type test above is what makes the static_cast valid: an entry marked
            // transparence must hold a CTransparency, and its pointer must not be null.
            if (effet.effet->IsActif())
                return static_cast<const CTransparency*>(effet.effet.get());
            if (effet.effet->IsFini())
                finie = static_cast<const CTransparency*>(effet.effet.get());
        }
    return finie;
}
