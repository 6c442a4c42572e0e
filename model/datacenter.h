#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

// A datacenter of the service, shared read-only by every thread once sign-in
// has made it. Only the id is needed to resolve the ids named in rule texts;
// the address and ping fields join when the server records are built.
struct Datacenter {
    std::uint32_t id = 0;
};

// Every datacenter of the initial data, by id.
using Datacenters = std::unordered_map<std::uint32_t, std::shared_ptr<Datacenter>>;
