#pragma once

#include <string>
#include <vector>

namespace nestvale::test {

/// An error in the log fails the running test. While one of these exists, errors that hold `part` (all of them, when it
/// is empty) are counted here instead.
class ExpectedErrors {
public:
    explicit ExpectedErrors(std::string part = {});
    ~ExpectedErrors();
    ExpectedErrors(const ExpectedErrors&) = delete;
    ExpectedErrors& operator=(const ExpectedErrors&) = delete;

    int Count() const;
    /// The errors counted, oldest first.
    std::vector<std::string> Texts() const;

private:
    friend class LogWatcher;
    const std::string part;
    int count = 0;
    std::vector<std::string> texts;
};

/// Every line that the running test has logged so far, of any level.
std::vector<std::string> LoggedLines();

}  // namespace nestvale::test
