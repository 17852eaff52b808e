/*
 * Turns goals from the server's JSON or a stored line into records, and records back into lines.
 * Both constructors end in Localise, which replaces the texts with those found for the goal's id.
 * Update merges a newer definition into a goal in progress, and GetSmallDescription fills a text
 * format with the goal's numbers and the name of its subject.
 */
#include "data/GoalData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "data/LineWriter.h"
#include "util/Text.h"
#include "util/services/Services.h"

namespace nestvale {

using namespace Util;

namespace {

// The index of the optional last column. Columns 0 to 16 are required, so a line of 17 columns is
// a complete goal without parameters.
constexpr std::size_t PARAMS_COLUMN = 17;

// Placeholders count from {0}, so with two values {2} is the first that cannot be filled. Looking
// for that one is enough as long as formats skip no number.
std::string Fill(std::string_view format, const std::vector<std::string>& values) {
    if (format.find("{" + std::to_string(values.size()) + "}") != std::string_view::npos) {
        throw std::invalid_argument("the goal has too few values for \"" + std::string(format) + "\"");
    }
    return SubstituteAll(format, values);
}

}  // namespace

// Keeps the whole object beside the parsed fields, so that ConvertDataToString writes back keys
// that are not read here too.
GoalData::GoalParams::GoalParams(const Json& json)
    : coloursCount(OptInt(json, "colours_count", 0)),
      colours(OptTexts(json, "colours")),
      baseColoursNames(OptTexts(json, "base_colour_names")),
      asJson(std::make_shared<const Json>(json)) {}

// "reward" and "params" are strings that hold JSON themselves, hence the second parse; only the
// reward is required. Status, CurCount and Synced keep their defaults, as progress is not part of
// the definition.
GoalData::GoalData(const Json& json)
    : Id(OptLong(json, "goal_id", 0)),
      Title(OptString(json, "title", "")),
      Description(OptString(json, "description", "")),
      Value(OptInt(json, "value", 0)),
      Count(OptInt(json, "count", 0)),
      Type(OptInt(json, "goal_type", 0)),
      GoalReward(ParseJson(GetString(json, "reward"))),
      ImgUrl(OptString(json, "img_url", "")),
      MinLevel(OptInt(json, "min_level", 0)),
      MaxLevel(OptInt(json, "max_level", 0)),
      Position(OptInt(json, "position", 0)),
      Cage(OptInt(json, "cage", 0)),
      Hint(OptString(json, "hint", "")),
      Released(OptFlag(json, "released")),
      Statistics(OptString(json, "statistics", "")) {
    const std::string params = OptString(json, "params", "");
    if (!params.empty()) goalParams.emplace(ParseJson(params));
    Localise();
}

// The column numbers must match the order in which ConvertDataToString writes. That order is not
// the one of the fields: MaxLevel and Position come before MinLevel.
GoalData::GoalData(std::string_view goalStr, std::string_view separator) {
    const std::vector<std::string> columns = Split(goalStr, separator);
    if (columns.size() < PARAMS_COLUMN) throw std::invalid_argument("a goal's line has too few columns");
    Id = ParseLong(columns.at(0));
    Title = columns.at(1);
    Description = columns.at(2);
    Value = ParseInt(columns.at(3));
    Count = ParseInt(columns.at(4));
    Type = ParseInt(columns.at(5));
    GoalReward = Reward(ParseJson(columns.at(6)));
    ImgUrl = columns.at(7);
    MaxLevel = ParseInt(columns.at(8));
    Position = ParseInt(columns.at(9));
    MinLevel = ParseInt(columns.at(10));
    Cage = ParseInt(columns.at(11));
    Hint = columns.at(12);
    Released = columns.at(13) == "1";
    Statistics = columns.at(14);
    CurCount = ParseInt(columns.at(15));
    Status = ParseInt(columns.at(16));
    // Without parameters the column may be absent, empty or a JSON null; each leaves goalParams
    // unset.
    if (columns.size() > PARAMS_COLUMN && !columns.at(PARAMS_COLUMN).empty()) {
        const Json params = ParseJson(columns.at(PARAMS_COLUMN));
        if (!params.is_null()) goalParams.emplace(params);
    }
    Localise();
}

// Needs Id to be set. The text already there is the fallback, so a goal without a translation
// keeps what it came with.
void GoalData::Localise() {
    Title = Services::GetTexts()->FindOr(ContentText::GoalTitle, std::to_string(Id), Title);
    Description = Services::GetTexts()->FindOr(ContentText::GoalDescription, std::to_string(Id), Description);
}

// Adding, removing or moving a column here also changes how lines already on disk are read; the
// constructor above must change with it.
std::string GoalData::ConvertDataToString(std::string_view separator) const {
    LineWriter line(separator);
    line.Number(Id).Text(Title).Text(Description).Number(Value).Number(Count).Number(Type);
    line.Object(GoalReward.asJson).Text(ImgUrl).Number(MaxLevel).Number(Position).Number(MinLevel).Number(Cage);
    line.Text(Hint).Number(Released).Text(Statistics).Number(CurCount).Number(Status);
    if (goalParams) line.Object(goalParams->asJson);
    return line.Line();
}

void GoalData::Update(const GoalData& curData) {
    // Starts from a copy of the new definition and puts back what must survive, so a field added
    // to GoalData is taken from the definition unless it is restored here.
    GoalData updated = curData;
    updated.Id = Id;
    updated.ImgUrl = ImgUrl;
    updated.Status = Status;
    updated.CurCount = CurCount;
    updated.Synced = Synced;
    *this = std::move(updated);
}

std::optional<std::string> GoalData::GetSmallDescription(std::string_view format) const {
    if (Type == TYPE_PASS_LEVEL) return Fill(format, {std::to_string(Value)});

    // Values take the next free number, so a missing subject moves the cage forward. Count 3, a
    // subject and cage 2 fill {0}, {1} and {2}; with Value 0 the cage becomes {1}.
    std::vector<std::string> values = {std::to_string(Count)};
    if (Value != 0) {
        const std::optional<std::string> subject = SubjectName();
        if (!subject) return std::nullopt;
        values.push_back(*subject);
    }
    if (Cage != 0) values.push_back(std::to_string(Cage));
    return Fill(format, values);
}

// The shop lookups take the id as text, the species table as a number. A type not listed here has
// no subject name, so with a Value other than 0 its goal gets no small description.
std::optional<std::string> GoalData::SubjectName() const {
    switch (Type) {
        case TYPE_HAVE_X_BIRD_Y_ID_Z_CAGE: return Services::GetRules()->FindShopBirdTitle(std::to_string(Value));
        case TYPE_HAVE_X_ITEM_Y_ID_Z_CAGE:
        case TYPE_GET_X_OF_Y_ITEM: return Services::GetRules()->FindShopItemName(std::to_string(Value));
        case TYPE_BREED_EXACT_BIRD:
        case TYPE_HAVE_X_BIRD_Y_SPECIE_Z_CAGE: {
            const auto& species = DataManager::Config().specie;
            return species.contains(Value) ? std::optional(species.at(Value)) : std::nullopt;
        }
        default: return std::nullopt;
    }
}

}  // namespace nestvale
