#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/nfapi/simulation.h"

// Bulk transfers of a simulated process through the socket-filter kit to a BulkPeer.
namespace testing_support {

// Kilobits (of 1000 bits) a second of the bytes over the time.
double kbps(std::uint64_t bytes, std::chrono::duration<double> over);
// Connects as the process to the peer and, once connected, asks it for the mode (BulkPeer::Download
// or BulkPeer::Upload); the state says whether the kit let it through.
std::shared_ptr<nfapi::simulation::TcpConnection> connect_to_bulk_peer(
    const nfapi::simulation::Process& process, const boost::asio::ip::tcp::endpoint& peer, char mode);
// What the connection receives over the time, in kbps.
double received_kbps(nfapi::simulation::TcpConnection& connection, std::chrono::milliseconds over);

}  // namespace testing_support
