#include "tests/support/temp_dirs.h"

namespace testing_support {

ScopedEnvDir::ScopedEnvDir(const char* variable)
    : variable_(variable), oldValue_(qgetenv(variable)), hadValue_(qEnvironmentVariableIsSet(variable)) {
    qputenv(variable, dir_.path().toLocal8Bit());
}

ScopedEnvDir::~ScopedEnvDir() {
    if (hadValue_) {
        qputenv(variable_.constData(), oldValue_);
    } else {
        qunsetenv(variable_.constData());
    }
}

}  // namespace testing_support
