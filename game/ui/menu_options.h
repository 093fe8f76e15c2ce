// The option actions of the 3-D menu: quit and back to the game, the three
// volumes and the subtitles, the screen size and the rendering mode. Each
// change is in force at once and shown on the options pages' indicators
// and buttons; the settings file is written when the menu closes.
#pragma once

// The three volumes to the sound-effect, music and voice managers.
void interface3D_MiseAJourVolumes();
// The same and, while the menu runs, the sound page's indicators and
// buttons.
void interface3D_MiseAJourVolumesAndGFX();
// Buttons 605 and 606 and the size indicator for the screen width.
void UpdateResolutionButtons();
// Buttons 609 and 610 and the rendering indicator for the mode in force.
void UpdateRenderingButtons();

// 0 software, 1 the 3-D device; the result has no meaning for callers.
int Interface3D_SetModeRendu3D(int mode);
void Interface3D_SetNewResolution(int width, int height);

void FnAct_Quit();
void FnAct_Quit_Confirmed();
void FnAct_BackToGame();
void FnAct_BackMain_OM();
void FnAct_AudioControls();
void FnAct_VideoControls();
void FnAct_BackOption_CM();
void FnAct_ResolutionUp();
void FnAct_ResolutionDown();
void FnAct_HardAccelerationOff();
void FnAct_HardAccelerationOn();
void FnAct_SubtitlesOn();
void FnAct_SubtitlesOff();
void FnAct_MusicVolumeUp();
void FnAct_MusicVolumeDown();
void FnAct_SoundsVolumeUp();
void FnAct_SoundsVolumeDown();
void FnAct_DialogueVolumeUp();
void FnAct_DialogueVolumeDown();
