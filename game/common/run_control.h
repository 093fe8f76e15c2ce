// How one run of the game goes beyond the game's own switches: how many
// frames it runs, scripted input, pictures of chosen frames, and the frame
// pace. A headless run (MERIDANE_HEADLESS=1) also runs on a virtual clock
// that moves 1/60 s a frame and seeds the random numbers with a fixed value,
// so that its frames and pictures come out the same every time:
//
//   meridane [game switches] [--frames N] [--keys FILE] [--shot FRAME:OUT.tga]...
//
// Frames are counted from 1. MERIDANE_FPS=N paces the frames (60 by
// default, 0 runs them unpaced); MERIDANE_SEED=N is the headless seed (1).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/common/input_script.h"

struct ShotRequest {
    long frame;
    std::string path;
};

struct RunOptions {
    long frames = 0;  // 0: until the game ends
    std::vector<ScriptEvent> input;
    std::vector<ShotRequest> shots;
    bool help = false;
};

// The run switches among the arguments (the program's name not included);
// the game's own switches and anything not starting with "--" are left
// alone. False with a message for a bad or unknown "--" switch, a bad value
// or an input script that cannot be read.
bool ReadRunOptions(const std::vector<std::string>& arguments, RunOptions& options, std::string& error);

// The switches, for --help and usage errors.
const char* RunUsage();

// Reads the run switches of the application and sets the run up: --help
// prints the switches and ends with 0, a bad switch prints the error and
// the switches and ends with 2. Headless, the virtual clock starts here.
void StartRun();

// The seed of the random numbers: the wall clock times one value of the
// generator, or the fixed seed of a headless run.
std::uint32_t RunSeed();

// After each pass of the game task: the pictures asked for this frame, the
// clock and the pace; the application ends through its stop handler when
// the frames asked for have run.
void EndFrame();

// Hands the scripted input of the coming frame to the input devices, once
// a frame whoever asks first: the scheduler's input task does before each
// pass, and a loop that runs frames of its own (a cinematic) calls it in
// each of its frames, beside EndFrame.
void FeedFrameInput();

// Input made while the game runs, by a tool that plays the game itself
// and records what it pressed: asked once a frame where scripted input is
// handed over, before the script's own events of that frame, and what it
// returns is injected as they are. Set before the application runs.
using FrameInputSource = std::function<std::vector<ScriptEvent>(long frame)>;
void SetFrameInputSource(FrameInputSource source);

// Frames run so far.
long FramesRun();
