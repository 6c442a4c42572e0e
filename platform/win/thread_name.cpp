#include "platform/win/thread_name.h"

#include <pthread.h>

#include <cstring>
#include <string>

void setCurrentThreadDescription(const char* name) {
    if (name == nullptr) {
        return;
    }
    // The kernel refuses a name of 16 bytes or more instead of cutting it.
    const std::string kept(name, strnlen(name, 15));
    pthread_setname_np(pthread_self(), kept.c_str());
}
