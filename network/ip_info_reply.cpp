#include "network/ip_info_reply.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <string>
#include <utility>

namespace {

// The JSON string under the key, empty when absent or of another type.
QString ipInfoJsonText(const QJsonObject& object, const char* key) {
    const auto value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

}  // namespace

IpInfoReply::Status IpInfoReply::fail(std::string reason) {
    failure_ = std::move(reason);
    buffer_.clear();
    return status_ = Status::Failed;
}

IpInfoReply::Status IpInfoReply::feed(const QByteArray& bytes) {
    if (status_ != Status::More) {
        return status_;
    }
    buffer_ += bytes;
    if (!headerRead_) {
        if (const Status status = readHeader(); status != Status::More || !headerRead_) {
            return status;
        }
    }
    if (chunked_) {
        return readChunks();
    }
    if (static_cast<std::uint64_t>(buffer_.size()) >= contentLength_) {
        // The whole buffer is the body: bytes after the announced length make it no JSON answer.
        body_ = std::exchange(buffer_, {});
        return status_ = Status::Body;
    }
    return Status::More;
}

IpInfoReply::Status IpInfoReply::readHeader() {
    const auto end = buffer_.indexOf("\r\n\r\n");
    if (end < 0) {
        return buffer_.size() > maxHeader ? fail("Header too large") : Status::More;
    }
    if (end == 0 || end > maxHeader) {
        return fail(end == 0 ? "Header missing" : "Header too large");
    }
    for (const auto& raw : buffer_.left(end).split('\n')) {
        const QByteArray line = raw.trimmed();
        static const QByteArray lengthField = "Content-Length: ";
        if (line.startsWith(lengthField)) {
            bool number = false;
            contentLength_ = line.mid(lengthField.size()).toULongLong(&number);
            if (!number) {
                contentLength_ = 0;
            }
        } else if (line.compare("Transfer-Encoding: chunked", Qt::CaseInsensitive) == 0) {
            chunked_ = true;
        }
    }
    if (contentLength_ == 0 && !chunked_) {
        return fail("Content length missing or 0");
    }
    if (!chunked_ && contentLength_ > maxBody) {
        return fail("Content length " + std::to_string(contentLength_) + " too large");
    }
    buffer_.remove(0, end + 4);
    headerRead_ = true;
    return Status::More;
}

// Takes the chunks that are whole; the last one ends the body, a bad size line the answer.
IpInfoReply::Status IpInfoReply::readChunks() {
    for (;;) {
        const auto lineEnd = buffer_.indexOf("\r\n");
        // A size line is a few hex digits: one that never ends is no chunk.
        if (lineEnd < 0) {
            return buffer_.size() > 32 ? fail("Invalid chunk size") : Status::More;
        }
        bool number = false;
        // An extension after the size is no part of the number: such a line is refused.
        const auto size = buffer_.left(lineEnd).toULongLong(&number, 16);
        if (!number || size > maxBody - static_cast<std::uint64_t>(body_.size())) {
            return fail("Invalid chunk size");
        }
        const auto whole = static_cast<qsizetype>(lineEnd + size + 4);
        if (buffer_.size() < whole) {
            return Status::More;
        }
        if (size == 0) {
            buffer_.clear();
            return status_ = Status::Body;
        }
        body_ += buffer_.mid(lineEnd + 2, static_cast<qsizetype>(size));
        buffer_.remove(0, whole);
    }
}

bool parseIpInfoBody(const QByteArray& body, IpInfoFields& fields) {
    const auto document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        return false;
    }
    const auto object = document.object();
    fields.ip = ipInfoJsonText(object, "ip");
    fields.region = ipInfoJsonText(object, "region");
    fields.countryCode = ipInfoJsonText(object, "countryCode");
    fields.country = ipInfoJsonText(object, "country");
    fields.city = ipInfoJsonText(object, "city");
    fields.asn = ipInfoJsonText(object, "asn");
    fields.isp = ipInfoJsonText(object, "isp");
    return true;
}
