// The error and trace files of the 3-D editor tools, "pel_edit_err.txt" and
// "pel_edit_log.txt" in the data folder. Texts are cut at 255 characters;
// a file that cannot be opened gets nothing.
#pragma once

// Append "\r\n" + text + " [date time]" to the error file.
void Qen_erreur(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Qen_ERREUR(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Creates or empties the trace file and writes "--- log pel_edit ---".
void debug_init_text();
// Appends "\r\n" + text to the trace file.
void debug_log_text(const char* format, ...) __attribute__((format(printf, 1, 2)));
