// How the script library reports. An error is formatted into the shared
// buffer tmpbuf (cut to its size) and shown with MessageError; a few texts
// are only prepared there and never shown. Notes that do not stop a
// function are single lines on the engine console.
#pragma once

void ScriptError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ScriptText(const char* format, ...) __attribute__((format(printf, 1, 2)));
