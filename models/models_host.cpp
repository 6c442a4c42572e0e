#include "models/models_host.h"

namespace {

ModelsHost* installedHost = nullptr;

}  // namespace

ModelsHost* modelsHost() {
    return installedHost;
}

void setModelsHost(ModelsHost* host) {
    installedHost = host;
}
