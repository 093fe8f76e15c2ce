// The command table: default bindings, the code of a label, the choice of
// the best command for the held keys, and the press bookkeeping.
#include <initializer_list>

#include "engine/core/console.h"
#include "game/state/interface_moteur.h"
#include "platform/keyboard.h"

namespace {

// Engine key codes of the default bindings.
enum : int32_t {
    kEscape = 1,
    kE = 18,
    kEnter = 28,
    kA = 30,
    kJ = 36,
    kK = 37,
    kLeftShift = 42,
    kC = 46,
    kRightShift = 54,
    kSpace = 57,
    kCapsLock = 58,
    kF1 = 59,
    kF2 = 60,
    kF3 = 61,
    kF4 = 62,
    kF5 = 63,
    kF6 = 64,
    kUp = 109,
    kLeft = 111,
    kRight = 112,
    kDown = 114,
    kAlt = 122,
};

// A row's position in the table is its index in configKey, so the order must agree with the row
// names of CInterfaceMoteur. Rows may share a label, and then share a code: "Marcher" stands at 1,
// 5 and 6.
struct SDefaultRow {
    const char* label;
    std::initializer_list<int32_t> k, kAdd1, kAdd2;
    int32_t type;
};

// Labels are CP1252 bytes (the build's execution character set).
const SDefaultRow kDefaultRows[CInterfaceMoteur::nb_commande_clavier] = {
    {"Defaut", {}, {}, {}, 1},
    {"Marcher", {kUp}, {}, {}, 1},
    {"Tourner \xe0 gauche", {kLeft}, {}, {}, 3},
    {"Tourner \xe0 droite", {kRight}, {}, {}, 5},
    {"Reculer", {kDown}, {}, {}, 1},
    {"Marcher", {kUp}, {kLeft}, {}, 3},
    {"Marcher", {kUp}, {kRight}, {}, 5},
    {"Courir", {kUp}, {kLeftShift, kRightShift, kCapsLock}, {}, 1},
    {"Courir", {kUp}, {kLeft}, {kLeftShift, kRightShift, kCapsLock}, 3},
    {"Courir", {kUp}, {kRight}, {kLeftShift, kRightShift, kCapsLock}, 5},
    {"Pas de c\xf4t\xe9 \xe0 gauche", {kLeft}, {kAlt}, {}, 1},
    {"Pas de c\xf4t\xe9 \xe0 droite", {kRight}, {kAlt}, {}, 1},
    {"Se baisser", {kDown}, {kAlt}, {}, 1},
    {"Tourner \xe0 gauche en position baiss\xe9", {kDown}, {kLeft}, {kAlt}, 1},
    {"Tourner \xe0 droite en position baiss\xe9", {kDown}, {kRight}, {kAlt}, 1},
    {"Action", {kSpace}, {}, {}, 16},
    {"Action baiss\xe9" "e", {kAlt}, {kDown}, {kSpace}, 16},
    {"Pousser un objet", {kUp}, {kSpace}, {}, 16},
    {"Tirer un objet", {kDown}, {kSpace}, {}, 16},
    {"Tourner un volant sur la gauche", {kLeft}, {kSpace}, {}, 16},
    {"Tourner un volant sur la droite", {kRight}, {kSpace}, {}, 16},
    {"Utiliser", {kEnter}, {}, {}, 16},
    {"Examiner", {kE}, {}, {}, 16},
    {"Sortir/Rentrer \xe9p\xe9" "e", {kF3}, {}, {}, 16},
    {"Ouvrir/fermer menu principal, fermer menu", {kEscape}, {}, {}, 16},
    {"Activer/desactiver pause", {kF4}, {}, {}, 16},
    {"Ouvrir/fermer menu inventaire", {kF1}, {}, {}, 16},
    {"Ouvrir/fermer menu chronomancie", {kC}, {}, {}, 16},
    {"Ouvrir/fermer journal", {kJ}, {}, {}, 16},
    {"Raccourci sauver partie", {kF5}, {}, {}, 16},
    {"Raccourci charger partie", {kF6}, {}, {}, 16},
    {"Enlever un objet en main", {kF2}, {}, {}, 16},
    {"Mode chronomancie", {kJ}, {}, {}, 16},
    {"Tir", {kK}, {kA}, {kAlt}, 16},
    {"sujet_up", {kUp}, {}, {}, 16},
    {"sujet_down", {kDown}, {}, {}, 16},
    {"sujet_exit", {kEscape}, {}, {}, 16},
    {"sujet_ok", {kSpace}, {}, {}, 16},
};

bool KeyHeld(int32_t key) { return Vezaziz::CKeyboard::Key(static_cast<unsigned>(key)) != 0; }

// A list is met when any of its keys is held.
bool ListMet(const std::vector<int32_t>& keys)
{
    for (int32_t key : keys)
        if (KeyHeld(key))
            return true;
    // An empty list is not met; ScoringCommande skips empty lists before asking, since for it they
    // set no condition.
    return false;
}

// 0 stands for "no key bound" when the list is empty.
int32_t FirstKey(const std::vector<int32_t>& keys) { return keys.empty() ? 0 : keys.front(); }

// Only the first key changes and the alternatives behind it stay: {42, 54, 58} given 30 becomes
// {30, 54, 58}. An empty list gains a key, and the row then requires that list too.
void ReplaceFirstKey(std::vector<int32_t>& keys, int32_t key)
{
    if (!keys.empty())
        keys.erase(keys.begin());
    keys.insert(keys.begin(), key);
}

// The rows whose key lists dialog boxes and the inventory extend.
struct SInterfaceKey {
    // KeyboardInterfaceInit appends these keys and KeyboardInterfaceRelease removes them, both
    // from this one table, so the two stay in step. Appending a key the list already holds does no
    // harm, as one held key is enough.
    int32_t row;
    int32_t key;
};
constexpr SInterfaceKey kInterfaceKeys[] = {
    {CInterfaceMoteur::marcher, kUp},
    {CInterfaceMoteur::reculer, kDown},
    {CInterfaceMoteur::tourner_gauche, kLeft},
    {CInterfaceMoteur::tourner_droite, kRight},
    {CInterfaceMoteur::mode_chronomancie, kSpace},
};

} // namespace

void CInterfaceMoteur::KeyboardDefaultInit()
{
    for (int i = 0; i < nb_commande_clavier; ++i) {
        SActionKey& row = configKey[i];
        const SDefaultRow& d = kDefaultRows[i];
        row.action = d.label;
        row.k.assign(d.k);
        row.kAdd1.assign(d.kAdd1);
        row.kAdd2.assign(d.kAdd2);
        row.kAdd3.clear();
        row.type = d.type;
    }
    // Comes last because the codes are computed from the labels just assigned; it also enables the
    // rows and clears their press flags.
    CodingCommande();
}

void CInterfaceMoteur::CodingCommande()
{
    for (SActionKey& row : configKey) {
        row.codeAction = GetCodeCommande(row.action);
        row.valide = 1;
        row.active = row.commandeLue = row.activeR = 0;
    }
}

// Folds the label's bytes into a code: each step doubles the code and XORs in the next byte, and 1
// is added at the end. "Tir" goes 84, 193, 496 and yields 497. Codes are stored in saved games by
// EcritCommande, so another fold would disagree with those already written.
int32_t CInterfaceMoteur::GetCodeCommande(const std::string& label)
{
    if (label == "Defaut")
        return 0;
    // Unsigned arithmetic: the fold wraps by design.
    uint32_t code = 0;
    // The cast through signed char gives accented bytes the same value whether or not plain char
    // is signed: \xe0 enters as -32, with its upper bits set.
    for (char c : label)
        code = static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c))) ^ (code * 2u);
    return static_cast<int32_t>(code + 1u);
}

// Finds the first row bearing the code, so the code of "Marcher" gives row 1 and not 5 or 6. An
// unknown code gives 0, the same answer as "Defaut"; only the console message tells them apart.
int32_t CInterfaceMoteur::GetIdentifiantCommande(int32_t code) const
{
    for (int i = 0; i < nb_commande_clavier; ++i)
        if (configKey[i].codeAction == code)
            return i;
    Vezaziz::console << "CInterfaceMoteur::GetIdentifiantCommande, Le codeCommande " << code
                     << " n'est pas une commande du clavier." << std::endl;
    return 0;
}

std::pair<std::pair<int, int>, bool> CInterfaceMoteur::Commande(int32_t mask)
{
    // The whole table is scored first and mask only filters the winner: if the best row lacks the
    // bits, no lesser row is tried. The call also updates the press flags.
    const SActionKey& winner = configKey[ScoringCommande()];
    // All bits of mask must be present: type 3 passes masks 1, 2 and 3, while type 16 fails mask
    // 1.
    if ((winner.type & mask) == mask)
        return {{winner.codeAction, winner.type}, true};
    return {{0, 0}, false};
}

// Picks the valid row with the most key lists met, provided none of its non-empty lists is unmet.
// With up, left and left shift held, "Marcher" scores 1, "Marcher" with left 2 and "Courir" with
// left 3, so the last one wins.
int32_t CInterfaceMoteur::ScoringCommande()
{
    int best = 0;
    int32_t winner = 0;
    for (int i = 0; i < nb_commande_clavier; ++i) {
        SActionKey& row = configKey[i];
        // A disabled row is passed over whole, so its press flags stay frozen until it is valid
        // again.
        if (row.valide == 0)
            continue;
        int count = 0;
        bool rejected = false;
        for (const std::vector<int32_t>* keys : {&row.k, &row.kAdd1, &row.kAdd2, &row.kAdd3}) {
            if (keys->empty())
                continue;
            if (!ListMet(*keys)) {
                rejected = true;
                break;
            }
            ++count;
        }
        if (rejected) {
            // Releasing a needed key ends the press; the next one can then be read afresh by both
            // polls.
            row.active = row.commandeLue = row.activeR = 0;
            continue;
        }
        // The strict comparison gives ties to the earlier row: space alone selects "Action", not
        // "sujet_ok". With no key held nothing beats 0 and row 0 wins.
        if (count > best) {
            best = count;
            winner = i;
        }
    }
    // Rows that are met but lose keep their active flag, so several can be active at once, such as
    // "Marcher" when shift is added to a walk already under way.
    configKey[winner].active = 1;
    return winner;
}

// Answers true to repeated polls during the pass in which the press is first read. SetActiveR then
// closes it, and the answer is false until the key is released and pressed again.
bool CInterfaceMoteur::GetCommandeR(int32_t row)
{
    SActionKey& r = configKey[row];
    if (r.active == 0 || r.activeR != 0)
        return false;
    r.commandeLue = 1;
    return true;
}

// Answers true once per press. commandeLue is shared with GetCommandeR, so a read by that poll
// uses the press up here as well.
bool CInterfaceMoteur::GetCommandeL(int32_t row)
{
    SActionKey& r = configKey[row];
    if (r.active == 0 || r.commandeLue != 0)
        return false;
    r.commandeLue = 1;
    return true;
}

void CInterfaceMoteur::SetActiveR()
{
    // Must follow the polls of a pass. A press nobody has read keeps activeR at 0 and is still
    // available to GetCommandeR in the next pass.
    for (SActionKey& row : configKey)
        row.activeR = (row.active != 0 && row.commandeLue != 0) ? 1 : 0;
}

void CInterfaceMoteur::SetAllCommandeValide(uint8_t v)
{
    for (SActionKey& row : configKey)
        row.valide = v;
}

void CInterfaceMoteur::SetAllAutomateCommandeValide(uint8_t v)
{
    for (SActionKey& row : configKey)
        if (row.type == 1)
            row.valide = v;
}

void CInterfaceMoteur::SetCommandeInventaireValide(uint8_t v)
{
    for (int row : {epee, inventaire, enleve_en_main})
        configKey[row].valide = v;
}

// There is one saved level: a second save, including the one made by KeyboardInterfaceInit,
// replaces the first.
void CInterfaceMoteur::SaveAllCommandeState()
{
    Vezaziz::console << "commandes sauv\xe9" "es " << std::endl;
    for (SActionKey& row : configKey)
        row.laststate = row.valide;
}

void CInterfaceMoteur::RestoreAllCommandeState()
{
    Vezaziz::console << "restauration des commandes sauv\xe9" "es" << std::endl;
    // Only validity comes back; key lists and press flags are not part of the save.
    for (SActionKey& row : configKey)
        row.valide = row.laststate;
}

// Marks the subject keys as pressed and already read, so both polls refuse them. Once such a row
// is valid and its key is up, ScoringCommande clears the flags and a new press counts.
void CInterfaceMoteur::UpdateToucheSujet()
{
    for (int row : {sujet_ok, sujet_up, sujet_down, sujet_exit}) {
        SActionKey& r = configKey[row];
        r.active = r.activeR = r.commandeLue = 1;
    }
}

// Only switches rows on; whatever was valid before stays so. Rows 0 to 6 cover walking, turning
// and backing, and leave out the "Courir" rows.
void CInterfaceMoteur::KeyboardRobotInit()
{
    for (int row : {0, 1, 2, 3, 4, 5, 6, int(action), int(utiliser)})
        configKey[row].valide = 1;
}

void CInterfaceMoteur::KeyboardCameraInit()
{
    for (int row : {0, 1, 2, 3, 4, int(action), int(chargement), int(enleve_en_main)})
        configKey[row].valide = 1;
}

void CInterfaceMoteur::KeyboardPlaqueInit()
{
    for (int row : {defaut, action})
        configKey[row].valide = 1;
}

void CInterfaceMoteur::KeyboardInterfaceInit()
{
    // Saved before the rows are switched off; the other order would save zeros and the release
    // would restore nothing usable.
    SaveAllCommandeState();
    SetAllCommandeValide(0);
    // Added at the back, so the player's own key stays first and GetCommandKey still returns it.
    for (const SInterfaceKey& added : kInterfaceKeys)
        configKey[added.row].k.push_back(added.key);
    for (int row : {marcher, reculer, tourner_gauche, tourner_droite, mode_chronomancie, menu_principal, inventaire,
                    menu_chronomancie})
        configKey[row].valide = 1;
}

// Undoes one KeyboardInterfaceInit. The last key is removed whatever it is, so a call without a
// matching init would take away a bound key.
void CInterfaceMoteur::KeyboardInterfaceRelease()
{
    for (const SInterfaceKey& added : kInterfaceKeys) {
        std::vector<int32_t>& keys = configKey[added.row].k;
        if (!keys.empty())
            keys.pop_back();
    }
    RestoreAllCommandeState();
}

int32_t CInterfaceMoteur::GetCommandKey(int32_t row) const { return FirstKey(configKey[row].k); }
int32_t CInterfaceMoteur::GetCommandKey2(int32_t row) const { return FirstKey(configKey[row].kAdd1); }
int32_t CInterfaceMoteur::GetCommandKey3(int32_t row) const { return FirstKey(configKey[row].kAdd2); }
int32_t CInterfaceMoteur::GetCommandKey4(int32_t row) const { return FirstKey(configKey[row].kAdd3); }
// Rebinding leaves codeAction alone, since the code depends on the label and not on the keys.
void CInterfaceMoteur::SetCommandKey(int32_t row, int32_t key) { ReplaceFirstKey(configKey[row].k, key); }
void CInterfaceMoteur::SetCommandKey2(int32_t row, int32_t key) { ReplaceFirstKey(configKey[row].kAdd1, key); }
void CInterfaceMoteur::SetCommandKey3(int32_t row, int32_t key) { ReplaceFirstKey(configKey[row].kAdd2, key); }
void CInterfaceMoteur::SetCommandKey4(int32_t row, int32_t key) { ReplaceFirstKey(configKey[row].kAdd3, key); }
