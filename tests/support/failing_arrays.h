// Arrays allocated without exceptions (new (std::nothrow) T[n]) that fail
// on request, for the code paths that must survive an allocation refused.
// Include this header in exactly one file of a test program: it replaces
// that program's nothrow array allocation, which otherwise hands out the
// ordinary one.
#pragma once

#include <cstddef>
#include <new>

namespace test {

// The next this many nothrow array allocations fail.
inline int gFailingNothrowArrays = 0;

class FailingNothrowArrays {
public:
    explicit FailingNothrowArrays(int count = 1) { gFailingNothrowArrays = count; }
    ~FailingNothrowArrays() { gFailingNothrowArrays = 0; }
    FailingNothrowArrays(const FailingNothrowArrays&) = delete;
    FailingNothrowArrays& operator=(const FailingNothrowArrays&) = delete;
};

} // namespace test

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    if (test::gFailingNothrowArrays > 0) {
        --test::gFailingNothrowArrays;
        return nullptr;
    }
    try {
        return ::operator new[](size);
    } catch (...) {
        return nullptr;
    }
}
