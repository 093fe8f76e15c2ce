// The game-state object: the player's commands and their keys, the mode bits
// that tell the frame loop what to run, the story position, the current
// place, decor and camera, and (inherited) the story variables. There is one,
// the global InterfaceMoteur; level code receives its address.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "game/state/action_key.h"
#include "game/state/story_variables.h"

class CInterfaceMoteur : public CVariablesScenario {
public:
    // Rows of the command table.
    enum commandes {
        defaut,
        marcher,
        tourner_gauche,
        tourner_droite,
        reculer,
        avancer_tourner_gauche,
        avancer_tourner_droite,
        courire,
        courire_tourner_gauche,
        courire_tourner_droite,
        pas_cote_gauche,
        pas_cote_droite,
        se_baisser,
        tourner_gauche_position_baisse,
        tourner_droite_position_baisse,
        action,
        action_baisse,
        pousser_objet,
        tirer_objet,
        tourner_volant_gauche,
        tourner_volant_droite,
        utiliser,
        examiner,
        epee,
        menu_principal,
        pause,
        inventaire,
        menu_chronomancie,
        journal,
        sauvegarde,
        chargement,
        enleve_en_main,
        mode_chronomancie,
        tir,
        sujet_up,
        sujet_down,
        sujet_exit,
        sujet_ok,
    };
    static constexpr int nb_commande_clavier = 38;

    // Spells; no operation of the game uses them.
    enum sorts {
        rien,
        acceleration,
        ralentissement,
        premonition,
        refletSable,
        courseKhronos,
        spasme,
        desaccord,
        sableCendres,
        faim,
        sommeil,
        corps,
        armure,
        harmonique,
        contretemps,
        voile,
        contretemps2,
        decalage,
        baume,
        voyage,
        oeilJad,
        murmure,
        petrification,
        etreinte,
    };

    // Mode bits. 1 alone is plain play.
    static constexpr uint32_t kModeJeu = 0x01;            // characters, objects and scenario run
    static constexpr uint32_t kModeInventaire = 0x02;     // inventory screen open
    static constexpr uint32_t kModeMenu = 0x08;           // 3-D menu
    static constexpr uint32_t kModeDialogue = 0x10;       // a dialogue is playing
    static constexpr uint32_t kModeDialogueNB = 0x20;     // ... and does not take the commands away
    static constexpr uint32_t kModeSujet = 0x40;          // the dialogue subjects are shown
    static constexpr uint32_t kModeRamassage = 0x80;      // pick-up animation
    // Escape opens the menu only when none of these is set.
    static constexpr uint32_t kModesSansMenu = 0x5A;

    CInterfaceMoteur();
    ~CInterfaceMoteur();
    CInterfaceMoteur(const CInterfaceMoteur&) = delete;
    CInterfaceMoteur& operator=(const CInterfaceMoteur&) = delete;

    // New game: plain play, story not started, no place or decor, every
    // story variable back to its initial value. The commands, the camera,
    // the clock and the few variables a new game keeps are left alone.
    void Init();

    // Accessors: plain reads and writes.
    uint8_t Mode() const { return static_cast<uint8_t>(mode); }
    void Mode(uint8_t m) { mode = m; }
    uint8_t Mission() const { return mission; }
    void Mission(uint8_t m) { mission = m; }
    uint8_t Episode() const { return episode; }
    void Episode(uint8_t e) { episode = e; }
    uint8_t Sequence() const { return sequence; }
    void Sequence(uint8_t s) { sequence = s; }
    uint8_t Evenement() const { return evenement; }
    void Evenement(uint8_t e) { evenement = e; }
    const std::string& Lieux() const { return lieux; }
    void Lieux(const std::string& l) { lieux = l; }
    const std::string& Decors() const { return decors; }
    void Decors(const std::string& d) { decors = d; }
    int32_t NumCamera() const { return numCam; }
    void NumCamera(const int32_t n) { numCam = n; }

    // Commands. A row is addressed by its commandes enumerator, unchecked.
    void KeyboardDefaultInit();
    void CodingCommande();
    // The code of a label: 0 for "Defaut", else 1 plus the fold
    // code = byte XOR (code * 2) over its bytes taken as signed values.
    static int32_t GetCodeCommande(const std::string& label);
    int32_t GetCodeCommande(int32_t row) const { return configKey[row].codeAction; }
    // The first row with that code; 0 and a console line when none has it.
    int32_t GetIdentifiantCommande(int32_t code) const;
    // The best row for the held keys: ((code, type), true) when its type
    // holds every bit of the mask, else ((0, 0), false).
    std::pair<std::pair<int, int>, bool> Commande(int32_t mask);
    int32_t ScoringCommande();
    bool GetCommande(int32_t row) const { return configKey[row].active != 0; }
    // True from the first read of a press until the end of the next
    // scenario pass.
    bool GetCommandeR(int32_t row);
    // True once per press.
    bool GetCommandeL(int32_t row);
    bool GetCommandeTir() const { return GetCommande(tir); }
    bool GetCommandeTirR() { return GetCommandeL(tir); }
    void SetActiveR();
    void SetCommandeValide(int32_t row, uint8_t v) { configKey[row].valide = v; }
    uint8_t GetCommandeValide(int32_t row) const { return configKey[row].valide; }
    std::string GetStringCommande(int32_t row) const { return configKey[row].action; }
    void SetStringCommande(int32_t row, const std::string& s) { configKey[row].action = s; }
    void SetAllCommandeValide(uint8_t v);
    void SetAllAutomateCommandeValide(uint8_t v);
    void SetCommandeInventaireValide(uint8_t v);
    void SwitchTirValide(uint8_t v) { configKey[tir].valide = v != 0 ? 1 : 0; }
    int32_t ValidationCommande(int32_t v) const { return v; }
    void SaveAllCommandeState();
    void RestoreAllCommandeState();
    // A subject key already held counts as read until it is released.
    void UpdateToucheSujet();
    void KeyboardRobotInit();
    void KeyboardCameraInit();
    void KeyboardPlaqueInit();
    // Commands of a dialog box or the inventory screen, and back.
    void KeyboardInterfaceInit();
    void KeyboardInterfaceRelease();
    // First key of k, kAdd1, kAdd2, kAdd3; 0 for an empty list.
    int32_t GetCommandKey(int32_t row) const;
    int32_t GetCommandKey2(int32_t row) const;
    int32_t GetCommandKey3(int32_t row) const;
    int32_t GetCommandKey4(int32_t row) const;
    // Replace the first key of the list (or give an empty list its first).
    void SetCommandKey(int32_t row, int32_t key);
    void SetCommandKey2(int32_t row, int32_t key);
    void SetCommandKey3(int32_t row, int32_t key);
    void SetCommandKey4(int32_t row, int32_t key);

    // The frame's scenario pass: inventory key, level code, dialogue line
    // skip, end of the frame's press bookkeeping.
    void ExecuteScenario();
    // The story's end of game (its shared resources freed), run on exit;
    // the story's start-up sets it when it makes them.
    void ExitGame();
    static inline void (*onExitGame)(CInterfaceMoteur* Interf) = nullptr;

    // The game-state block of the saved game, first of its sections. save
    // answers false when the file refuses the bytes. load reads the whole
    // block before it changes anything: a short block leaves the object as
    // it was, writes a console line and answers false.
    bool save(std::FILE* f) const;
    bool load(std::FILE* f);
    // Reads the block as load does, changing nothing; true when it is whole.
    bool verifie(std::FILE* f) const;

    std::array<SActionKey, nb_commande_clavier> configKey;
    // Only the low 8 bits are ever set.
    uint32_t mode = 0;
    // Story position. mission 0: the story has not started; 5 is the test
    // mission. episode 0: the mission picks its first.
    uint8_t mission = 0;
    uint8_t episode = 0;
    uint8_t sequence = 0;
    uint8_t evenement = 0;
    // Written by the world: the current place, the three-letter upper-case
    // code of the loaded decor, the camera whose panorama is loaded.
    std::string lieux;
    std::string decors;
    int32_t numCam = 0;
    // Kept only for the saved game.
    int32_t bestCommande = 0;
    uint8_t oldActionKey = 0;
    uint8_t oldEscapeKey = 0;
    uint8_t commandeStateSaved = 0;
};

extern CInterfaceMoteur InterfaceMoteur;
