// Mission 3: the episode dispatcher, the frame function of episode 1 (the
// port of the Lestrygons "POR", their town "LES", their gaol and palace
// "GEO"), the episode's range function for the fights in the port, and the
// episode's script functions. The scenario reaches them only through the
// dispatch tables, which this library fills when it is linked in; tests
// call them directly.
#pragma once

#include <string>

class CInterfaceMoteur;

// Episode 0 becomes 2 (its set-up runs in the next frame); episodes 1 and
// 2 run their frame functions.
void EntryMission3(CInterfaceMoteur* Interf);

// One frame of episode 1, by sequence: 0 set-up, 1 the arrival at the
// port, 123 the chapter menu; 2 to 5 call the functions below.
void EntryMission3Episode1(CInterfaceMoteur* Interf);
// Sequence 2 (the Lestrygons' town), 3 (the gaol), 4 (the capture and the
// days in the gaol), 5 (the departure from the port).
void Mission3Episode1Sequence2(CInterfaceMoteur* Interf);
void Mission3Episode1Sequence3(CInterfaceMoteur* Interf);
void Mission3Episode1Sequence4(CInterfaceMoteur* Interf);
void Mission3Episode1Sequence5(CInterfaceMoteur* Interf);

// One frame of episode 2 (Circee's house "LAC"), by sequence: 0 set-up,
// 1 the welcome and the pig potion, 2 and 3 the hero as a pig (Merops'
// hunt, the ropes and the phial), 4 Circee healed and the hero restored,
// 5 the shore "CON" and the hand-over to mission 4, 123 the chapter menu.
void EntryMission3Episode2(CInterfaceMoteur* Interf);

// The fights in the port, whatever the sequence of episode 1; bound to the
// story positions (3, 1, 1) to (3, 1, 5).
bool fonctionPlages_M3E1S1_M3E1S5(CInterfaceMoteur* Interf);

// ---- The episode's script functions ----

// Sends the three walking slaves of the port from where they stand to
// their other places; nothing while none stands in one.
void DeplacementDesEsclaves();
// The held objet1 is put down (on lieu when not empty) and objet2 goes
// into the hero's hand; always true.
bool PoseMetEnMainObjet(const std::string& perso, const std::string& objet1, const std::string& objet2,
                        std::string lieu);
// Queues the pick-up ("Prendre sol" / "Prendre debout") whose end swaps
// the held obj for obj2, or puts obj2 in hand when obj is empty.
bool PosePrendreSol(const std::string& perso, const std::string& obj, const std::string& obj2);
bool PosePrendreDebout(const std::string& perso, const std::string& obj, const std::string& obj2);
