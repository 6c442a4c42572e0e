#pragma once

class QQuickWindow;

// What a page held goes back once it is left: when the window's page area has shown another page
// and stayed on it for a moment, the engine collects the page's script objects and drops the
// compiled components nothing uses any more, the scene graph lets go of what it cached for the
// page, and the C library gives the freed heap back to the system. Without it the memory of a
// visited page stays with the process after the user has gone back home.
void releasePagesWhenLeft(QQuickWindow& window);
