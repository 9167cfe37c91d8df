#include "ScanRing.h"

#include "Signals.h"

#include <algorithm>

namespace sim {

void ScanRing::reset(std::uint64_t capacityScans)
{
    capacity_ = capacityScans;
    total_ = 0;
    values_.assign(capacityScans * kChannels, 0.0);
}

void ScanRing::push(const double *scans, std::uint64_t count)
{
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t slot = (total_ + i) % capacity_;
        std::copy_n(scans + i * kChannels, kChannels, values_.begin() + slot * kChannels);
    }
    total_ += count;
}

void ScanRing::copyNewest(std::uint64_t count, double *out) const
{
    for (std::uint64_t scan = total_ - count; scan < total_; ++scan) {
        const std::uint64_t slot = scan % capacity_;
        out = std::copy_n(values_.begin() + slot * kChannels, kChannels, out);
    }
}

} // namespace sim
