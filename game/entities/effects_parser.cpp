/*
 * Reads effect headers and schedule scripts by recursive descent over the lexer's tokens.
 * LitEnteteEffet handles a header on its own. Analyse runs the rest: Definition adds effects to
 * liste_effets, and a main part becomes a tree of nodes through Block and the functions it calls,
 * so an effect has to be defined above the main part that uses it. For an object the records wait
 * in OrdonnancementBackup until TrieInfos sorts them; for a character they go straight to
 * Ordonnancement. On success a reader leaves the token after its construct current.
 */
#include "game/entities/effects_parser.h"

#include <algorithm>
#include <string>

#include "engine/core/console.h"
#include "game/common/log.h"
#include "game/entities/effects_mapping.h"
#include "game/entities/effects_transparency.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_services.h"
#include "platform/host/data_path.h"

using Lex = CEffetsScriptLexico;

namespace {

constexpr const char* kObjetTest = "x_obj_test";

bool Commence(const std::string& texte, const char* debut, bool sansCasse)
{
    const std::size_t n = std::char_traits<char>::length(debut);
    if (texte.size() < n)
        return false;
    return sansCasse ? host::EqualsNoCase(std::string_view(texte).substr(0, n), debut) : texte.compare(0, n, debut) == 0;
}

std::string Ligne(int ligne) { return std::to_string(ligne); }

// The elementary effect of a definition, or null with the reason.
template <class Effect, class Target>
std::shared_ptr<CEffetsspeciaux> Cree(const std::vector<Champ>& champs, Target* cible, std::string& raison)
{
    auto effet = std::make_shared<Effect>(champs, cible);
    if (const char* invalide = effet->Invalide()) {
        raison = invalide;
        return nullptr;
    }
    return effet;
}

} // namespace

RapportScript RapportMessageError()
{
    return [](const std::string& texte) { MessageError(texte.c_str()); };
}

// Reads "name = PERSO script" or "name = OBJET" followed by object lines. A false return has
// already been reported; entete may by then hold the target and the lines read before the error.
bool LitEnteteEffet(Lex& lex, SEnteteEffet& entete, const RapportScript& rapport)
{
    const std::string fichier = lex.get_name_include();
    const auto erreur = [&](const std::string& quoi, int ligne) {
        rapport("CEffets::CEffets()\nFichier " + fichier + " : " + quoi + " Ligne : " + Ligne(ligne));
        return false;
    };
    // The failing returns below go through fin first. After an over-long token it reports that
    // one, and the && skips the error that merely follows from it; otherwise fin is true and
    // erreur, which always gives false, makes the result.
    const auto fin = [&] {
        return lex.TexteTropLong() ? erreur("texte trop long (49 caract\xe8res au plus) !!", lex.LigneTropLong()) : true;
    };

    if (lex.get_token() != Lex::T_CHAINE)
        return fin() && erreur("nom de l'effet attendu !!", lex.get_line());
    lex.next_token();
    if (lex.get_token() != Lex::T_EGAL)
        return fin() && erreur("'=' manquant !!", lex.get_line());
    lex.next_token();
    // At the end of input get_chaine still gives the token before, so the end must be tested
    // before the text is read.
    if (lex.get_token() == Lex::T_EOF)
        return fin() && erreur("PERSO ou OBJET attendu !!", lex.get_line());
    const std::string cible = lex.get_chaine();
    const int ligneCible = lex.get_line();
    lex.next_token();

    if (host::EqualsNoCase(cible, "PERSO")) {
        entete.cible = effet_perso;
        if (lex.get_token() == Lex::T_EOF)
            return fin() && erreur("nom de script attendu !!", lex.get_line());
        while (lex.get_token() != Lex::T_EOF) {
            entete.nom_script = lex.get_chaine();
            lex.next_token();
        }
        return fin();
    }
    if (!host::EqualsNoCase(cible, "OBJET"))
        return fin() && erreur("PERSO ou OBJET attendu !!", ligneCible);

    entete.cible = effet_objet;
    while (lex.get_token() != Lex::T_EOF) {
        SEnteteEffet::Ligne ligne;
        ligne.ligne = lex.get_line();
        // Line breaks mean nothing to the lexer: an object line is three names and the options
        // that follow them. The end of input among the three refuses the header.
        std::string* const champs[] = {&ligne.nomDB, &ligne.nom_objet, &ligne.nom_script};
        for (std::string* champ : champs) {
            if (lex.get_token() == Lex::T_EOF)
                return fin() && erreur("ligne d'objet incompl\xe8te !!", ligne.ligne);
            *champ = lex.get_chaine();
            lex.next_token();
        }
        if (lex.get_token() != Lex::T_EOF && Commence(lex.get_chaine(), "HEX_", false)) {
            ligne.nom_frame = lex.get_chaine();
            lex.next_token();
        }
        if (lex.get_token() != Lex::T_EOF && host::EqualsNoCase(lex.get_chaine(), "zbuffer")) {
            ligne.zbuffer = true;
            lex.next_token();
        }
        entete.lignes.push_back(ligne);
    }
    return fin();
}

// Builds a real object of the model to learn its parts. iCible is set only once the object is
// found and has a type after Load_Automate; without it Analyse refuses the script. The names of
// the elements, in their order, become the list that MainObjet checks against and TrieInfos sorts
// by.
CEffetsScriptAnalyse::CEffetsScriptAnalyse(const std::string& modele)
    : iModeObjet(true), iModele(modele), iRapport(RapportMessageError())
{
    iObjetTest = ScriptServices().NouvelObjet(kObjetTest, modele, false, false, true, false, false, false);
    pObjetCible = IsObjet(kObjetTest);
    if (pObjetCible == nullptr)
        return;
    pObjetCible->Load_Automate();
    if (pObjetCible->GetType() == nullptr)
        return;
    iCible = true;
    iFramesConnues = true;
    for (auto e = pObjetCible->GetElements().Begin(); e != pObjetCible->GetElements().End(); ++e)
        iFrames.push_back(e->Name());
}

CEffetsScriptAnalyse::CEffetsScriptAnalyse(CPerso* perso)
    : iModeObjet(false), pPersoCible(perso), iCible(perso != nullptr), iRapport(RapportMessageError())
{
}

CEffetsScriptAnalyse::CEffetsScriptAnalyse(cibleEffet mode, const std::string& modele,
                                           const std::vector<std::string>* parts)
    : iModeObjet(mode == effet_objet), iCible(true), iModele(modele), iRapport(RapportMessageError())
{
    // Without a list, MainObjet accepts any frame name; an empty list counts as known and makes it
    // refuse each one.
    if (parts != nullptr) {
        iFramesConnues = true;
        iFrames = *parts;
    }
}

CEffetsScriptAnalyse::~CEffetsScriptAnalyse()
{
    if (!iObjetTest)
        return;
    // The effects stay with the caller; the test object does not.
    for (const Effet& e : liste_effets)
        if (e.effet->GetObjet() == pObjetCible)
            e.effet->SetObjet(nullptr);
    ScriptServices().SupprimeObjet(kObjetTest);
}

void CEffetsScriptAnalyse::Rapport(const std::string& texte)
{
    if (!iMuet)
        iRapport(texte);
}

// Reports the over-long token once, with its own line, then sets iMuet so that the errors caused
// by the cut input stay silent. A null lex means that no analysis is running.
bool CEffetsScriptAnalyse::TexteTropLong()
{
    if (lex == nullptr || !lex->TexteTropLong())
        return false;
    if (!iMuet) {
        iRapport("CEffetsScriptAnalyse::Analyse()\nFichier " + std::string(lex->get_name_include()) +
                 " : texte trop long (49 caract\xe8res au plus) !! Ligne : " + Ligne(lex->LigneTropLong()));
        iMuet = true;
    }
    return true;
}

// A negative ligne stands for the lexer's current line. The function reads through lex, so it may
// be called only while Analyse runs.
void CEffetsScriptAnalyse::Erreur(const char* tete, const std::string& quoi, int ligne)
{
    // What follows a token too long comes from it.
    if (TexteTropLong())
        return;
    Rapport(tete + std::string(lex->get_name_include()) + " : " + quoi + " Ligne : " +
            Ligne(ligne < 0 ? lex->get_line() : ligne));
}

// With a character, the script is read from its file by name and texte and longueur are not used;
// otherwise the given text is read and script only names it. Effects and records added before a
// failure stay in their lists.
bool CEffetsScriptAnalyse::Analyse(const char* texte, int longueur, const std::string& script)
{
    if (!iCible) {
        Rapport("CEffetsScriptAnalyse::Analyse() : \nPas d'objet ou de perso pour le script " + script + " !!");
        return false;
    }
    std::unique_ptr<Lex> lexer = pPersoCible != nullptr ? std::make_unique<Lex>(script.c_str())
                                                        : std::make_unique<Lex>(texte, longueur, script.c_str());
    lex = lexer.get();
    bool ok = true;
    while (ok && Tok() != Lex::T_EOF) {
        switch (Tok()) {
        case Lex::T_MAPPING:
            ok = Definition(mapping);
            break;
        case Lex::T_TRANSPARENCY:
            ok = Definition(transparence);
            break;
        case Lex::T_MAIN:
            ok = iModeObjet ? MainObjet(script) : MainPerso(script);
            break;
        default:
            // Anything else between the parts is passed over one token at a time, which also keeps
            // the loop moving.
            Suivant();
            break;
        }
    }
    // To the readers an over-long token looks like the end of the script, so the loop may finish
    // with ok still true; this test turns that into a failure.
    if (TexteTropLong())
        ok = false;
    if (ok && iModeObjet)
        TrieInfos(script);
    lex = nullptr;
    return ok;
}

// Reads "::name { fields }" after the keyword. Only broken syntax returns false: a refused effect
// is reported and left out, and the script goes on. A call by its name then finds nothing, unless
// another definition bears it.
bool CEffetsScriptAnalyse::Definition(TypeEffet type)
{
    const char* const tete = "CEffetsScriptAnalyse::Analyse()\nFichier ";
    const int ligne = lex->get_line();
    Suivant();
    // The lexer gives each ':' as a token of its own, so "::" takes two.
    for (int i = 0; i < 2; ++i) {
        if (Tok() != Lex::T_DEUX_POINTS) {
            Erreur(tete, "'::' manquants !!");
            return false;
        }
        Suivant();
    }
    if (Tok() == Lex::T_EOF) {
        Erreur(tete, "nom d'effet manquant !!");
        return false;
    }
    const std::string nom = lex->get_chaine();
    Suivant();
    if (Tok() != Lex::T_ACC_OUV) {
        Erreur(tete, "'{' manquante !!");
        return false;
    }
    Suivant();

    vect.clear();
    bool refus = false;
    // A definition left open ends with the file.
    while (Tok() != Lex::T_ACC_FERM && Tok() != Lex::T_EOF)
        lit_champs(refus);
    if (!refus) {
        std::string raison;
        std::shared_ptr<CEffetsspeciaux> effet;
        if (type == mapping)
            effet = iModeObjet ? Cree<CMappingAnim>(vect, pObjetCible, raison)
                               : Cree<CMappingAnim>(vect, pPersoCible, raison);
        else
            effet = iModeObjet ? Cree<CTransparency>(vect, pObjetCible, raison)
                               : Cree<CTransparency>(vect, pPersoCible, raison);
        if (effet != nullptr)
            liste_effets.push_back({nom, type, effet});
        else
            Erreur(tete, "effet " + nom + " refus\xe9 (" + raison + ") !!", ligne);
    }
    if (Tok() == Lex::T_ACC_FERM)
        Suivant();
    vect.clear();
    return true;
}

// Each call passes at least the field's name, so the loop in Definition comes to an end. A missing
// '=' is reported but the value is still read; a token that is neither number nor name leaves the
// field without a value. refus is set and never cleared here, so one bad field counts for the
// whole definition.
void CEffetsScriptAnalyse::lit_champs(bool& refus)
{
    Champ champ;
    champ.Nom_Champ = lex->get_chaine();
    Suivant();
    if (Tok() != Lex::T_EGAL)
        Erreur("CObjetEffets::lit_champs()\nFichier ", "'=' manquant !!");
    else
        Suivant();

    if (Tok() == Lex::T_NUM) {
        bool tropLong = false;
        const auto ajoute = [&](int valeur) {
            if (champ.valeur_champ.size() < Champ::kValeursMax) {
                champ.valeur_champ.push_back(valeur);
            } else if (!tropLong) {
                tropLong = true;
                refus = true;
                Erreur("CObjetEffets::lit_champs()\nFichier ", "plus de 50 valeurs dans " + champ.Nom_Champ + " !!");
            }
        };
        ajoute(lex->get_number());
        Suivant();
        // A missing number is reported and the value before it repeated: "1,2,,5" gives 1, 2, 2,
        // 5, so the later values keep their places.
        while (Tok() == Lex::T_VIRG) {
            Suivant();
            if (Tok() == Lex::T_NUM) {
                ajoute(lex->get_number());
                Suivant();
            } else {
                Erreur("CObjetEffets::lit_champs()\n Fichier ", "Num\xe9rique attendu !!");
                ajoute(champ.valeur_champ.empty() ? 0 : champ.valeur_champ.back());
            }
        }
    } else if (Tok() == Lex::T_CHAINE) {
        champ.texte = true;
        champ.chaine_champ = lex->get_chaine();
        Suivant();
    }
    vect.push_back(std::move(champ));
}

// Reads "::frame1,frame2 { ... }" after the keyword. Without the first ':' nothing is built, but
// true lets Analyse go on. Names are compared with the known parts in exact case, and one unknown
// name refuses the script.
bool CEffetsScriptAnalyse::MainObjet(const std::string& script)
{
    Suivant();
    if (Tok() != Lex::T_DEUX_POINTS) {
        Rapport("Pas de frame sp\xe9" "cifi\xe9 dans le script : " + script);
        return true;
    }
    Suivant();
    if (Tok() != Lex::T_DEUX_POINTS) {
        Erreur("CEffetsScriptAnalyse::Analyse()\nFichier ", "'::' manquants !!");
        return false;
    }
    Suivant();
    if (Tok() == Lex::T_ACC_OUV || Tok() == Lex::T_EOF) {
        Rapport("Pas de frame sp\xe9" "cifi\xe9 dans le script : " + script);
        return false;
    }
    std::vector<std::string> frames;
    while (true) {
        const std::string frame = lex->get_chaine();
        if (iFramesConnues && std::find(iFrames.begin(), iFrames.end(), frame) == iFrames.end()) {
            Rapport("CEffetsScriptAnalyse::Analyse() : \nLa frame " + frame + " n'existe pas dans l'objet de type " +
                    iModele + " !!");
            return false;
        }
        frames.push_back(frame);
        Suivant();
        if (Tok() != Lex::T_VIRG)
            break;
        Suivant();
    }

    auto root = std::make_shared<CArbre<Noeud>>(Noeud{});
    liste_effets_courant.clear();
    if (!Block(*root, 0, 0)) {
        Rapport("CObjetEffets()\nScript : invalide !!");
        return false;
    }
    // The frames are given one and the same tree, not a copy each. Each record also takes the list
    // of effects the tree uses, because the nodes point to them without owning them.
    for (const std::string& frame : frames)
        OrdonnancementBackup.push_back({frame, nullptr, nullptr, root, liste_effets_courant});
    liste_effets_courant.clear();
    return true;
}

bool CEffetsScriptAnalyse::MainPerso(const std::string& script)
{
    Suivant();
    if (Tok() == Lex::T_DEUX_POINTS) {
        Rapport("CEffetsScriptAnalyse : Pas possible de sp\xe9" "cifier des frames pour un effet perso pour l'instant !!");
        return false;
    }
    // The parts: the character's elements, or the names given.
    std::vector<std::pair<std::string, CMeshElement*>> parts;
    // The parts come from the character when there is one, else from the names given, else a
    // single part "*" stands in.
    if (pPersoCible != nullptr) {
        CMeshElementSet& elements = pPersoCible->GetElements();
        for (auto e = elements.Begin(); e != elements.End(); ++e)
            parts.emplace_back(e->Name(), &*e);
    } else if (iFramesConnues) {
        for (const std::string& part : iFrames)
            parts.emplace_back(part, nullptr);
    } else {
        parts.emplace_back("*", nullptr);
    }
    for (const auto& part : parts)
        Vezaziz::console << "nom = " << part.first << std::endl;

    auto root = std::make_shared<CArbre<Noeud>>(Noeud{});
    liste_effets_courant.clear();
    if (!Block(*root, 0, 0)) {
        Rapport("CEffetsScriptAnalyse()::Analyse : \nScript : " + script + " invalide !!");
        return false;
    }
    for (const auto& [nom, element] : parts)
        Ordonnancement->push_back({nom, element, nullptr, root, liste_effets_courant});
    liste_effets_courant.clear();
    return true;
}

// Reads "{ item; item; }" as a series node under parent; debut becomes the start frame of its
// items, parallel groups apart. Each item needs its ';', a loop or a group too: "{ a(10); loop(2)
// { b(5); }; }". A missing '{' returns false without a message of its own, and the main part then
// reports the script as invalid.
bool CEffetsScriptAnalyse::Block(CArbre<Noeud>& parent, unsigned debut, int profondeur)
{
    // The depth grows by one for each block of a loop or a parallel group, and this limit bounds
    // the recursion.
    if (profondeur > kProfondeurMax) {
        Erreur("CObjetEffets::Block()\nFichier ", "imbrication trop profonde !!");
        return false;
    }
    if (Tok() != Lex::T_ACC_OUV)
        return false;
    Suivant();
    Noeud serie;
    serie.FrameDebut = debut;
    CArbre<Noeud>& bloc = *parent.addFils(std::make_unique<CArbre<Noeud>>(serie));
    while (true) {
        const Forme forme = Effets(bloc, debut, profondeur);
        if (forme == Forme::echec)
            return false;
        if (forme == Forme::aucune)
            break;
        if (Tok() != Lex::T_POINT_VIRG) {
            Erreur("CObjetEffets::Block()\nFichier ", "';' manquant !!");
            return false;
        }
        Suivant();
    }
    if (Tok() != Lex::T_ACC_FERM) {
        Erreur("CObjetEffets::Block()\nFichier ", "'}' manquante !!");
        return false;
    }
    Suivant();
    return true;
}

CEffetsScriptAnalyse::Forme CEffetsScriptAnalyse::Effets(CArbre<Noeud>& bloc, unsigned debut, int profondeur)
{
    switch (Tok()) {
    case Lex::T_CHAINE:
        return appel_Effet(bloc, debut);
    case Lex::T_PARALLEL:
        return Effet_parallel(bloc, profondeur);
    case Lex::T_LOOP:
        return Boucle(bloc, debut, profondeur);
    default:
        return Forme::aucune;
    }
}

CEffetsScriptAnalyse::Forme CEffetsScriptAnalyse::appel_Effet(CArbre<Noeud>& bloc, unsigned debut)
{
    const char* const tete = "CObjetEffets::appel_effet()\nFichier ";
    const std::string nom = lex->get_chaine();
    if (Commence(nom, "x_", true)) {
        // A character has no objects to start: the name stays, and the
        // block reports the ';' it lacks.
        if (!iModeObjet)
            return Forme::ok;
        if (nom.size() > Noeud::kNomObjetMax) {
            Erreur(tete, "nom d'objet trop long (29 caract\xe8res au plus) !!");
            return Forme::echec;
        }
        Suivant();
        Noeud noeud;
        noeud.FrameDebut = debut;
        noeud.type = noeud_obj_effet;
        noeud.nomObjet = nom;
        bloc.addFils(std::make_unique<CArbre<Noeud>>(noeud));
        return Forme::ok;
    }

    // Names are compared in exact case, and of two effects with one name the first defined is
    // found.
    const auto effet = std::find_if(liste_effets.begin(), liste_effets.end(),
                                    [&](const Effet& e) { return e.nom_effet == nom; });
    if (effet == liste_effets.end()) {
        Erreur(tete, "Nom d'effet inconnu!!");
        return Forme::echec;
    }
    Suivant();
    if (Tok() != Lex::T_PARENT_OUV) {
        Erreur(tete, "'(' manquante !!");
        return Forme::echec;
    }
    Suivant();
    // The first argument is passed whatever it is and gives the rate only when it is a number; a
    // number after a comma replaces it. So a(12) has 12, a(x) has 30 and a(x, 25) has 25.
    int rate = Tok() == Lex::T_NUM ? lex->get_number() : 30;
    Suivant();
    if (std::none_of(liste_effets_courant.begin(), liste_effets_courant.end(),
                     [&](const Effet& e) { return e.effet == effet->effet; }))
        liste_effets_courant.push_back(*effet);
    if (Tok() == Lex::T_VIRG) {
        Suivant();
        if (Tok() != Lex::T_NUM) {
            Erreur(tete, "Num\xe9rique attendu !!");
            return Forme::echec;
        }
        rate = lex->get_number();
        Suivant();
    }
    if (Tok() != Lex::T_PARENT_FERM) {
        Erreur(tete, "')' manquante !!");
        return Forme::echec;
    }
    Suivant();
    // The rate goes to the effect, not to the node: two calls of one effect hand their rates to
    // the same object, in script order.
    effet->effet->FrameRate(rate);
    Noeud noeud;
    noeud.FrameDebut = debut;
    noeud.type = noeud_effet;
    noeud.pEffet = effet->effet.get();
    bloc.addFils(std::make_unique<CArbre<Noeud>>(noeud));
    return Forme::ok;
}

// Reads "{ Frame 0 : { ... } Frame 10 : { ... } }" after the keyword. The number is the start
// frame handed to the block behind it. The blocks follow one another without ';'; only the group
// as a whole needs one, in Block. An empty group is accepted.
CEffetsScriptAnalyse::Forme CEffetsScriptAnalyse::Effet_parallel(CArbre<Noeud>& bloc, int profondeur)
{
    const char* const tete = "CObjetEffets::effet_parallel()\nFichier ";
    Suivant();
    if (Tok() != Lex::T_ACC_OUV) {
        Erreur(tete, "'{' manquante !!");
        return Forme::echec;
    }
    Suivant();
    Noeud groupe;
    groupe.type = noeud_parallel;
    groupe.FrameDebut = Noeud::kPasDemarre;
    CArbre<Noeud>& parallele = *bloc.addFils(std::make_unique<CArbre<Noeud>>(groupe));
    while (Tok() == Lex::T_FRAME) {
        Suivant();
        if (Tok() != Lex::T_NUM) {
            Erreur(tete, "Num\xe9rique attendu !!");
            return Forme::echec;
        }
        const unsigned decalage = static_cast<unsigned>(lex->get_number());
        Suivant();
        if (Tok() != Lex::T_DEUX_POINTS) {
            Erreur(tete, "':' manquants !!");
            return Forme::echec;
        }
        Suivant();
        if (!Block(parallele, decalage, profondeur + 1))
            return Forme::echec;
    }
    if (Tok() != Lex::T_ACC_FERM) {
        Erreur(tete, "'}' manquante !!");
        return Forme::echec;
    }
    Suivant();
    return Forme::ok;
}

// Empty parentheses give kToujours, while "loop(3)" puts 3 in both counters. The body takes the
// same start frame as the loop.
CEffetsScriptAnalyse::Forme CEffetsScriptAnalyse::Boucle(CArbre<Noeud>& bloc, unsigned debut, int profondeur)
{
    const char* const tete = "CObjetEffets::Boucle()\nFichier ";
    Suivant();
    if (Tok() != Lex::T_PARENT_OUV) {
        Erreur(tete, "'(' manquante !!");
        return Forme::echec;
    }
    Suivant();
    unsigned passes = Noeud::kToujours;
    if (Tok() == Lex::T_NUM) {
        passes = static_cast<unsigned>(lex->get_number());
        Suivant();
    }
    if (Tok() != Lex::T_PARENT_FERM) {
        Erreur(tete, "')' manquante !!");
        return Forme::echec;
    }
    Suivant();
    Noeud boucle;
    boucle.type = noeud_loop;
    boucle.FrameDebut = debut;
    boucle.NbLoop = boucle.NbLoopInit = passes;
    CArbre<Noeud>& noeud = *bloc.addFils(std::make_unique<CArbre<Noeud>>(boucle));
    return Block(noeud, debut, profondeur + 1) ? Forme::ok : Forme::echec;
}

// Puts the records in the order of the object's parts, not the script's: with parts b, a and
// "main::a,b" the result is b, then a. Parts whose name begins with "Dummy" are left out even when
// the script names them, and a part without a record is logged. Of several records for one part,
// the first counts.
void CEffetsScriptAnalyse::TrieInfos(const std::string& script)
{
    // With no list of parts to sort by, the records keep the script's order and replace what
    // Ordonnancement held.
    if (!iFramesConnues) {
        *Ordonnancement = OrdonnancementBackup;
        return;
    }
    for (const std::string& frame : iFrames) {
        if (frame.compare(0, 5, "Dummy") == 0)
            continue;
        const auto info = std::find_if(OrdonnancementBackup.begin(), OrdonnancementBackup.end(),
                                       [&](const INFO_ELEMENTS& i) { return i.nom_frame == frame; });
        if (info != OrdonnancementBackup.end())
            Ordonnancement->push_back(*info);
        else
            Vezaziz::console << "Warning!!!! la frame '" << frame << "' de l'objet de type '" << iModele
                             << "'\n n'est pas r\xe9" "f\xe9renc\xe9" "e dans le script '" << script << ".ses'" << std::endl;
    }
}
