#include "tests/controllers/controllers_test_host.h"

#include "model/app.h"

namespace controllers_testing {

bool TestControllersHost::isOverlayTracked(const App& app) {
    return overlayTracked.contains(app.id());
}

void TestControllersHost::touchRecentApp(App& app) {
    calls << QStringLiteral("touchRecentApp(%1)").arg(app.id());
}

}  // namespace controllers_testing
