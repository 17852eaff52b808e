/*
 * Carries out one blocking HTTP exchange for each call of Fetch through libcurl, and lets
 * IsAllowed put an address to the same check beforehand. A Transfer sets its options in the
 * constructor. Run then alternates between letting libcurl work and looking at the stop token and
 * the clock, until Finish turns the outcome into a response or a WebFailure. The callbacks fill
 * the one HttpResponse as data arrives, and Run reads the size of its body to see progress. The
 * request is held by reference and must outlive the exchange.
 */
#include "server/HttpTransport.h"

#include <memory>
#include <string_view>
#include <utility>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/Clock.h"
#include "util/Text.h"

namespace nestvale::HttpTransport {
namespace {

constexpr int FIRST_ERROR_STATUS = 400;
// An eleventh redirect fails the transfer, which Finish reports as a ConnectFailure.
constexpr long MAX_REDIRECTS = 10;
/// How often a silent connection looks at the clock and at its stop token.
constexpr int POLL_MILLISECONDS = 10;

template <auto FREE>
struct Deleter {
    void operator()(auto* handle) const { FREE(handle); }
};
template <typename T, auto FREE>
using Handle = std::unique_ptr<T, Deleter<FREE>>;

std::string UrlPart(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK) return {};
    // libcurl allocates the text, and the temporary handle frees it only after the returned string
    // has been built from it.
    return Handle<char, curl_free>(text).get();
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    // inet_pton writes network order, hence ntohl. 0x7F000001 shifted right by 24 bits leaves
    // 0x7F, or 127, so every IPv4 address whose first byte is 127 counts.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

/// libcurl refuses a space, which a word from the server may hold: the name of a language, say.
bool Parse(CURLU* url, const std::string& address) {
    // Without flags libcurl guesses no scheme, so an address that lacks one is refused.
    return curl_url_set(url, CURLUPART_URL, Util::ReplaceAll(address, " ", "%20").c_str(), 0) == CURLUE_OK;
}

bool IsSecure(CURLU* url) {
    const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && IsLoopback(UrlPart(url, CURLUPART_HOST)));
}

/// One exchange. It is driven through a multi handle so that the time-out runs on the game's clock and a stop is
/// prompt.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request) : request(request) {
        if (!easy || !multi || !url) throw std::bad_alloc();
        SetAddress();
        SetMethodAndHeaders();
        // Real time too: a caller that blocks the main thread also stops a manual clock.
        if (!request.timeoutOnlyWhenStalled) Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // never wait for a name lookup that is no longer wanted
        Set(CURLOPT_WRITEFUNCTION, &Transfer::ReceiveBody);
        Set(CURLOPT_WRITEDATA, &response);
        Set(CURLOPT_HEADERFUNCTION, &Transfer::ReceiveHeader);
        Set(CURLOPT_HEADERDATA, &response);
        curl_multi_add_handle(multi.get(), easy.get());
    }

    // The easy handle has to leave the multi handle before either is cleaned up; the members are
    // destroyed only after this body.
    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    // A stop requested beforehand throws before anything is sent. Each round looks at the outcome
    // before the deadline, so an exchange that ends just as its time runs out still counts.
    HttpResponse Run(const std::stop_token& stop) {
        const auto clock = Clock::Current();
        auto deadline = clock->Steady() + request.timeout;
        for (std::size_t received = 0; !stop.stop_requested();) {
            if (!Advance()) return Finish();
            // Growth of the body moves the deadline: with a time-out of 100 s, bytes that arrive
            // at second 90 allow silence until second 190. Headers alone do not move it.
            if (request.timeoutOnlyWhenStalled &&
                std::exchange(received, response.body.size()) != response.body.size()) {
                deadline = clock->Steady() + request.timeout;
            }
            if (clock->Steady() >= deadline) throw WebFailure("Timeout", "The request timed out");
            curl_multi_poll(multi.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
        }
        throw WebFailure("RequestCanceled", "The request was cancelled");
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so a numeric option must be passed as a
    // long: hence 1L and the casts.
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    long Info(CURLINFO which) const {
        long value = 0;
        curl_easy_getinfo(easy.get(), which, &value);
        return value;
    }

    void SetAddress() {
        if (!Parse(url.get(), request.url)) throw std::invalid_argument("The address cannot be read");
        if (!IsSecure(url.get())) {
            throw std::invalid_argument("Only HTTPS addresses, and HTTP ones on loopback, are fetched");
        }
        // libcurl uses the very handle that was checked, so no second parse can read the address
        // differently.
        Set(CURLOPT_CURLU, url.get());
        if (IsLoopback(UrlPart(url.get(), CURLUPART_HOST))) Set(CURLOPT_PROXY, "");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // IsSecure sees the first address only. This rule covers those that redirects lead to,
        // even when the exchange began over HTTP on loopback.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }

    void SetMethodAndHeaders() {
        if (request.method == "POST") {
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            // libcurl keeps this pointer and makes no copy, so the body must stay unchanged until
            // the exchange ends.
            Set(CURLOPT_POSTFIELDS, request.body.c_str());
            // A header without a value keeps libcurl from sending its own.
            AddHeader(request.body.empty() ? "Content-Type:" : "Content-Type: application/x-www-form-urlencoded");
            AddHeader("Expect:");
        }
        // Sent as a plain header because libcurl's own option for it would also decode the body.
        if (!request.acceptEncoding.empty()) AddHeader("Accept-Encoding: " + request.acceptEncoding);
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    // The append may return a new head, so the list is released for the call and its result owned
    // again.
    void AddHeader(const std::string& line) { headers.reset(curl_slist_append(headers.release(), line.c_str())); }

    /// False once the exchange is over.
    bool Advance() {
        int running = 0;
        const CURLMcode code = curl_multi_perform(multi.get(), &running);
        if (code != CURLM_OK) throw WebFailure("UnknownError", curl_multi_strerror(code));
        // Emptied before it is called, so that later rounds and redirects cannot call it again.
        if (onSent && Info(CURLINFO_REQUEST_SIZE) > 0) std::exchange(onSent, nullptr)();
        return running > 0;
    }

    HttpResponse Finish() {
        int queued = 0;
        const CURLMsg* const outcome = curl_multi_info_read(multi.get(), &queued);
        // No message, though nothing is running any more, counts as a failure too.
        const CURLcode code = outcome ? outcome->data.result : CURLE_GOT_NOTHING;
        if (code != CURLE_OK) throw WebFailure("ConnectFailure", curl_easy_strerror(code));

        response.status = static_cast<int>(Info(CURLINFO_RESPONSE_CODE));
        if (response.status >= FIRST_ERROR_STATUS) {
            throw WebFailure("ProtocolError",
                             fmt::format("The server answered {} {}", response.status, response.statusDescription),
                             std::move(response.body), response.status);
        }
        curl_header* encoding = nullptr;
        // The -1 asks for the last request of a redirect chain, the one whose body is kept.
        if (curl_easy_header(easy.get(), "Content-Encoding", 0, CURLH_HEADER, -1, &encoding) == CURLHE_OK) {
            response.contentEncoding = encoding->value;
        }
        return std::move(response);
    }

    static std::size_t ReceiveBody(char* data, std::size_t, std::size_t size, void* response) {
        try {
            static_cast<HttpResponse*>(response)->body.append(data, size);
            return size;
        } catch (const std::exception&) {
            return 0;  // fails the transfer; nothing may be thrown through libcurl
        }
    }

    /// Keeps the words of the status line, "HTTP/1.1 404 Not Found".
    static std::size_t ReceiveHeader(char* data, std::size_t, std::size_t size, void* response) {
        std::string_view line(data, size);
        if (!line.starts_with("HTTP/")) return size;
        line = line.substr(0, line.find_first_of("\r\n"));
        // In "HTTP/1.1 404 Not Found" the first space is at 8 and the second at 12, so the words
        // start at 13. After a redirect, the later status line replaces the earlier one.
        const std::size_t gap = line.find(' ', line.find(' ') + 1);
        static_cast<HttpResponse*>(response)->statusDescription = gap == line.npos ? "" : line.substr(gap + 1);
        return size;
    }

    const HttpRequest& request;
    std::function<void()> onSent = request.onSent;
    HttpResponse response;
    // Members are destroyed in reverse order, so the easy handle goes first, while the address and
    // header list that it points to still exist.
    Handle<CURLU, curl_url_cleanup> url{curl_url()};
    Handle<curl_slist, curl_slist_free_all> headers;
    Handle<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    Handle<CURL, curl_easy_cleanup> easy{curl_easy_init()};
};

}  // namespace

bool IsAllowed(const std::string& address) {
    const Handle<CURLU, curl_url_cleanup> url(curl_url());
    return url && Parse(url.get(), address) && IsSecure(url.get());
}

HttpResponse Fetch(const HttpRequest& request, std::stop_token stop) {
    // Initialised once, even when several threads arrive together. A failure is kept, so every
    // later call throws as well.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) throw std::runtime_error(curl_easy_strerror(started));
    return Transfer(request).Run(stop);
}

}  // namespace nestvale::HttpTransport
