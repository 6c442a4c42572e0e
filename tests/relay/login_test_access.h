#pragma once

#include "relay/login_controller.h"

// Reaches the controller's inner state where a test has no outside way to see it.
class LoginControllerTestAccess {
public:
    static const std::string& encryptedPassword(const LoginController& c) { return c.encryptedPassword_; }
    static void restartProgressUpdater(LoginController& c) { c.restart_progress_updater(); }
    static void stopProgressUpdater(LoginController& c) { c.stop_progress_updater(); }
};
