#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "platform/ndisapi/ndisapi_types.h"

namespace ndisapi {

// Aligned storage for a record that ends in a variable number of elements
// (a batch request with its frame pointers, a filter table with its rows).
template <class Record, class Element>
class VariableRecord {
public:
    explicit VariableRecord(std::uint32_t capacity)
        : capacity_(capacity),
          storage_((sizeof(Record) + capacity * sizeof(Element) + sizeof(std::uint64_t) - 1) /
                   sizeof(std::uint64_t)) {
        record_ = new (storage_.data()) Record{};
    }
    VariableRecord(const VariableRecord&) = delete;
    VariableRecord& operator=(const VariableRecord&) = delete;

    Record* get() { return record_; }
    const Record* get() const { return record_; }
    Record* operator->() { return record_; }
    std::uint32_t capacity() const { return capacity_; }
    // Bytes from the start of the record to the end of its last element.
    std::size_t size() const { return sizeof(Record) + capacity_ * sizeof(Element); }

private:
    std::uint32_t capacity_;
    std::vector<std::uint64_t> storage_;
    Record* record_;
};

// A batch request with room for `capacity` frames; packet_count starts at 0.
using EthMRequestBuffer = VariableRecord<ETH_M_REQUEST, INTERMEDIATE_BUFFER*>;

// A filter table block with room for `capacity` rows; row_count starts at 0.
using FilterTableBuffer = VariableRecord<STATIC_FILTER_TABLE, STATIC_FILTER>;

}  // namespace ndisapi
