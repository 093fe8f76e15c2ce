// Mission 5, a test bench for developers: the whole cast at once and a
// browser of every dialogue line.
#pragma once

class CInterfaceMoteur;

void EntryMissionTest(CInterfaceMoteur* Interf);
