#include "tests/support/udp_test_servers.h"

#include <stdexcept>

#include "tests/support/delayed_call.h"

namespace testing_support {

ScriptedUdpServer::ScriptedUdpServer(const QHostAddress& address, std::uint16_t port) : address_(address) {
    if (!socket_.bind(address, port)) {
        throw std::runtime_error("The test UDP server cannot bind: " + socket_.errorString().toStdString());
    }
    connect(&socket_, &QUdpSocket::readyRead, this, &ScriptedUdpServer::onReadyRead);
}

void ScriptedUdpServer::onReadyRead() {
    while (socket_.hasPendingDatagrams()) {
        const QNetworkDatagram request = socket_.receiveDatagram();
        received_.push_back(request.data());
        Step step = delay_;
        if (!script_.empty()) {
            step = script_.front();
            script_.pop_front();
        }
        const auto data = answer(request);
        if (!step || !data) {
            continue;
        }
        const Reply reply{*data, request.senderAddress(), static_cast<std::uint16_t>(request.senderPort())};
        callAfterAtLeast(this, *step, [this, reply] { deliver(reply); });
    }
}

void ScriptedUdpServer::deliver(const Reply& reply) {
    if (!reorder_) {
        send(reply);
        return;
    }
    if (!held_) {
        held_ = reply;
        return;
    }
    send(reply);
    send(*held_);
    held_.reset();
}

void ScriptedUdpServer::send(const Reply& reply) {
    QUdpSocket& socket = replySource_ == ReplySource::Server ? socket_ : otherSocket_;
    for (int copies = duplicate_ ? 2 : 1; copies > 0; --copies) {
        socket.writeDatagram(reply.data, reply.to, reply.port);
    }
}

void ScriptedUdpServer::setReplySource(ReplySource source) {
    replySource_ = source;
    if (source == ReplySource::Server || otherSocket_.state() == QAbstractSocket::BoundState) {
        return;
    }
    const bool otherAddress = source == ReplySource::OtherAddress;
    const QHostAddress from = otherAddress ? QHostAddress(QStringLiteral("127.0.0.2")) : address_;
    if (!otherSocket_.bind(from, otherAddress ? port() : 0)) {
        throw std::runtime_error("The test UDP server cannot bind its second socket: " +
                                 otherSocket_.errorString().toStdString());
    }
}

}  // namespace testing_support
