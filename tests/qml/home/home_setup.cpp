#include <QCoreApplication>

#include "models/qml_registration.h"

// The pages create their applications list from the models' own QML module.
Q_COREAPP_STARTUP_FUNCTION(registerModelsQmlTypes)
