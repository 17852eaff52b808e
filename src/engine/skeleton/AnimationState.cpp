/*
 * Plays animations on several tracks and poses a skeleton from them. Play and Queue fill the
 * tracks; Advance moves their time on, starts what is queued, and then reports events and
 * completions. Pose changes no track: it rests the skeleton, lays the tracks over it in order and
 * places the bones last.
 */
#include "engine/skeleton/AnimationState.h"

#include <cmath>

#include "engine/skeleton/Skeleton.h"

namespace nestvale::skeleton {

void AnimationState::Play(std::string_view name, PlayOptions options) {
    Track& track = tracks.at(options.track);
    track.Start({&data->GetAnimation(name), options});
    track.queue.clear();
}

void AnimationState::Queue(std::string_view name, float delay, PlayOptions options) {
    tracks.at(options.track).queue.push_back({{&data->GetAnimation(name), options}, delay});
}

std::string_view AnimationState::Current(std::size_t track) const {
    const auto& current = tracks.at(track).current;
    return current ? std::string_view(current->animation->name) : std::string_view();
}

void AnimationState::Track::Start(const Playback& playback) {
    // Without a fade time the old animation is cut off, so Pose never divides by zero. One that
    // was still fading out is dropped.
    fading = playback.options.fadeSeconds > 0 ? current : std::nullopt;
    fadedSeconds = 0;
    current = playback;
}

void AnimationState::Advance(float seconds) {
    // Told after all the tracks have moved on, so a handler that calls Play does not change a
    // track halfway through its advance.
    std::vector<Notice> notices;
    for (Track& track : tracks) AdvanceTrack(track, seconds, notices);
    for (const Notice& notice : notices) {
        if (notice.event) {
            onEvent(*notice.event);
        } else {
            onComplete(notice.track);
        }
    }
}

void AnimationState::AdvanceTrack(Track& track, float seconds, std::vector<Notice>& notices) {
    // The delay runs once the current animation has completed, which for a loop means its first
    // round. Only the front entry counts down.
    if (!track.queue.empty() && (!track.current || track.current->hasCompleted)) {
        track.queue.front().delay -= seconds;
        if (track.queue.front().delay <= 0) {
            track.Start(track.queue.front().playback);
            track.queue.pop_front();
            return;
        }
    }
    if (!track.current) return;

    AdvancePlayback(*track.current, seconds, &notices);
    if (!track.fading) return;
    // The animation that fades out keeps moving, but its events and completion are no longer told.
    AdvancePlayback(*track.fading, seconds, nullptr);
    track.fadedSeconds += seconds;
    if (track.fadedSeconds >= track.current->options.fadeSeconds) track.fading.reset();
}

void AnimationState::AdvancePlayback(Playback& playback, float seconds, std::vector<Notice>* notices) {
    const PlayOptions& options = playback.options;
    if (playback.hasCompleted && !options.loop) return;

    const double duration = playback.animation->duration;
    const double from = playback.time;
    const double to = from + seconds * options.speed;
    const bool endsRound = to >= duration;
    // However many rounds a long frame holds, each event and the completion are told once.
    const bool wraps = endsRound && options.loop && duration > 0;
    playback.time = wraps ? std::fmod(to, duration) : std::min(to, duration);
    playback.hasCompleted |= endsRound;
    if (!notices) return;

    for (const Animation::Notice& event : playback.animation->events) {
        // The start counts and the end does not, so an event on the border of two frames is told
        // once. With a duration of 2, going from 1.75 to 2.25 tells events from 1.75 on, and those
        // before 0.25 in the next round.
        const bool isPassed =
            (event.time >= from && (event.time < to || endsRound)) || (wraps && event.time < to - duration);
        if (isPassed) notices->push_back({options.track, event.name});
    }
    if (endsRound) notices->push_back({options.track, std::nullopt});
}

void AnimationState::Pose(Skeleton& skeleton) const {
    skeleton.Rest();
    for (const Track& track : tracks) {
        if (!track.current) continue;
        // With 0.1 of 0.4 seconds faded, the new animation weighs 0.25 and the old one 0.75.
        // Pictures do not blend: they come from the new one at once.
        const float weight = track.fading ? track.fadedSeconds / track.current->options.fadeSeconds : 1;
        if (track.fading) skeleton.Apply(*track.fading->animation, static_cast<float>(track.fading->time), 1 - weight);
        skeleton.Apply(*track.current->animation, static_cast<float>(track.current->time), weight);
        skeleton.ApplyPictures(*track.current->animation, static_cast<float>(track.current->time));
    }
    skeleton.PlaceBones();
}

}  // namespace nestvale::skeleton
