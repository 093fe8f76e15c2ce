// Allocator for the work arrays that the processor kernels walk with
// aligned 16-byte loads: the first element sits on an Alignment boundary.
// Every block carries spare room after its n elements (at least
// Alignment + 8 bytes before rounding), so a 16-byte load of the last
// element stays inside the block; the raw address of the block is kept in
// a full pointer-sized slot right after the n elements.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

namespace Vezaziz {

template <class T, std::size_t Alignment = 64>
class CTAlignedAllocator {
public:
    static_assert(Alignment > 0 && (Alignment & (Alignment - 1)) == 0, "alignment must be a power of two");

    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using propagate_on_container_move_assignment = std::true_type;
    using is_always_equal = std::true_type;

    template <class U>
    struct rebind {
        using other = CTAlignedAllocator<U, Alignment>;
    };

    // Spare elements behind the n that were asked for.
    static constexpr size_type kSpare = (Alignment + sizeof(void*) + sizeof(T) - 1) / sizeof(T);

    CTAlignedAllocator() noexcept = default;
    template <class U>
    CTAlignedAllocator(const CTAlignedAllocator<U, Alignment>&) noexcept
    {
    }

    T* allocate(size_type n)
    {
        if (n > max_size())
            throw std::bad_array_new_length();
        void* raw = ::operator new((n + kSpare) * sizeof(T));
        const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(raw);
        const std::uintptr_t aligned = (address + Alignment - 1) & ~static_cast<std::uintptr_t>(Alignment - 1);
        unsigned char* data = static_cast<unsigned char*>(raw) + (aligned - address);
        std::memcpy(data + n * sizeof(T), &raw, sizeof raw);
        return reinterpret_cast<T*>(data);
    }

    void deallocate(T* p, size_type n) noexcept
    {
        if (p == nullptr)
            return;
        void* raw;
        std::memcpy(&raw, reinterpret_cast<unsigned char*>(p) + n * sizeof(T), sizeof raw);
        ::operator delete(raw);
    }

    static constexpr size_type max_size() noexcept
    {
        return std::numeric_limits<size_type>::max() / sizeof(T) - kSpare;
    }

    friend bool operator==(const CTAlignedAllocator&, const CTAlignedAllocator&) noexcept { return true; }
};

} // namespace Vezaziz
