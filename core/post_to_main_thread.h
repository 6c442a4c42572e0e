#pragma once

#include <functional>

class QObject;

// Runs fn once on the GUI thread (the thread of the application instance) at a
// later pass of its event loop, never inside this call, even when called there.
// Callable from any thread. The call is dropped when context is null, when it
// is destroyed before the GUI thread gets to it, when fn is empty and when no
// application instance exists. Context must live on the GUI thread, where the
// check that it still exists is made.
void postToMainThread(QObject* context, std::function<void()> fn);

// Posted calls whose timer has not been deleted yet, over all threads.
int pendingMainThreadPosts();
