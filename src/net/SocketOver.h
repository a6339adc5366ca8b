// What the TCP and UDP sockets share over their platform connection: the connection itself,
// guarded by _syncer (taken to publish, copy or close it, never across a blocking call), the
// one I/O thread per connection (it resolves the address, opens the connection, then reads),
// connect, disconnect and send. The kinds say how a connection opens, how a failure to open
// is reported and how they read.
#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "core/CoreExceptions.h"
#include "net/ISocket.h"
#include "net/SocketEngine.h"

namespace tez::sockets {

template <class Connection>
class SocketOver : public ISocket {
  public:
    using ISocket::ISocket;
    ~SocketOver() override { shutdown(); }

    // The base part, then Connecting and the I/O thread. Once Disconnected, the previous
    // connection's thread has ended or is ending (its socket was closed), so waiting for it
    // first is short, and it reads the address no more when the base part writes it.
    bool connect() override {
        if (state == SocketState::Disconnected) joinIoThread();
        if (!ISocket::connect()) return false;
        state = SocketState::Connecting;
        _ioThread = std::thread([this, generation = generation()] { connectThread(generation); });
        return true;
    }

    bool disconnect() override {
        if (state == SocketState::Disconnected) return false;
        state = SocketState::Disconnecting;
        {
            std::lock_guard lock(_syncer);
            if (_connection) {
                try {
                    _connection->Close();
                } catch (const std::exception& e) {
                    _engine.log(platform::LogType::Error, std::string("Disconnect error ") + e.what());
                }
                _connection.reset();
            }
        }
        state = SocketState::Disconnected;
        return true;
    }

    bool send(std::span<const uint8_t> data) override {
        std::shared_ptr<Connection> connection = current();
        if (!connection || state != SocketState::Connected) {
            _engine.log(platform::LogType::Error, "Trying to write to disconnected socket");
            return false;
        }
        try {
            connection->Send(data);
            return true;
        } catch (const std::exception& e) {
            _engine.log(platform::LogType::Error, std::string("General error writing to socket ") + e.what());
            handleException(SocketCode::SendError);
            return false;
        }
    }

    // The socket kinds call it first in their destructors, before the thread could see a
    // half-destroyed object.
    void shutdown() override {
        disconnect();
        joinIoThread();
    }

  protected:
    // I/O thread: opens the published connection to the address; false when it did not
    // open and the kind has reported why (or a disconnect ended the attempt).
    virtual bool open(Connection& connection, const platform::IpAddress& address) = 0;
    // I/O thread: the address did not resolve, or opening failed.
    virtual void openFailed(const std::exception& failure) = 0;
    // I/O thread, while Connected.
    virtual void readLoop(Connection& connection) = 0;

  private:
    void connectThread(uint64_t generation) {
        std::shared_ptr<Connection> connection;
        try {
            const auto address = getIpAddress(serverAddress);
            if (!address) throw InvalidOperationException("Invalid IPAddress. Address: " + serverAddress);
            connection = std::make_shared<Connection>(address->Family());
            if (!publish(connection, generation)) return;
            if (!open(*connection, *address) || !markConnected(*connection)) return;
        } catch (const std::exception& e) {
            openFailed(e);
            return;
        }
        _engine._packetHandler.reset();
        _engine.enqueueStatusCallback(SocketCode::Connect, generation);
        readLoop(*connection);
        disconnect();
    }

    // Makes the new connection the socket's one, unless a disconnect or a newer connect came
    // first; then the caller drops it.
    bool publish(const std::shared_ptr<Connection>& connection, uint64_t generation) {
        std::lock_guard lock(_syncer);
        if (state != SocketState::Connecting || _generation != generation) return false;
        _connection = connection;
        return true;
    }

    // Connecting to Connected, unless a disconnect came first (then the connection is closed).
    bool markConnected(Connection& connection) {
        SocketState expected = SocketState::Connecting;
        if (state.compare_exchange_strong(expected, SocketState::Connected)) return true;
        connection.Close();
        return false;
    }

    std::shared_ptr<Connection> current() {
        std::lock_guard lock(_syncer);
        return _connection;
    }

    void joinIoThread() {
        if (_ioThread.joinable() && _ioThread.get_id() != std::this_thread::get_id()) _ioThread.join();
    }

    std::shared_ptr<Connection> _connection;
    std::mutex _syncer;
    std::thread _ioThread;
};

}  // namespace tez::sockets
