#pragma once

// Raises the calling thread's scheduling priority as far as the user may. A
// lack of privilege is not a failure; false only when the system call itself fails.
[[nodiscard]] bool raise_current_thread_priority();
