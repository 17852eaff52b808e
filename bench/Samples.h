#pragma once

#include <map>
#include <string>
#include <vector>

namespace bench {

/// The figures that the runs of one program have reported.
class Samples {
public:
    /// The program, which lies beside this one, and its arguments.
    explicit Samples(std::vector<std::string> command);

    /// Runs it once more, and throws if it fails. The moment "shown-at" is also kept as the time "launch".
    void Take();
    /// The median over all runs.
    double operator[](const std::string& name) const;

private:
    std::vector<std::string> command;
    std::map<std::string, std::vector<double>> figures;
};

}  // namespace bench
