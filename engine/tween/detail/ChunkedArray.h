// A growing array kept in fixed chunks: elements keep their address as it grows (callbacks hold
// references across the growth), and neighbours sit side by side, so a walk in index order
// reads memory in order.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine::detail {

template <class T, std::size_t ChunkSize = 64>
class ChunkedArray {
public:
    T& operator[](std::size_t i) { return chunks_[i / ChunkSize][i % ChunkSize]; }
    const T& operator[](std::size_t i) const { return chunks_[i / ChunkSize][i % ChunkSize]; }
    std::size_t size() const { return size_; }

    // One more element, default-made (a whole chunk is made at once).
    T& emplace_back() {
        if (size_ == chunks_.size() * ChunkSize) {
            chunks_.push_back(std::make_unique<T[]>(ChunkSize));
        }
        return (*this)[size_++];
    }

private:
    std::vector<std::unique_ptr<T[]>> chunks_;
    std::size_t size_ = 0;
};

}  // namespace engine::detail
