#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/TaskReward.h"
#include "util/Json.h"

namespace nestvale {

/// A task with a target number and a reward. The server defines it; its progress and status are counted on this device
/// and kept as one line of the goal file. After any change, call DbAdapter::CreateOrUpdateGoal.
struct GoalData : TaskStatus {
    static constexpr int TYPE_HAVE_X_BIRD_Y_ID_Z_CAGE = 1;
    static constexpr int TYPE_HAVE_X_ITEM_Y_ID_Z_CAGE = 2;
    static constexpr int TYPE_GET_X_OF_Y_ITEM = 4;
    static constexpr int TYPE_HAVE_CAGE = 5;
    static constexpr int TYPE_BREED_EXACT_BIRD = 6;
    static constexpr int TYPE_PASS_LEVEL = 9;
    static constexpr int TYPE_HAVE_X_BIRD_Y_SPECIE_Z_CAGE = 10;
    static constexpr int TYPE_HAVE_X_ITEM_Y_CAGE = 12;
    static constexpr int TYPE_HELP_NEIGHBORS = 13;
    static constexpr int TYPE_LOVE_BIRD = 14;
    static constexpr int TYPE_FEED_BIRD = 15;
    static constexpr int TYPE_CLEAN_CAGE = 16;
    static constexpr int TYPE_MINI_GAME = 17;
    static constexpr int TYPE_COIN_SPENDER = 18;
    static constexpr int TYPE_EMPTY_CHEST = 21;
    static constexpr int TYPE_BREED = 22;
    static constexpr int TYPE_BUY_THEME = 24;
    static constexpr int TYPE_HAVE_X_FRIEND = 25;
    static constexpr int TYPE_JOIN_CHAT_ROOM = 26;
    static constexpr int TYPE_RESPIN = 27;
    static constexpr int TYPE_PUT_GIFT = 28;
    static constexpr int TYPE_HAVE_X_OF_Y_BIRDS_WITH_W_AMOUNT_OF_COLORS_IN_Z_CAGE = 29;
    static constexpr int TYPE_HAVE_X_OF_Y_BIRDS_WITH_W_EXACT_COLORS_IN_Z_CAGE = 30;
    static constexpr int TYPE_SELL_X_BIRD = 31;

    using Reward = TaskReward;

    /// What the colour goals ask for.
    struct GoalParams {
        explicit GoalParams(const Json& json);

        int coloursCount;
        std::optional<std::vector<std::string>> colours;
        std::optional<std::vector<std::string>> baseColoursNames;
        std::shared_ptr<const Json> asJson;
    };

    GoalData() = default;
    /// From the server's object and from a line of the goal file. Both throw for a missing or malformed value.
    explicit GoalData(const Json& json);
    GoalData(std::string_view goalStr, std::string_view separator);

    /// The line of the goal file, which holds everything but `Synced`.
    std::string ConvertDataToString(std::string_view separator) const;
    /// Takes the server's newer definition and keeps the progress.
    void Update(const GoalData& curData);
    /// Fills this goal's entry of Constants::GOALS_DESCRIPTION. None when the goal's subject has no known name; throws
    /// when the format asks for a value that the goal does not have.
    std::optional<std::string> GetSmallDescription(std::string_view format) const;

    std::int64_t Id = 0;
    std::string Title;
    std::string Description;
    /// The subject, by `Type`: the id of a bird, an item or a species, or a level; 0 for none.
    int Value = 0;
    /// The target.
    int Count = 0;
    int Type = 0;
    Reward GoalReward;
    std::optional<GoalParams> goalParams;
    std::string ImgUrl;
    /// It is offered from `MinLevel` up to, but without, `MaxLevel`.
    int MinLevel = 0;
    int MaxLevel = 0;
    int Position = 0;
    /// The cage that it is about, counted from 1; 0 for any.
    int Cage = 0;
    std::string Hint;
    bool Released = false;
    std::string Statistics;

    int Status = STATUS_UNDETERMINED;
    int CurCount = 0;
    /// 1 once the server has acknowledged the claim.
    int Synced = 0;

private:
    void Localise();
    std::optional<std::string> SubjectName() const;
};

}  // namespace nestvale
