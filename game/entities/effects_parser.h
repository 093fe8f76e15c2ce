// The reader of the effect scripts. An effect header (".eff") says whether
// the effect plays on a character or on objects and, for objects, which
// models take part with which schedule script. A schedule script (".ses")
// defines elementary effects (MAPPING and TRANSPARENCY blocks of fields)
// and "main" sections: trees of sequences, parallel groups and loops that
// say when each effect runs on which part of the model.
//
// Errors go to a report (MessageError in the game) with the file and the
// line; the reader never stops the program.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/entities/effects_lexer.h"
#include "game/entities/effects_script.h"

class CObjet;
class CPerso;

using RapportScript = std::function<void(const std::string&)>;

// The report of the game: MessageError.
RapportScript RapportMessageError();

// What an effect header holds.
struct SEnteteEffet {
    struct Ligne {
        std::string nomDB;      // the object model
        std::string nom_objet;  // the base name of the instance objects
        std::string nom_script;
        std::string nom_frame = "NOFRAME";
        bool zbuffer = false;
        int ligne = 0;
    };
    cibleEffet cible = effet_objet;
    std::string nom_script;  // character effects
    std::vector<Ligne> lignes;  // object effects, in file order
};

// Reads the header from the lexer's first token; false after reporting a
// fault that leaves the effect without a target.
bool LitEnteteEffet(CEffetsScriptLexico& lex, SEnteteEffet& entete, const RapportScript& rapport);

class CEffetsScriptAnalyse {
public:
    static constexpr int kProfondeurMax = 32;

    // Object mode: the script is read against a test object "x_obj_test"
    // of the model, which lives as long as the reader.
    explicit CEffetsScriptAnalyse(const std::string& modele);
    // Character mode: one schedule for every part of the character.
    explicit CEffetsScriptAnalyse(CPerso* perso);
    // Without a world, for checking: the script is the text given in
    // either mode. In object mode the "main" frames are checked against
    // parts when it is given, and kept in the order written otherwise; in
    // character mode parts names the character's parts (without it, one
    // record stands for them all).
    CEffetsScriptAnalyse(cibleEffet mode, const std::string& modele, const std::vector<std::string>* parts);
    ~CEffetsScriptAnalyse();
    CEffetsScriptAnalyse(const CEffetsScriptAnalyse&) = delete;
    CEffetsScriptAnalyse& operator=(const CEffetsScriptAnalyse&) = delete;

    void SetRapport(RapportScript rapport) { iRapport = std::move(rapport); }

    // Object mode reads texte; character mode reads the file "Scripts\" +
    // script. False on a fault of the script (reported).
    bool Analyse(const char* texte, int longueur, const std::string& script);
    // One record per scheduled part; the caller shares it from then on.
    std::shared_ptr<CListeInfos> GetArbreObjet() const { return Ordonnancement; }
    // Every elementary effect defined, in file order.
    const std::vector<Effet>& GetEffets() const { return liste_effets; }

private:
    enum class Forme { aucune, ok, echec };

    bool Definition(TypeEffet type);
    void lit_champs(bool& refus);
    bool MainObjet(const std::string& script);
    bool MainPerso(const std::string& script);
    bool Block(CArbre<Noeud>& parent, unsigned debut, int profondeur);
    Forme Effets(CArbre<Noeud>& bloc, unsigned debut, int profondeur);
    Forme appel_Effet(CArbre<Noeud>& bloc, unsigned debut);
    Forme Effet_parallel(CArbre<Noeud>& bloc, int profondeur);
    Forme Boucle(CArbre<Noeud>& bloc, unsigned debut, int profondeur);
    void TrieInfos(const std::string& script);

    // tete + file + " : " + quoi + " Ligne : " + line.
    void Erreur(const char* tete, const std::string& quoi, int ligne = -1);
    void Rapport(const std::string& texte);
    // Reports a token too long once; true when there was one.
    bool TexteTropLong();
    CEffetsScriptLexico::token Tok() const { return lex->get_token(); }
    void Suivant() { lex->next_token(); }

    bool iModeObjet;
    CPerso* pPersoCible = nullptr;
    CObjet* pObjetCible = nullptr;
    bool iObjetTest = false;  // the test object was created here
    bool iCible = false;      // there is something to read the script against
    std::string iModele;
    bool iFramesConnues = false;
    std::vector<std::string> iFrames;  // the model's parts, in element order

    std::vector<Champ> vect;
    std::vector<Effet> liste_effets;
    std::vector<Effet> liste_effets_courant;
    std::shared_ptr<CListeInfos> Ordonnancement = std::make_shared<CListeInfos>();
    CListeInfos OrdonnancementBackup;

    CEffetsScriptLexico* lex = nullptr;
    RapportScript iRapport;
    bool iMuet = false;  // a token too long was reported: the rest follows from it
};
