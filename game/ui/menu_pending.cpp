// Bodies of functions the 3-D menu calls whose owners are still building
// them: the frame's player keys and object updates do nothing. Each goes when its
// owner's body lands.
#include "game/shell/frame_loop.h"

void GereTouche() {}
void GereObjet() {}
