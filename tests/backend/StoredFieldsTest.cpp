#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "backend/Store.h"

// A field of a stored record that its stored form leaves out comes back from the database with its initial value. The
// records are filled field by field without naming any, so that a new field is checked from the day it is added.
namespace backend::test {
namespace {

template <typename T>
T Filled();

/// Becomes whatever a field holds, with something other than its initial value in it.
struct Filler {
    template <typename T>
    operator T() const {  // NOLINT(google-explicit-constructor): it stands in for a field of any kind
        return Filled<T>();
    }
};

/// Becomes whatever a field holds, as it starts.
struct Blank {
    template <typename T>
    operator T() const {  // NOLINT(google-explicit-constructor)
        return T{};
    }
};

/// How many values a record's braces take; a base takes one.
template <typename T, typename... Fields>
constexpr std::size_t CountFields() {
    if constexpr (requires { T{Fields{}..., Filler{}}; }) {
        return CountFields<T, Fields..., Filler>();
    } else {
        return sizeof...(Fields);
    }
}

/// The field CHOSEN filled, the others as they start.
template <typename T, std::size_t CHOSEN, std::size_t... Index>
T FillOnly(std::index_sequence<Index...>) {
    return T{std::conditional_t<Index == CHOSEN, Filler, Blank>{}...};
}

template <typename T>
T Filled() {
    if constexpr (std::is_same_v<T, bool>) {
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(1);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return T(7);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "filled";
    } else if constexpr (requires { typename T::mapped_type; }) {
        return T{{Filled<typename T::key_type>(), Filled<typename T::mapped_type>()}};
    } else if constexpr (requires { typename T::value_type; }) {
        return T{Filled<typename T::value_type>()};
    } else {
        return []<std::size_t... Index>(std::index_sequence<Index...>) {
            return T{(void(Index), Filler{})...};
        }
        (std::make_index_sequence<CountFields<T>()>{});
    }
}

std::filesystem::path NewTemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "nestvale-store-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make " + name);
    return name;
}

class StoredFields : public ::testing::Test {
protected:
    ~StoredFields() override { std::filesystem::remove_all(folder); }

    /// Through the database and out again after a restart.
    template <typename T>
    T Restore(const T& record) {
        {
            Store store(file);
            store.Transact([&] { store.Save(record); });
        }
        if constexpr (std::is_same_v<T, Player>) return Store(file).LoadPlayer(record.id).value();
        if constexpr (std::is_same_v<T, Club>) return Store(file).LoadClub(record.id).value();
    }

    /// The places, in braces, of the fields that a restart gives back otherwise; a nested record counts as its field.
    template <typename T>
    std::vector<std::size_t> FindLostFields() {
        constexpr std::size_t COUNT = CountFields<T>();
        std::vector<std::size_t> lost;
        [&]<std::size_t... Chosen>(std::index_sequence<Chosen...>) {
            const auto check = [&]<std::size_t CHOSEN>(std::integral_constant<std::size_t, CHOSEN>) {
                const T record = FillOnly<T, CHOSEN>(std::make_index_sequence<COUNT>{});
                EXPECT_FALSE(record == T{}) << "field " << CHOSEN << " is not filled";
                if (!(Restore(record) == record)) lost.push_back(CHOSEN);
            };
            (check(std::integral_constant<std::size_t, Chosen>{}), ...);
        }
        (std::make_index_sequence<COUNT>{});
        return lost;
    }

    const std::filesystem::path folder = NewTemporaryFolder();
    const std::filesystem::path file = folder / "game.db";
};

TEST_F(StoredFields, ARestartKeepsEveryFieldOfPlayersAndClubs) {
    EXPECT_EQ(FindLostFields<Player>(), std::vector<std::size_t>{})
        << "These fields of Player, counting from 0 in backend/Records.h, are lost: name them in its STORED line in "
           "backend/Documents.cpp. A nested record's field counts as the field that holds it.";
    EXPECT_EQ(FindLostFields<Club>(), std::vector<std::size_t>{})
        << "These fields of Club, counting from 0 in backend/Records.h, are lost: name them in its STORED line in "
           "backend/Documents.cpp.";
}

}  // namespace
}  // namespace backend::test
