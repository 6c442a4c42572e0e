#include <cstdio>
#include <exception>

#include "app/startup.h"

int main(int argc, char** argv) {
    try {
        return runClient(argc, argv);
    } catch (const std::exception& e) {
        // Start-up failures carry their own text; the user sees it and the process fails.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
