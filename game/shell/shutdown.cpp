// The game's stop and exception handlers.
#include <exception>

#include "engine/core/console.h"
#include "game/common/archives.h"
#include "game/common/dialogue.h"
#include "game/common/fonts.h"
#include "game/common/shell_globals.h"
#include "game/entities/effects.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/sound/musique.h"
#include "game/sound/sound_game.h"
#include "game/state/interface_moteur.h"
#include "game/ui/interface3d.h"
#include "game/ui/interface_dispatcher.h"
#include "game/ui/interface_jeu.h"
#include "game/world/decor.h"
#include "game/world/game_light.h"
#include "game/world/lieux.h"
#include "game/world/trigger.h"
#include "media/bigfile/jfile.h"
#include "media/sprites/spr_library.h"
#include "platform/application.h"

namespace {

// Called before the work it names, and std::endl flushes the line, so the last line in the console
// names the step in which a stop got stuck.
void Step(const char* line) { Vezaziz::console << line << std::endl; }

} // namespace

// The interfaces end first, while the entities, sounds and fonts still exist. The archives close
// near the end, after the sprite library, whose file callbacks were given bfDivers at startup.
void OnTerminate(Vezaziz::CApplication const&)
{
    jfile::FILE_WriteLog();
    if (InterfaceMoteur.Mode() == CInterfaceMoteur::kModeMenu)
        Interface3D_Stop();
    if (CInterfaceJeu::pInterface != nullptr)
        EndInterfaceJeu();
    Step("Terminate: delete effets");
    CEffets::DeleteAll();
    Step("Terminate: free_decors ");
    free_decor();
    Step("Terminate: delete musiques ");
    // Deleting a null pointer does nothing, so a part that was never created needs no test. The
    // global is cleared at once so that no later step reaches the deleted object through it.
    delete pCMusique;
    pCMusique = nullptr;
    Step("Terminate: delete SoundGame ");
    delete SoundGame;
    SoundGame = nullptr;
    Step("Terminate: delete dialogue ");
    delete pCDialogue;
    pCDialogue = nullptr;
    Step("Terminate: delete objets ");
    // Supprime receives the address of the list head and has to move it on, since a null head is
    // the loop's only way out. Objects go before characters because an object can refer to the
    // character carrying it.
    while (liste_objet != nullptr)
        liste_objet->Supprime(&liste_objet);
    Step("Terminate: delete persos ");
    while (liste_perso != nullptr)
        liste_perso->Supprime(&liste_perso);
    Step("Terminate: delete lumi\xe9res ");
    while (listLight != nullptr)
        listLight->Suprime(listLight);
    Step("Terminate: delete trigger ");
    while (liste_trigger != nullptr)
        liste_trigger->Supprime(liste_trigger);
    Step("Terminate: delete noms lieux");
    delete pCLieux;
    pCLieux = nullptr;
    Step("Terminate: delete fontes");
    FreeFontes();
    FreeBankSpr();
    Spr_Release();
    Step("Terminate : Close sound manager");
    // The flag is false when startup found no sound device, and in that case the manager was never
    // opened.
    if (globalSound) {
        Step("Terminate: free Sound manager ");
        Sdmgr.Close();
    }
    Step("Terminate : close BigFile manager");
    bfDivers.Close();
    bfMusiques.Close();
    bfDialogues.Close();
    Step("Terminate ");
    Interface3D_ClearOnce();
}

void OnException(std::exception& exception) { Vezaziz::console << "Exception : " << exception.what() << std::endl; }
