#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>

// Gives the legs of one route their memory from a pool of their own, so that they lie side by side in the order in
// which they were added. The route is walked from end to end many times a tick, and legs spread over the heap make
// each step of a walk wait for memory; legs in a row are fetched ahead. Where a leg lies changes nothing else.
//
// Every copy of the allocator shares the pool, which lives as long as the last of them: a list that gives its legs to
// another on a move gives it the pool with them. A list that is copied, or copied into, keeps a pool of its own: the
// pool takes no lock, and a copy may be handed to another thread.
template <typename T>
class LegPoolAllocator {
public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    LegPoolAllocator() : m_pool(NewPool()) {}
    // Copied on a move too, so that a list that has given its legs away still has a pool to take new ones from.
    LegPoolAllocator(const LegPoolAllocator&) = default;
    LegPoolAllocator& operator=(const LegPoolAllocator&) = default;
    template <typename U>
    LegPoolAllocator(const LegPoolAllocator<U>& other) : m_pool(other.m_pool) {}

    LegPoolAllocator select_on_container_copy_construction() const { return {}; }

    T* allocate(std::size_t count) { return static_cast<T*>(m_pool->allocate(count * sizeof(T), alignof(T))); }
    void deallocate(T* place, std::size_t count) { m_pool->deallocate(place, count * sizeof(T), alignof(T)); }

    template <typename U>
    bool operator==(const LegPoolAllocator<U>& other) const {
        return m_pool == other.m_pool;
    }

private:
    template <typename U>
    friend class LegPoolAllocator;

    // Large enough for a leg, so that none goes past the pool to the heap.
    static constexpr std::size_t kLargestBlockBytes = 4096;

    static std::shared_ptr<std::pmr::unsynchronized_pool_resource> NewPool() {
        return std::make_shared<std::pmr::unsynchronized_pool_resource>(
            std::pmr::pool_options{.max_blocks_per_chunk = 0, .largest_required_pool_block = kLargestBlockBytes});
    }

    std::shared_ptr<std::pmr::unsynchronized_pool_resource> m_pool;
};
