#include "models/qml_registration.h"

#include <QtQml/qqml.h>

#include "models/apps_filter_model.h"
#include "models/apps_model.h"

void registerModelsQmlTypes() {
    qmlRegisterTypesAndRevisions<AppsFilterModel>("AppsModel", 1);
    qRegisterMetaType<AppsModel::ModelRoles>();
}
