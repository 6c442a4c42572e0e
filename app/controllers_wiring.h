#pragma once

class MorvaneApp;
class QQmlApplicationEngine;

// Makes the network-map controller as a child of the application object, shows it to QML as the
// context property "NetworkMapController", and connects the application object's notices to it and
// to the controllers QML holds as singletons (made here when QML has not made them yet). After
// init and after the QML types are registered, before Root loads.
void wireControllers(MorvaneApp& app, QQmlApplicationEngine& engine);
