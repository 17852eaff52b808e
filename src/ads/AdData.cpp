/*
 * Fills the two kinds of ad record from the ad service's JSON, with opposite rules for an absent
 * key: a house ad is refused, while a video network falls back to defaults.
 */
#include "ads/AdData.h"

namespace nestvale {

AdData::AdData(const Json& json)
    : id(Util::GetInt(json, "ad_id")),
      probability(Util::GetInt(json, "probability")),
      iconUrl(Util::GetString(json, "icon_url")),
      imageUrl(Util::GetString(json, "image_url")),
      actionUrl(Util::GetString(json, "action_url")),
      title(Util::GetString(json, "title")),
      description(Util::GetString(json, "description")),
      packageName(Util::GetString(json, "package_name")),
      rewardType(Util::GetString(json, "reward_type")),
      rewardValue(Util::GetInt(json, "reward_value")),
      fullscreenCount(Util::GetInt(json, "fullscreen_count")) {}

// With just a name given, the network gets a probability of 1, pays 1 feather a view and may be
// rewarded 5 times in a period.
VideoAdData::VideoAdData(const Json& json)
    : adID(Util::OptString(json, "ad_id", "")),
      adName(Util::OptString(json, "name", "")),
      adProbability(Util::OptInt(json, "probability", 1)),
      rewardType(Util::OptString(json, "reward_type", AdData::REWARD_TYPE_FEATHER)),
      rewardValue(Util::OptInt(json, "reward_value", 1)),
      viewCount(Util::OptInt(json, "view_conut", 5)) {}

}  // namespace nestvale
