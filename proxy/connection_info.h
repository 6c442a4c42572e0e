#pragma once

// The packet path's connection key lives with the model, whose datagram hooks read it; its
// builders are the packet path's own (proxy/connection_info.cpp).
#include "model/connection_info.h"
