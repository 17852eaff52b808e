/*
 * Fills the empty secret fields of a deployment from a JSON file in the data folder, making and
 * keeping what that file lacks. A table ties each JSON key to the field it fills and to its
 * length, so one loop serves them all. A value that the deployment already has wins, and is not
 * copied to the file.
 */
#include "app/Secrets.h"

#include <stdexcept>

#include <nlohmann/json.hpp>
#include <openssl/rand.h>

#include "engine/Files.h"
#include "engine/JsonText.h"
#include "platform/Deployment.h"
#include "util/Json.h"
#include "util/Text.h"

namespace nestvale {

namespace {

struct Secret {
    const char* key;
    std::string Deployment::*field;
    // Counted before the hex encoding.
    int bytes;
};

constexpr Secret SECRETS[] = {
    {"salt", &Deployment::signingSalt, 16},
    {"device-id-key", &Deployment::deviceIdKey, 8},
    {"device-id-iv", &Deployment::deviceIdIv, 8},
};

std::string RandomHex(int count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), count) != 1) throw std::runtime_error("The system gives no random numbers");
    return Util::ByteArrayToHexString(bytes);
}

/// A damaged file is not replaced: under another key the server would no longer know the device.
Json ReadKept(const std::filesystem::path& file) {
    if (!exists(file)) return Json::object();
    const Json kept = JsonText::TryParse<Json>(Files::Read(file));
    if (!kept.is_object()) throw std::runtime_error(file.string() + " is damaged; repair or delete it");
    return kept;
}

}  // namespace

void FillSecrets(Deployment& deployment, const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / "secrets.json";
    Json kept = ReadKept(file);
    const std::size_t keptBefore = kept.size();
    for (const auto& [key, field, bytes] : SECRETS) {
        if (!(deployment.*field).empty()) continue;
        if (!kept.contains(key)) kept[key] = RandomHex(bytes);
        deployment.*field = Util::GetString(kept, key);
    }
    // Keys are only added, so a larger count means that something new was made; a start that makes
    // nothing leaves the file alone.
    if (kept.size() != keptBefore) Files::WriteAtomically(file, kept.dump(2) + "\n");
}

}  // namespace nestvale
