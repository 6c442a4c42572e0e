#pragma once

// Makes Speedtest::State readable from QML: the uncreatable type Speedtest in the module
// "Speedtest" 1.0. Defined in ui_support/, which links Qt Qml; this library does not.
void registerSpeedtestQmlTypes();
