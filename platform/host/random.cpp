/*
 * Keeps one generator per thread, so Srand reseeds only the calling thread's.
 */
#include "platform/host/random.h"

namespace host {
namespace {
thread_local CRandom15 gGenerator;
}

int Rand() { return gGenerator.Next(); }

void Srand(std::uint32_t seed) { gGenerator.Seed(seed); }

} // namespace host
