// The dialogue-file reader over arbitrary bytes, then the cursors walked
// over whatever tree it built.
#include <cstdint>
#include <string>

#include "engine/core/console.h"
#include "game/common/dialogue.h"

namespace {
// Feeds the input to the dialogue parser, visits the mission, episode, sequence and event lists of
// the tree that comes back, and steps the cursors of each event. Two lookups by number on the same
// tree end the run.
void Quiet(const char*) {}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (Vezaziz::ConsoleCallbackFunction(Quiet), true);
    (void)quiet;
    if (size > 1 << 20)
        return 0;
    auto d = CDialogue::FromText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt");
    for (SMission* m = d->pMission.get(); m; m = m->pNextMission.get())
        for (SEpisode* e = m->pEpisode.get(); e; e = e->pNextEpisode.get())
            for (SSequence* s = e->pSequence.get(); s; s = s->pNextSequence.get())
                for (SEvenement* v = s->pEvenement.get(); v; v = v->pNextEvenement.get()) {
                    // The loops do not stop at a null result, so a cursor that has returned null
                    // is asked again.
                    for (int i = 0; i < 4; ++i)
                        if (SDialogue* dialogue = CDialogue::GetNextDialogue(v))
                            for (int j = 0; j < 4; ++j)
                                CDialogue::GetNextReplique(dialogue);
                }
    GetReplique(1, 1, 1, 1, 1, 1, d.get());
    GetNextReplique(1, 1, 1, 1, 1, d.get());
    return 0;
}
