#pragma once

// Raises the calling process's scheduling priority as far as the user may.
// Lacking the privilege for the highest priority is not a failure; throws
// WinApiError "Failed to increase process priority" when the call itself fails.
void raiseProcessPriority();
