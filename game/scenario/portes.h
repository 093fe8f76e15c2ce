// The door pass of each frame in play mode, before the camera tracking:
// the player walking into an active door changes decor; other walking
// characters and pushed objects are sent to the destination decor, or onto
// the arrival door of a teleport door.
#pragma once

void GestionPortes();
