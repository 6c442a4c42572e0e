#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string>

// The public-address lookup's HTTP answer as its bytes arrive: the header, then a body of the
// announced length or in chunks. Holds at most a header's and a body's worth of bytes: a peer
// that sends more, or a header or chunk line without end, fails the answer.
class IpInfoReply {
public:
    enum class Status { More, Body, Failed };

    // A reply body larger than this is no answer of the lookup's endpoint.
    static constexpr std::uint64_t maxBody = 64 * 1024;
    // A header longer than this is no answer either.
    static constexpr qsizetype maxHeader = 16 * 1024;

    // Takes the next bytes; Body once the whole body is there, Failed for an answer that cannot be one.
    Status feed(const QByteArray& bytes);

    // Valid once the header was read.
    bool headerRead() const { return headerRead_; }
    std::uint64_t contentLength() const { return contentLength_; }
    bool chunked() const { return chunked_; }
    // Valid after Body.
    const QByteArray& body() const { return body_; }
    // Why the answer failed, for the log.
    const std::string& failure() const { return failure_; }

private:
    Status readHeader();
    Status readChunks();
    Status fail(std::string reason);

    QByteArray buffer_;
    QByteArray body_;
    std::uint64_t contentLength_ = 0;
    bool chunked_ = false;
    bool headerRead_ = false;
    Status status_ = Status::More;
    std::string failure_;
};

// The lookup's fields of a JSON object; false (and nothing set) for any other body.
struct IpInfoFields {
    QString ip, region, countryCode, country, city, asn, isp;
};
bool parseIpInfoBody(const QByteArray& body, IpInfoFields& fields);
