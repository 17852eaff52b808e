#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/skeleton/SkeletonData.h"

namespace nestvale::skeleton {

class Skeleton;

struct PlayOptions {
    std::size_t track = 0;
    bool loop = true;
    float speed = 1;
    float fadeSeconds = 0;  ///< the cross-fade from what the track played before
};

/// Which animations a skeleton plays, and how far they have come. The movements of its two tracks add up.
class AnimationState {
public:
    static constexpr std::size_t TRACK_COUNT = 2;

    /// Raised after a step, so their handlers may change the animation. `onComplete` gives the track; a looping
    /// animation completes at the end of every round.
    Event<const std::string&> onEvent;
    Event<std::size_t> onComplete;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data(std::move(data)) {}

    /// Starts the animation from its beginning and drops the track's queue. Throws for an unknown name.
    void Play(std::string_view name, PlayOptions options = {});
    /// Starts it `delay` seconds after what the track plays has completed; on an idle track, `delay` seconds from now.
    void Queue(std::string_view name, float delay, PlayOptions options = {});

    /// The name of what the track plays or played last; empty when it has played nothing.
    std::string_view Current(std::size_t track = 0) const;

    void Advance(float seconds);
    void Pose(Skeleton& skeleton) const;

private:
    struct Playback {
        const Animation* animation;
        PlayOptions options;
        double time = 0;  ///< into the current round
        bool hasCompleted = false;
    };

    struct Waiting {
        Playback playback;
        float delay;
    };

    struct Track {
        std::optional<Playback> current;
        std::optional<Playback> fading;
        float fadedSeconds = 0;
        std::deque<Waiting> queue;

        void Start(const Playback& playback);
    };

    /// An event's name, or none for a completion.
    struct Notice {
        std::size_t track;
        std::optional<std::string> event;
    };

    static void AdvanceTrack(Track& track, float seconds, std::vector<Notice>& notices);
    static void AdvancePlayback(Playback& playback, float seconds, std::vector<Notice>* notices);

    std::shared_ptr<const SkeletonData> data;
    std::array<Track, TRACK_COUNT> tracks;
};

}  // namespace nestvale::skeleton
