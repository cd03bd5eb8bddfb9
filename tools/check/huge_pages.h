// Memory for the checker's large arrays, in huge pages where the system grants them. The
// exploration forks its workers from a process that holds millions of positions: a fork copies
// one page-table entry for each 2 MiB of huge pages instead of 512, and the workers are up and
// gone sooner. Small arrays come from the heap as usual.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <new>
#include <vector>

template <class T>
struct HugePageAllocator {
    using value_type = T;
    static constexpr size_t HUGE_PAGE = size_t{2} << 20;
    // Below this, an array of its own mapping would cost more than it saves.
    static constexpr size_t SMALLEST = size_t{1} << 20;

    HugePageAllocator() = default;
    template <class U>
    HugePageAllocator(const HugePageAllocator<U>&) {}

    static size_t mapped_bytes(size_t n) {
        return (n * sizeof(T) + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
    }
    T* allocate(size_t n) {
        if (n * sizeof(T) < SMALLEST) return static_cast<T*>(::operator new(n * sizeof(T)));
        void* p = mmap(nullptr, mapped_bytes(n), PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        madvise(p, mapped_bytes(n), MADV_HUGEPAGE);  // a refusal leaves ordinary pages
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t n) {
        if (n * sizeof(T) < SMALLEST) {
            ::operator delete(p);
            return;
        }
        munmap(p, mapped_bytes(n));
    }
};

template <class T, class U>
bool operator==(const HugePageAllocator<T>&, const HugePageAllocator<U>&) {
    return true;
}
template <class T, class U>
bool operator!=(const HugePageAllocator<T>&, const HugePageAllocator<U>&) {
    return false;
}

// A vector in such memory.
template <class T>
using HugeVector = std::vector<T, HugePageAllocator<T>>;
