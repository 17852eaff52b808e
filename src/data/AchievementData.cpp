/*
 * Converts an achievement between the server's JSON, the text line it is stored as and the record
 * in memory. ConvertDataToString and the line constructor mirror each other column by column, so a
 * change to the order or number of columns must be made in both, and lines already stored keep the
 * old layout. Update merges a newer definition into an existing record.
 */
#include "data/AchievementData.h"

#include <nlohmann/json.hpp>

#include "data/LineWriter.h"
#include "util/Text.h"

namespace nestvale {

using namespace Util;

// `maxCount`, `status` and `synced` are not read here and keep their defaults. The reward is the
// one required value; it is JSON written inside a string, hence the second parse.
AchievementData::AchievementData(const Json& json)
    : id(OptLong(json, "achievement_id", 0)),
      title(OptString(json, "title", "")),
      description(OptString(json, "description", "")),
      currontCount(OptInt(json, "currontCount", 0)),
      type(OptInt(json, "achievement_type", 0)),
      achievementReward(ParseJson(GetString(json, "reward"))),
      imgUrl(OptString(json, "img_url", "")),
      position(OptInt(json, "position", 0)),
      minLevel(OptInt(json, "min_level", 0)),
      cage(OptInt(json, "cage", 0)),
      hint(OptString(json, "hint", "")),
      released(OptFlag(json, "released")),
      statistics(OptString(json, "statistics", "")) {}

// The use of `at` makes a line with fewer than 15 columns throw, while columns past the fifteenth
// are ignored.
AchievementData::AchievementData(std::string_view line, std::string_view separator) {
    const std::vector<std::string> columns = Split(line, separator);
    id = ParseLong(columns.at(0));
    title = columns.at(1);
    description = columns.at(2);
    currontCount = ParseInt(columns.at(3));
    maxCount = ParseInt(columns.at(4));
    type = ParseInt(columns.at(5));
    achievementReward = Reward(ParseJson(columns.at(6)));
    imgUrl = columns.at(7);
    position = ParseInt(columns.at(8));
    minLevel = ParseInt(columns.at(9));
    cage = ParseInt(columns.at(10));
    hint = columns.at(11);
    released = columns.at(12) == "1";
    statistics = columns.at(13);
    status = ParseInt(columns.at(14));
}

std::string AchievementData::ConvertDataToString(std::string_view separator) const {
    LineWriter line(separator);
    line.Number(id).Text(title).Text(description).Number(currontCount).Number(maxCount).Number(type);
    line.Object(achievementReward.asJson).Text(imgUrl).Number(position).Number(minLevel).Number(cage);
    line.Text(hint).Number(released).Text(statistics).Number(status);
    return line.Line();
}

// Besides the id, `currontCount`, `status` and `synced`, the fields `maxCount`, `imgUrl` and
// `cage` also stay as they were.
void AchievementData::Update(const AchievementData& curData) {
    title = curData.title;
    description = curData.description;
    type = curData.type;
    achievementReward = curData.achievementReward;
    minLevel = curData.minLevel;
    position = curData.position;
    hint = curData.hint;
    released = curData.released;
    statistics = curData.statistics;
}

}  // namespace nestvale
