// Fixed-capacity store of the newest scans, 16 values each.
#pragma once

#include <cstdint>
#include <vector>

namespace sim {

class ScanRing {
public:
    void reset(std::uint64_t capacityScans);
    void push(const double *scans, std::uint64_t count);
    // Counts scans that were made but never stored.
    void skip(std::uint64_t count) { total_ += count; }
    // Total scans pushed since reset, including those overwritten since.
    std::uint64_t total() const { return total_; }
    std::uint64_t capacity() const { return capacity_; }
    // Copies the newest `count` scans (count <= capacity, <= total), oldest first.
    void copyNewest(std::uint64_t count, double *out) const;

private:
    std::vector<double> values_;
    std::uint64_t capacity_ = 0;
    std::uint64_t total_ = 0;
};

} // namespace sim
