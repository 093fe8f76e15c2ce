// The default entry of a table of functions that a higher floor fills at
// start-up: until it does, a call says which entry is missing (through
// MessageError, so tests see it) and answers as a failed call would.
#pragma once

#include <string>

#include "game/common/log.h"

template <typename F>
struct UnboundService;

template <typename R, typename... A>
struct UnboundService<R (*)(A...)> {
    template <const char* name>
    static R Call(A...)
    {
        MessageError((std::string("Not bound at start-up: ") + name).c_str());
        return R();
    }
};

// unboundService<decltype(STable::Entry), kEntryName>
template <typename F, const char* name>
constexpr F unboundService = &UnboundService<F>::template Call<name>;
