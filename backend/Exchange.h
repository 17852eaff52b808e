#pragma once

#include <functional>
#include <map>
#include <string>

namespace backend {

/// One HTTP request and its answer.
struct Exchange {
    std::string method;
    std::string path;
    /// The path and the query, as they arrived.
    std::string address;
    std::string body;
    /// The command word; empty for a file or a probe.
    std::string command;
    /// The decoded pairs of the address and the body. Where both have a key, the address holds.
    std::map<std::string, std::string> params;

    /// 0 until the request is answered.
    int status = 0;
    std::string answer;
    /// Break the connection off instead of answering.
    bool drop = false;
};

/// Runs on one of the server's threads, outside its lock, so it may block to delay its own exchange.
using ExchangeHook = std::function<void(Exchange&)>;

}  // namespace backend
