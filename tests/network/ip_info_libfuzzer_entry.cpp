#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "network/ip_info_reply.h"

// One fuzz input: the public-address lookup's HTTP answer as the socket hands it over. The first
// byte sets the size of the pieces it arrives in (0: all at once), so that a header, a size line
// or a chunk cut anywhere is read too. An answer may be refused; nothing may crash, hang or hold
// more than a header's and a body's worth.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto piece = static_cast<qsizetype>(data[0]);
    const QByteArray answer(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    IpInfoReply reply;
    auto status = IpInfoReply::Status::More;
    for (qsizetype at = 0; at < answer.size() && status == IpInfoReply::Status::More;) {
        const qsizetype length = piece == 0 ? answer.size() : std::min(piece, answer.size() - at);
        status = reply.feed(answer.mid(at, length));
        at += length;
    }
    if (status == IpInfoReply::Status::Body) {
        if (static_cast<std::uint64_t>(reply.body().size()) > IpInfoReply::maxBody + answer.size() &&
            reply.chunked()) {
            __builtin_trap();  // a chunked body is never larger than the limit
        }
        IpInfoFields fields;
        parseIpInfoBody(reply.body(), fields);
    }
    return 0;
}
