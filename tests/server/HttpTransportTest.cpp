/*
 * Checks what the transport refuses: addresses other than https and loopback, a certificate that
 * nobody vouches for, and a redirect to plain http. Site runs a real server on loopback and counts
 * the visits to "/secret", so a test can see whether a refused request got through all the same.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "server/HttpTransport.h"

namespace nestvale {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr char LOOPBACK[] = "127.0.0.1";

/// A certificate for loopback whose only flaw is that nobody vouches for it.
struct SelfSigned {
    SelfSigned() {
        X509_NAME* const name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(LOOPBACK), -1, -1,
                                   0);
        X509_set_issuer_name(certificate.get(), name);
        // Valid from a minute ago until an hour from now, so the dates give no reason to refuse
        // it.
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        // The signature covers the names, dates and key, so it has to come last.
        X509_sign(certificate.get(), key.get(), EVP_sha256());
    }

    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    const std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

/// Runs a server on loopback: "/moved" redirects to "/secret", whose visits it counts.
class Site {
public:
    explicit Site(httplib::Server& server) : port(server.bind_to_any_port(LOOPBACK)), server(server) {
        server.Get("/secret", [this](const httplib::Request&, httplib::Response&) { ++visits; });
        server.Get("/moved",
                   [](const httplib::Request&, httplib::Response& answer) { answer.set_redirect("/secret"); });
        // The port is already bound and known here. The wait below keeps a test from calling, or
        // the destructor from stopping, a server that does not run yet.
        listener = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    // Ends the listening loop; the thread is joined when the members are destroyed, which would
    // block for good if the loop still ran.
    ~Site() { server.stop(); }

    std::string Address(const std::string& scheme, const std::string& path) const {
        return scheme + "://" + LOOPBACK + ":" + std::to_string(port) + path;
    }

    const int port;
    std::atomic<int> visits = 0;

private:
    httplib::Server& server;
    std::jthread listener;
};

TEST(HttpTransport, RefusesEveryAddressButHttpsAndLoopback) {
    // The last two only look like loopback: one is a longer host name, and in the other the digits
    // before the "@" are a user name.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "http://birds.invalid/", "127.0.0.1",
                            "http://127.0.0.1.invalid/", "http://127.0.0.1@birds.invalid/"}) {
        EXPECT_THROW(HttpTransport::Fetch({url}), std::invalid_argument) << url;
    }
}

TEST(HttpTransport, SendsNothingToAServerWithAnUntrustedCertificate) {
    const SelfSigned identity;
    httplib::SSLServer server(identity.certificate.get(), identity.key.get());
    const Site site(server);

    EXPECT_THAT([&] { HttpTransport::Fetch({site.Address("https", "/secret")}); },
                ThrowsMessage<WebFailure>(HasSubstr("certificate")));
    EXPECT_EQ(site.visits, 0);

    // A client that skips the check gets through, so the zero above is due to the certificate and
    // not to a dead server.
    httplib::SSLClient careless(LOOPBACK, site.port);
    careless.enable_server_certificate_verification(false);
    careless.Get("/secret");
    EXPECT_EQ(site.visits, 1);
}

TEST(HttpTransport, FollowsNoRedirectToPlainHttp) {
    httplib::Server server;
    const Site site(server);
    EXPECT_THROW(HttpTransport::Fetch({site.Address("http", "/moved")}), WebFailure);
    EXPECT_EQ(site.visits, 0);
}

}  // namespace
}  // namespace nestvale
