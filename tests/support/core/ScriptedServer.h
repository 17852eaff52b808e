#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nestvale::test {

/// A real HTTP server on loopback that answers as a test tells it to and keeps what it was asked.
class ScriptedServer {
public:
    struct Asked {
        std::string method;
        std::string target;  ///< path and query, as they were sent
        std::string body;
        std::string contentType;
        std::string acceptEncoding;

        bool operator==(const Asked&) const = default;
    };

    struct Reply {
        std::string body = "{}";
        int status = 200;
        std::string contentEncoding;
        /// The connection breaks half-way through the body.
        bool isCutOff = false;
    };

    using Script = std::function<Reply(const Asked&)>;

    ScriptedServer();
    ~ScriptedServer();

    /// "http://127.0.0.1:port"
    std::string Address() const;

    /// Answers the targets that hold `part`; a later rule wins, and 404 is the answer without one. Scripts run one at a
    /// time, on the server's threads.
    void On(std::string part, Script script);
    void Answer(std::string part, Reply reply);

    /// From now on, targets that hold `part` get no answer until they are released, oldest first.
    void Hold(std::string part);
    void Release(int count);
    void ReleaseAll();

    /// What has arrived so far with `part` in its target.
    std::vector<Asked> Requests(const std::string& part = {}) const;

private:
    struct State;
    const std::unique_ptr<State> state;
};

}  // namespace nestvale::test
