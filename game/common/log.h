// The game's logs and its error box. "Meridane.log" and "Check_Dialogue.txt"
// lie in the data folder and are opened and closed again for every line.
#pragma once

// Empties the log and writes its header entry and an empty entry.
void LogClear();

// Appends "* " + the formatted text + a line end, and sends the text to the
// debugger output. Texts longer than 1023 characters are cut.
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The engine console's handler: appends the text unchanged, adding nothing.
// It is never a format: console lines carry names read from files.
void Log2(const char* text);
// The printf-style form of Log2: the formatted text, unprefixed.
void Log2f(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The dialogue-check log: LogDialClear empties "Check_Dialogue.txt" and
// writes the report header into the game log; LogDial appends "* " + the
// formatted text + a line end to the dialogue file.
void LogDialClear();
void LogDial(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The debugger output: standard error while a debugger is attached to the
// process, nowhere otherwise.
void output_debug_string(const char* text);

// The game's one way to report an error: the console line "MessageError:"
// + text, then a modal box titled "Erreur !!!". A text already shown once
// is not shown again (a fault met every frame would otherwise stop every
// frame); its console line is still written. Headless, the box is logged
// and answered at once. The most recent kMessageErrorTextsKept texts count
// as shown.
inline constexpr unsigned kMessageErrorTextsKept = 1024;
void MessageError(const char* text);
