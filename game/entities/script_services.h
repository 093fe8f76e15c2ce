// The level-code library's operations that entities call while they run:
// an effect attaching, placing or removing its object, a saved record
// rebuilding the entity it names, a character walking up to another or
// taking an object in hand, a state playing its sound, a finished action
// running its callback. The library sits above the entities and fills this
// table as the program starts (BindScriptLibrary); until then every entry
// reports that it is missing and answers false.
#pragma once

#include <string>

#include "engine/core/vector.h"

struct SScriptServices {
    bool (*Attache)(std::string ent1, std::string ent2, std::string nom_frame, bool replace);
    bool (*Dettache)(std::string ent1);
    bool (*Place)(const std::string& ent1, const std::string& ent2, std::string nom_frame,
                  Vezaziz::CT3DVector<float> decalage);
    bool (*NouveauPerso)(const std::string& perso, const std::string& typePerso, bool affichable);
    bool (*NouvelObjet)(const std::string& objet, const std::string& typeObjet, bool collisionGlissante,
                        bool collisionAdjacent, bool affichable, bool ecran, bool no_fixe_tmp, bool recalage);
    bool (*SupprimeObjet)(const std::string& objet);
    bool (*VaPretEntite)(const std::string& perso, const std::string& entite, bool suivreEntite,
                         std::string commande, float tolerence, float distancePoursuite,
                         std::string entiteOrientation, bool optim, bool precis, bool point_is_visible);
    bool (*IsArrive)(const std::string& perso);
    bool (*MetEnMain)(const std::string& perso, const std::string& obj, const std::string& affiche);
    bool (*JouerBruitage)(std::string fich, std::string ent, int volume, float mindist, float maxdist, bool bLoop);
    bool (*ExecutCalback)(std::string calback, std::string param1, std::string param2, std::string param3,
                          std::string param4, std::string param5);
};

// The table entities call through.
SScriptServices& ScriptServices();
