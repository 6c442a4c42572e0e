#pragma once

// Registers the game page's controllers as singletons of the module "morvane" 1.0, and the
// meta-type of the final-server choice that QML reaches through the game page. Called once
// by the QML registration before the root type is loaded.
void registerGamePageControllersQmlTypes();

// Registers the application-wide controllers (shell, settings, onboarding, process picker, recent
// applications, the diagnostics' monitoring) as singletons of the module "morvane" 1.0, and the latency
// chart's controller as the creatable type of the module "RttChartController" 1.0. Called once beside the
// above.
void registerAppControllersQmlTypes();
