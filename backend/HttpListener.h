#pragma once

#include <memory>
#include <thread>

#include "backend/Exchange.h"

namespace httplib {
class Server;
}

namespace backend {

/// A loopback port that turns HTTP requests into exchanges. Its threads sleep while no request is under way.
class HttpListener {
public:
    /// Takes the port (any free one for 0), or throws.
    explicit HttpListener(int port);
    /// Waits for the exchanges that are under way.
    ~HttpListener();

    /// Starts answering. `handler` runs on several threads at once.
    void Start(ExchangeHook handler);
    void Stop();

    int Port() const { return port; }
    std::string BaseAddress() const;

private:
    std::unique_ptr<httplib::Server> server;
    int listeningSocket = -1;
    int port;
    bool isStarted = false;
    std::thread thread;
};

}  // namespace backend
