#pragma once

#include <filesystem>

namespace nestvale {

struct Deployment;

/// Gives the deployment the salt and the device-id key and iv that it lacks. They are made at random on the first
/// start, and kept in a file of the data folder that only the user can read.
void FillSecrets(Deployment& deployment, const std::filesystem::path& dataFolder);

}  // namespace nestvale
