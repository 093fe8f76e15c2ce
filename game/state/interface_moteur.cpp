#include "game/state/interface_moteur.h"

// Built before every initialiser of default priority, so that any other
// static initialiser and the start event find it ready.
[[gnu::init_priority(1000)]] CInterfaceMoteur InterfaceMoteur;

CInterfaceMoteur::CInterfaceMoteur()
{
    KeyboardDefaultInit();
    Init();
}

CInterfaceMoteur::~CInterfaceMoteur() { ExitGame(); }

void CInterfaceMoteur::ExitGame()
{
    if (onExitGame != nullptr)
        onExitGame(this);
}

void CInterfaceMoteur::Init()
{
    mode = kModeJeu;
    mission = episode = sequence = evenement = 0;
    lieux.clear();
    decors.clear();
    nomCinematiqueGameOver.clear();
    InitVariables();
}
