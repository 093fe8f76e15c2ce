// Script library: the table of places and decors of the running story.
#include "game/scenario/script_cameras.h"
#include "game/world/lieux.h"

void InitNameLieuxDecors(const std::string& fileLieux)
{
    delete pCLieux;
    pCLieux = new CLieux(fileLieux);
}

void FreeNameLieuxDecors()
{
    delete pCLieux;
    pCLieux = nullptr;
}
