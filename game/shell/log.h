// The game log "Meridane.log" in the data folder: emptied at start, opened
// and closed again for every line.
#pragma once

// Empties the log and writes its header entry and an empty entry.
void LogClear();

// Appends "* " + the formatted text + a line end, and sends the text to the
// debugger output. Texts longer than 1023 characters are cut.
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The engine console's handler: appends the line unchanged.
void Log2(const char* line);
