#pragma once

#include <span>

#include "backend/Content.h"

// The lists of files that the client downloads. They are read from the served folders, so they cannot disagree with
// what the build made; a manifest leaves out a pack that is not there.
namespace backend {

/// Everything needed to show these birds and items in front of a theme.
Json Manifest(const Content& content, std::span<const Bird> birds, std::span<const Item> items, Id theme);

Json BirdPack(const Content& content, Id kind);
Json ItemPack(const Content& content, Id kind);
Json ThemePack(const Content& content, Id theme);

/// 1 for a skeletal theme and 0 for a picture.
std::int64_t SpineFlag(const Content& content, Id theme);

}  // namespace backend
