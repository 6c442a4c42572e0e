#pragma once

#include <QString>

class App;

// "image://appicon/<id>", the source the application-icon provider serves.
QString appIconSource(int appId);
// The service's applications are games; the tools the client adds itself have no description.
bool isGame(const App& app);
