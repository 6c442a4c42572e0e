#pragma once

class QQmlEngine;

// Registers the client's native QML types: the module "morvane" 1.0 with the
// types of every folder that has them, and the single-type modules
// "BuildInfo" and "BlurInterface". Once per process (later calls do
// nothing), on the GUI thread, before QML loads.
void registerMorvaneQmlTypes();

// The drawing types that the interface's own files build on ("morvane" 1.0), which the QML tests'
// engines need as well. Part of the above; once per process.
void registerDrawingQmlTypes();

// Gives one engine the image providers ("appicon", "processicon", "cache", "icon") and the network factory
// that keeps its requests off HTTP/2. The factory outlives every engine.
void installQmlEngineSupport(QQmlEngine& engine);

// The types of the folders that cannot link Qt Qml themselves.
void register_relay_qml_types();
// The diagnostics' uncreatable types, each in the module of its own name, 1.0.
void register_diagnostics_qml_types();
