#pragma once

#include <string>
#include <vector>

class App;

namespace model_testing {

// The App's signals in the order they came, as "name" or "name(argument, ...)".
class AppSignalLog {
public:
    explicit AppSignalLog(App& app);
    const std::vector<std::string>& recorded() const { return signals_; }
    // The signals so far; empties the log.
    std::vector<std::string> take();

private:
    std::vector<std::string> signals_;
};

}  // namespace model_testing
