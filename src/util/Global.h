#pragma once

#include <cstdint>
#include <string>

/// Process-wide settings. A restart of the game keeps them all, except the view mode.
namespace nestvale::Global {

enum ViewMode { viewModeUser, viewModeFriend };

/// An art size class in pixels.
struct ArtSize {
    int shortSide = 0;
    int longSide = 0;

    bool operator==(const ArtSize&) const = default;
};

/// Whether the aviary on screen is the player's own.
inline ViewMode currentViewMode = viewModeUser;

// Util::ComputeSize sets these three at start-up.
inline ArtSize SIZE;
inline std::string sizeString = "medium";
inline float pixelsToUnits = 100.0f;

inline std::string animQualityString = "high";
inline std::string deviceModel;
inline std::string osVersion;
/// A Util::GetUnixTimestamp.
inline std::int64_t playStartTime = 0;
/// Base address of the theme packs, from the server's resource list.
inline std::string themeURL;
/// Folder suffix of the seasonal feature, from the same list; it has passed Util::CheckedFeatureSuffix.
inline std::string currentFeature;

/// In inches, measured on first use.
float SCREEN_DIAGONAL();

}  // namespace nestvale::Global
