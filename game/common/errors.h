// An error box with a way out, kept from the tools the game shares code
// with; the music and sound-effect managers report decoding errors with it.
#pragma once

class CErrors {
public:
    CErrors() = default;
    ~CErrors() = default;

    // The text, then the number with "%u \n", to the debugger output.
    void OutDebug(char* text, int number);
    // A box with OK and Cancel. Cancel ends the process at once, without
    // the stop handler, when asked on the main thread; a box asked from a
    // worker thread is answered OK (workers never end the process).
    void Errors(char* caption, char* text);
};

extern CErrors* Cerr;

void C_CreateErrorsObj();
void C_DeleteErrorsObj();
void C_OutDebug(char* text, int number);
void C_Erreur(char* caption, char* text);
