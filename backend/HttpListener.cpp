#include "backend/HttpListener.h"

#include <filesystem>

#include <fmt/format.h>
#include <httplib.h>

namespace backend {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr std::size_t MAX_BODY_BYTES = 256 * 1024;
constexpr std::size_t THREAD_COUNT = 8;
constexpr int PAYLOAD_TOO_LARGE = 413;
constexpr int BAD_REQUEST = 400;

/// The library compresses JSON and XML for a client that asks, and leaves the other types alone.
std::string ContentTypeOf(const Exchange& exchange) {
    static const std::map<std::string, std::string> TYPES = {
        {".php", "application/json"}, {".json", "application/json"}, {".xml", "application/xml"},
        {".txt", "text/plain"},       {".png", "image/png"},         {".jpg", "image/jpeg"},
        {".mp3", "audio/mpeg"},       {".wav", "audio/wav"}};
    const auto found = TYPES.find(std::filesystem::path(exchange.path).extension());
    return found == TYPES.end() ? "application/octet-stream" : found->second;
}

void Serve(const ExchangeHook& handler, const httplib::Request& request, std::string body,
           httplib::Response& response) {
    Exchange exchange{
        .method = request.method, .path = request.path, .address = request.target, .body = std::move(body)};
    handler(exchange);
    if (exchange.drop) {
        // The library offers no way to close a connection but a body that is promised and never comes.
        response.set_content_provider(1, "application/octet-stream",
                                      [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return;
    }
    response.status = exchange.status;
    if (exchange.answer.empty()) return;
    response.set_header("Content-Type", ContentTypeOf(exchange));
    response.body = std::move(exchange.answer);
}

/// Reads the body itself, since the library would refuse a form over 8 kB and a full cage's sync can be larger.
void ServePost(const ExchangeHook& handler, const httplib::Request& request, const httplib::ContentReader& reader,
               httplib::Response& response) {
    if (request.is_multipart_form_data()) {
        response.status = BAD_REQUEST;
        return;
    }
    std::string body;
    const auto append = [&body](const char* data, std::size_t size) {
        body.append(data, size);
        return body.size() <= MAX_BODY_BYTES;
    };
    const bool hasBody = request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
    if (!hasBody || reader(append)) return Serve(handler, request, std::move(body), response);
    if (body.size() > MAX_BODY_BYTES) response.status = PAYLOAD_TOO_LARGE;
}

}  // namespace

HttpListener::HttpListener(int wantedPort) : server(std::make_unique<httplib::Server>()), port(wantedPort) {
    // Without the library's default SO_REUSEPORT, which would let two servers share a port unnoticed.
    server->set_socket_options([this](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listeningSocket = socket;
    });
    server->set_tcp_nodelay(true);
    server->set_payload_max_length(MAX_BODY_BYTES);
    // An idle connection would hold a thread, keep it polling and delay the stop.
    server->set_keep_alive_max_count(1);
    server->new_task_queue = [] { return new httplib::ThreadPool(THREAD_COUNT); };

    if (wantedPort == 0) port = server->bind_to_any_port(LOOPBACK);
    if (wantedPort == 0 ? port < 0 : !server->bind_to_port(LOOPBACK, port)) {
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", LOOPBACK, wantedPort));
    }
    // With the library's backlog of 5, a burst of connections waits a second for its turn.
    listen(listeningSocket, SOMAXCONN);
}

HttpListener::~HttpListener() {
    // The library closes its socket only when it has run.
    if (!isStarted) close(listeningSocket);
    Stop();
}

void HttpListener::Start(ExchangeHook handler) {
    server->Get(".*", [handler](const httplib::Request& request, httplib::Response& response) {
        Serve(handler, request, "", response);
    });
    server->Post(".*",
                 [handler](const httplib::Request& request, httplib::Response& response,
                           const httplib::ContentReader& reader) { ServePost(handler, request, reader, response); });
    thread = std::thread([this] { server->listen_after_bind(); });
    isStarted = true;
    // A stop that comes before the accept loop has begun would be lost.
    while (!server->is_running()) std::this_thread::yield();
}

void HttpListener::Stop() {
    if (!thread.joinable()) return;
    server->stop();
    thread.join();
}

std::string HttpListener::BaseAddress() const {
    return fmt::format("http://{}:{}", LOOPBACK, port);
}

}  // namespace backend
