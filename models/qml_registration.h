#pragma once

// Registers the item models that pages create themselves, each as the only type of
// its own module 1.0, and the meta-types of the models reached through controllers.
// Called once by the QML registration before the root type is loaded.
void registerModelsQmlTypes();
