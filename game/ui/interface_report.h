// How the in-game interfaces report: a formatted error box.
#pragma once

void InterfaceError(const char* format, ...) __attribute__((format(printf, 1, 2)));
