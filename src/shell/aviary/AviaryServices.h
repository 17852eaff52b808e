#pragma once

#include <memory>

namespace nestvale {

class Aviary;
class Effects;

/// The game's side of two of the core's services, for Services::Install.
std::shared_ptr<Aviary> MakeAviaryService();
std::shared_ptr<Effects> MakeEffectsService();

}  // namespace nestvale
